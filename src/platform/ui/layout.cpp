/*
 * Places, draws and hit-tests the tree of interface objects. Both walks start from the canvas and
 * derive each object's Frame from its parent's, so position, turn, scale and alpha add up on the
 * way down. Draw goes through the children in order and Hit in reverse, so that the one drawn last
 * is found first.
 */
#include "platform/ui/layout.h"

#include "platform/animation/animator.h"
#include "platform/game.h"
#include "platform/ui/rect_transform.h"

namespace morvane {
namespace {

/// An object's rectangle, centred on the origin, and how that maps to the canvas.
struct Frame {
  Vec2 size;
  Affine toCanvas;
  float alpha;

  Rect Box() const { return Rect::Around({}, size); }
  Rect OnCanvas() const { return toCanvas(Box()); }
};

constexpr Affine flipY = Affine::Scale({1, -1});

Frame CanvasFrame(const Game& game) { return {game.CanvasSize(), Affine::Move(game.CanvasSize() / 2), 1}; }

Frame FrameWithin(const Frame& parent, const RectTransform& rect) {
  const Object& object = rect.object;
  // The transform reads from right to left: scale and turn about the object's own centre, move
  // that centre to its place in the parent, then apply the parent's transform.
  Frame frame{rect.SizeWithin(parent.size),
              parent.toCanvas * Affine::Move(rect.CentreWithin(parent.size)) * Affine::Turn(object.rotation) *
                  Affine::Scale(object.scale),
              parent.alpha * rect.alpha};
  if (const auto* animator = object.Find<Animator>()) {
    const Motion root = animator->CurrentPose().Root();
    // The flips on both sides turn the pose's y over, so that its root motion fits the canvas,
    // where y points up.
    frame.toCanvas = frame.toCanvas * flipY * root.About({}) * flipY;
    frame.alpha *= root.alpha;
  }
  return frame;
}

// Climbs to the object without a parent, which is measured against the whole canvas, and builds
// the frames on the way back.
Frame FrameOf(const Object* object, const Game& game) {
  return object ? FrameWithin(FrameOf(object->Parent(), game), object->Get<RectTransform>())
                : CanvasFrame(game);
}

const RectTransform* ShownRect(const Object& object) {
  return object.visible && !object.IsDestroyed() ? object.Find<RectTransform>() : nullptr;
}

void Draw(const Object& object, const Frame& parent, const Affine& canvasToScreen, DrawList& list) {
  const RectTransform* rect = ShownRect(object);
  if (!rect) return;
  const Frame frame = FrameWithin(parent, *rect);
  // Alpha is multiplied down the tree, so the children could not show either.
  if (frame.alpha <= 0) return;
  for (const auto& component : object.Components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (graphic && graphic->enabled)
      graphic->Draw(list, frame.Box(), canvasToScreen * frame.toCanvas * flipY, frame.alpha);
  }
  const Rect outerClip = list.clip;
  if (rect->clipsChildren) {
    const Rect own = canvasToScreen(frame.OnCanvas());
    // Clamps both corners into the outer clip, so a nested clip can only shrink it. A span of 150
    // to 200 inside 0 to 100 becomes 100 to 100, which is empty.
    list.clip = {outerClip.Nearest(own.min), outerClip.Nearest(own.max)};
  }
  for (const Object* child : object.Children()) Draw(*child, frame, canvasToScreen, list);
  // The siblings that follow must not inherit this object's clip.
  list.clip = outerClip;
}

Object* Hit(Object& object, const Frame& parent, Vec2 point) {
  const RectTransform* rect = ShownRect(object);
  if (!rect) return nullptr;
  const Frame frame = FrameWithin(parent, *rect);
  const bool inside = frame.OnCanvas().Contains(point);
  // Children cut off by the clip must not take pointers. Without clipping they are still tried,
  // since they may reach beyond the parent.
  if (rect->clipsChildren && !inside) return nullptr;
  for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
    if (Object* hit = Hit(**child, frame, point)) return hit;
  }
  const auto* handler = object.Find<PointerHandler>();
  return inside && (rect->blocksPointer || (handler && handler->enabled)) ? &object : nullptr;
}

}  // namespace

Rect RectTransform::OnCanvas() const { return FrameOf(&object, game).OnCanvas(); }

void DrawInterface(Scene& scene, DrawList& list) {
  // The height sets the scale for both axes. With 1080 pixels for 540 units it is 2, and canvas y
  // = 0 lands on pixel row 1080, the bottom, and y = 540 on row 0.
  const float pixelsPerUnit = list.Size().y / scene.game.CanvasSize().y;
  const Affine canvasToScreen =
      Affine::Move({0, list.Size().y}) * Affine::Scale({pixelsPerUnit, -pixelsPerUnit});
  Draw(scene.Canvas(), CanvasFrame(scene.game), canvasToScreen, list);
}

Object* HitTest(Scene& scene, Vec2 point) { return Hit(scene.Canvas(), CanvasFrame(scene.game), point); }

}  // namespace morvane
