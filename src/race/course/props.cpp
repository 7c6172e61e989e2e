/*
 * Builds the furniture of the course from a few shared pieces. Most props are a round wall with
 * pictures added as child parts and handed to a PropOrder, which at first gives them only their
 * offsets and sorts them by depth once its delay has run. A part's number is therefore relative to
 * its own prop. Spirals and twisters are touchable areas instead, and their pictures get a sorting
 * order at once.
 */
#include "race/course/props.h"

#include <algorithm>

#include "platform/game.h"
#include "race/course/prop_order.h"
#include "shared/barrel.h"
#include "shared/depth.h"
#include "shared/effects.h"
#include "shared/map/map.h"

namespace morvane {
namespace {

using Parts = std::vector<PropOrder::Part>;

// Solids are round, so that racers slide off them.
Object& CreateSolid(Scene& scene, std::string name, Tag tag, Vec2 base, float radius) {
  return AddArea(scene, std::move(name), tag, kinds::wall, base, Shape::Circle(radius, {0, solidLift}))
      .object;
}

SpriteRenderer* AddPart(Object& prop, std::string_view sprite, std::string_view clip = {}, Vec2 at = {}) {
  Object& part = prop.AddChild("Part", at);
  // The clip starts at a phase taken from the part's x, so equal props at different places along
  // the course don't move in step. At x = -120 it skips 120 seconds; the absolute value keeps the
  // skip from being negative.
  if (!clip.empty()) part.Add<Animator>(clip).Skip(Seconds(std::abs(part.Position().x)));
  return &part.Add<SpriteRenderer>(sprite);
}

}  // namespace

void CreateRaceBarrel(Scene& scene, Team team, bool mirrored, Vec2 base) {
  auto& image = CreateBarrel(scene, team, base).Get<SpriteRenderer>();
  image.flipX = mirrored;
  // The barrel brings its own sprite, so that one becomes the single part, and PropOrder replaces
  // the sorting order it came with.
  image.object.Add<OrderBarrels>(Parts{{&image}});
}

void CreateCoffin(Scene& scene, Vec2 base) {
  Object& coffin = CreateSolid(scene, "Coffin", Tag::Obstacle, base, 1.7f);
  coffin.Add<OrderCoffin>(Parts{{AddPart(coffin, "race/coffin", "raceCoffin")}});
}

void CreatePumpkin(Scene& scene, Vec2 base) {
  Object& pumpkin = CreateSolid(scene, "Pumpkin", Tag::Obstacle, base, 2.6f);
  pumpkin.Add<OrderPumpkin>(Parts{{AddPart(pumpkin, "race/prizePumpkin", "gravesFlicker")}});
}

void CreateCinta(Scene& scene, Vec2 base) {
  Object& pole = CreateSolid(scene, "Cinta", Tag::Obstacle, base, 1.4f);
  pole.Add<PropOrder>(Parts{{AddPart(pole, "race/maypole", "raceRibbons")}});
}

void CreateTiovivo(Scene& scene, Vec2 base) {
  Object& carousel = CreateSolid(scene, "Tiovivo", Tag::Obstacle, base, 4.8f);
  carousel.Add<TiovivoOrder>(Parts{{AddPart(carousel, "race/carousel", "raceCarousel")},
                                   {AddPart(carousel, "race/lantern", "gravesFlicker", {0, 11.2f}), 1}});
}

void CreateLanternTree(Scene& scene, Vec2 base) {
  Object& tree = CreateSolid(scene, "Tree", Tag::Tree, base, 1.6f);
  tree.Add<OrderTree>(Parts{{AddPart(tree, "race/grumpyTree")},
                            {AddPart(tree, "race/rope", {}, {4.2f, 8}), 1},
                            {AddPart(tree, "race/lantern", "gravesFlicker", {4.2f, 3}), 1}});
}

void CreateGhostTree(Scene& scene, Vec2 base) {
  Object& tree = CreateSolid(scene, "Tree", Tag::Tree, base, 1.6f);
  // The offsets put one ghost two steps in front of the tree and the other two steps behind it.
  tree.Add<OrderTree2>(Parts{{AddPart(tree, "race/leafyTree")},
                             {AddPart(tree, "race/ropeGhost", "raceSwing", {-3.2f, 7.2f}), 2},
                             {AddPart(tree, "race/ropeGhost", "raceSwing", {3.6f, 7.8f}), -2}});
}

void CreateSpiral(Scene& scene, Vec2 centre) {
  Object& spiral = scene.Create("Spiral", centre);
  // Only the picture is flattened: the two strips below are objects of their own, so this scale
  // doesn't reach them.
  spiral.scale = {1, 0.8f};
  AddPart(spiral, "race/spiral", "raceSpiral")->sortingOrder = orders::ground + 3;
  // A racer's body is four and a half units high. With this gap, the half under its feet has the say.
  AddArea(scene, "SpiralLeft", Tag::SpiralLeft, kinds::touchable, centre, Shape::Box({10, 0.5f}, {0, 4.6f}));
  // The strips cover heights 4.35 to 4.85 and -0.85 to -0.35 about the centre. That leaves a gap
  // of 4.7, just over a body's 4.5, so a racer can't touch both at once.
  AddArea(scene, "SpiralRight", Tag::SpiralRight, kinds::touchable, centre,
          Shape::Box({10, 0.5f}, {0, -0.6f}));
}

void CreateTwister(Scene& scene, Vec2 base) {
  Object& twister =
      AddArea(scene, "Twister", Tag::Twister, kinds::touchable, base, Shape::Circle(2.2f, {0, 2})).object;
  AddPart(twister, "effects/twister", "twisterWhirl")->sortingOrder = DepthOrder(base.y);
}

Tombs1Control::Tombs1Control(Object& object, std::span<const Vec2> pairs) : Component(object) {
  constexpr std::array sprites{"graves/headstone", "graves/stoneCross", "graves/headstoneSkull",
                               "graves/headstoneBroken"};
  // The count runs on across the pairs, so the ten tombs go through the four sprites in turn and
  // the two of a pair always differ. The shift is already in the pair's position, so both tombs
  // move together.
  for (std::size_t made = 0; const Vec2 pair : GenerateRandomDesvPositions(pairs)) {
    for (const Vec2 side : sides) {
      Object& tomb = CreateSolid(scene, "Tomb", Tag::Obstacle, object.Position() + pair + side, 1.3f);
      tomb.Add<PropOrder>(Parts{{AddPart(tomb, sprites[made++ % sprites.size()])}}, 2s);
    }
  }
}

std::array<Vec2, 5> Tombs1Control::GenerateRandomDesvPositions(std::span<const Vec2> pairs) {
  std::array<Vec2, 5> positions;
  // Expects five pairs, one for each way in the table. The transform ends with the shorter list,
  // so extra pairs are ignored and can't write past the array. A draw of 7 moves the first pair 7
  // along x and the second 7 along y.
  std::ranges::transform(pairs, shiftAlong, positions.begin(),
                         [&](Vec2 at, Vec2 along) { return at + along * game.random.Range(-shift, shift); });
  return positions;
}

SpiderWeb::SpiderWeb(Object& object)
    : Component(object),
      spiderWebAnimator(AddAnimatedSprite(object, "raceWeb", orders::ground + 3).object.Get<Animator>()) {
  object.tag = Tag::SpiderWeb;
  object.Add<Collider>(kinds::touchable, Shape::Box({11, 3}, {0, 2}));
}

void SpiderWeb::OnTriggerBegin(Object& other) {
  // Other tags leave the web still.
  if (other.tag == Tag::Zombie) spiderWebAnimator.SetTrigger("Move");
}

}  // namespace morvane
