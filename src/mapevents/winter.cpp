/*
 * Makes the falling snow and the twisters with the patches they leave behind. SnowControl moves
 * its layers down a little each step and lifts them back at the bottom, while each SnowLayer
 * repeats one square of flakes across the view when drawn. A TwisterControl pushes itself along
 * its lane by force and drops GroundSnow, which removes itself.
 */
#include "mapevents/winter.h"

#include "mapevents/ground_area.h"
#include "platform/drawing/renderer.h"
#include "platform/game.h"
#include "shared/depth.h"
#include "shared/effects.h"

namespace morvane {
namespace {

constexpr float wrapHeight = SnowControl::snowNearMaxPos - SnowControl::snowNearMinPos;

/// A square of swaying flakes, repeated over whatever the camera sees. It is as high as a layer's way down,
/// so the wrap does not show.
class SnowLayer : public Renderer {
 public:
  SnowLayer(Object& object, std::string_view sprite, int count)
      : Renderer(object, orders::sky), flake(game.art.Get(sprite)) {
    while (std::ssize(flakes) < count)
      flakes.push_back({game.random.Range(0.0f, wrapHeight), game.random.Range(0.0f, wrapHeight)});
  }

  void Draw(DrawList& list, const View& view) const override {
    // The margin keeps flakes that are only partly in view from popping in and out at the edges.
    const Rect area = view.area.Grown(2);
    const auto firstAfter = [](float edge, float at) {
      // Gives the first copy at or past the edge: for edge -50 and at 7, ceil(-57 / 40) is -1,
      // which gives -33.
      return at + std::ceil((edge - at) / wrapHeight) * wrapHeight;
    };
    for (const Vec2 home : flakes) {
      // Adding home.x to the time puts the flakes out of step with each other.
      const auto sway = static_cast<float>(std::sin(Now().count() + home.x));
      const Vec2 at = object.DrawnPosition(view.between) + home + Vec2{sway, 0};
      const Vec2 first{firstAfter(area.min.x, at.x), firstAfter(area.min.y, at.y)};
      for (Vec2 column = first; column.x < area.max.x; column += {wrapHeight, 0}) {
        for (Vec2 copy = column; copy.y < area.max.y; copy += {0, wrapHeight})
          DrawSprite(list, view, flake, Affine::Move(copy) * Affine::Turn(40 * sway), colors::white, {});
      }
    }
  }

 private:
  const Sprite& flake;
  std::vector<Vec2> flakes;
};

std::array<Object*, 2> AddLayers(Object& snow, const std::string& name, std::string_view sprite, int count) {
  const auto add = [&](float height) {
    return &snow.AddChild(name, {0, height}).Add<SnowLayer>(sprite, count).object;
  };
  // The pair starts 20 apart, half the wrap, and both layers sink at the same speed, so they never
  // lie at the same height.
  return {add(0), add(SnowControl::snowNearMaxPos)};
}

}  // namespace

SnowControl::SnowControl(Object& object)
    : Component(object),
      snowNear(AddLayers(object, "SnowNear", "christmas/flake", 9)),
      snowMid(AddLayers(object, "SnowMid", "christmas/farFlake", 28)) {}

void SnowControl::OnStep() {
  for (Object* layer : snowNear) DisplaceSnow(*layer, snowNearVel);
  for (Object* layer : snowMid) DisplaceSnow(*layer, snowMidVel);
}

// The velocity is a distance per step, not per second: at 0.16 the 40 units take about 250 steps.
// The jump back equals the pattern's repeat, so the flakes land where other copies were.
void SnowControl::DisplaceSnow(Object& layer, float velocity) {
  const float y = layer.LocalPosition().y - velocity;
  layer.SetLocalPosition({0, y < snowNearMinPos ? snowNearMaxPos : y});
}

GroundSnow::GroundSnow(Object& object) : Component(object) {
  AddAnimatedSprite(object, "groundSnow", orders::stains).flipX = game.random.Range(0, 2) == 1;
  object.DestroyAfter(5s);
}

TwisterControl::TwisterControl(Object& object, Vec2 direction)
    : Component(object),
      direction(direction),
      startPosition(object.Position()),
      twisterRigidBody(object.Add<RigidBody>(1.0f, 3.5f)),
      howl(object.Add<AudioSource>("Twister")) {
  object.tag = Tag::Twister;
  object.Add<Collider>(kinds::touchable, GroundArea({5, 5}));
  object.Add<Collider>(kinds::roamer, Shape::Circle(1));
  // The order is set once, from the start, so it fits only a lane that keeps its y.
  AddAnimatedSprite(object, "twister", DepthOrder(startPosition.y));
  howl.range = 70;
  GenerateRandomMoveDirection();
}

void TwisterControl::OnStep() {
  Move();
  if (!howl.IsPlaying()) howl.Play();
  if (!nextPatch.Due(Now())) return;
  // With a patch every 0.3 s and 5 s of life for each, a twister trails about 17 patches.
  scene.Create("GroundSnow", object.Position() + Vec2{0, game.random.Range(-1.0f, 1.0f)}).Add<GroundSnow>();
}

void TwisterControl::OnTriggerBegin(Object& other) {
  if (other.tag == Tag::Twister) ResetPosition();
}

}  // namespace morvane
