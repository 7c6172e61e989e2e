/*
 * Turns a map's data into painted ground, a list of props and the objects that can be touched. The
 * constructor does all the placing: for every entry under "place" it works out the spots, then
 * makes a prop on each, with colliders where the kind asks for them. Bad data goes to Fail, and
 * the code after it relies on Fail not returning. Draw later reads the finished lists without
 * changing them and skips what lies outside the view.
 */
#include "shared/map/scenery.h"

#include "platform/drawing/sprite_renderer.h"
#include "platform/game.h"
#include "shared/depth.h"
#include "shared/map/map.h"

namespace morvane {
namespace {

// The position in tagNames is the tag's value, so "Obstacle", found at index 3, becomes
// Tag::Obstacle.
Tag ReadTag(const Data& name) {
  const auto* found = std::ranges::find(tagNames, name.Text());
  if (found == tagNames.end()) name.Fail("unknown tag \"" + name.Text() + "\"");
  return static_cast<Tag>(found - tagNames.begin());
}

Vec2 Within(const Rect& box, Random& random) {
  return box.At({random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)});
}

/// What a scattering stays out of: a box of its own, and a box about each spot of a marker.
std::vector<Rect> KeptClear(const Data& placing, const Data& map) {
  std::vector<Rect> boxes;
  if (const Data* outside = placing.Find("outside")) boxes.push_back(outside->Box());
  if (const Data* clear = placing.Find("clearOf")) {
    clear->AllowOnly({"marker", "size"});
    const Vec2 size = (*clear)["size"].Point();
    for (const Data& spot : map["markers"][(*clear)["marker"].Text()].Items())
      boxes.push_back(Rect::Around(spot.Point(), size));
  }
  return boxes;
}

}  // namespace

Scenery::Scenery(Object& object, const Data& map)
    : Renderer(object, orders::ground), colour(map["colour"].Colour()) {
  // The ground has to be loaded before anything is placed, since SpotsOf asks GroundAt what lies
  // under a spot.
  for (const Data& shape : map.ItemsOf("ground")) ground.emplace_back(shape);
  for (const Data& kind : map.EntriesOf("kinds")) {
    kind.AllowOnly({"sprite", "solid", "flat", "scale", "mirror", "tint", "animation", "tag", "trigger"});
  }
  std::uint32_t seed = 0;
  for (const Data& placing : map.ItemsOf("place")) {
    placing.AllowOnly(
        {"kind", "at", "from", "to", "step", "jitter", "within", "count", "on", "outside", "clearOf"});
    const Data* kind = map["kinds"].Find(placing["kind"].Text());
    if (!kind) placing["kind"].Fail("unknown kind \"" + placing["kind"].Text() + "\"");
    // The seed is the placing's number, starting at 1. A placing inserted in the middle of the
    // list therefore reshuffles all that follow it, while one added at the end leaves the others
    // as they were.
    Random random(++seed);  // a map looks the same in every match
    for (const Vec2 spot : SpotsOf(placing, map, random)) Place(*kind, spot, random);
  }
}

// "at", "from" and "within" may be combined in one placing; their spots gather in one list, and
// the jitter moves all of them.
std::vector<Vec2> Scenery::SpotsOf(const Data& placing, const Data& map, Random& random) const {
  std::vector<Vec2> spots;
  for (const Data& spot : placing.ItemsOf("at")) spots.push_back(spot.Point());

  if (placing.Find("from")) {
    const Vec2 from = placing["from"].Point(), to = placing["to"].Point();
    const float step = placing["step"].Number();
    if (step <= 0) placing["step"].Fail("expected a step above zero");
    // The 0.01 keeps a rounding error from losing the last spot: a length of 10 with step 2.5
    // gives 4.01, so 4 steps and 5 spots. With step 3 the spots lie at 0, 3, 6 and 9, and the end
    // itself gets none.
    const int steps = static_cast<int>((to - from).Length() / step + 0.01f);
    for (int i = 0; i <= steps; ++i)
      spots.push_back(from + (to - from).Normalized() * (step * static_cast<float>(i)));
  }

  if (placing.Find("within")) {
    const Rect within = placing["within"].Box();
    const Data* on = placing.Find("on");
    const std::vector<Rect> kept = KeptClear(placing, map);
    const int count = placing["count"].Int();
    constexpr int triesEach = 60;
    // The count includes spots already listed: with 3 from "at" and a count of 10, at most 7 are
    // added. A crowded area gives up after 60 tries per wanted spot, here 600, and is left with
    // fewer.
    for (int tries = 0; tries < count * triesEach && std::ssize(spots) < count; ++tries) {
      const Vec2 spot = Within(within, random);
      const bool clear = std::ranges::none_of(kept, [&](const Rect& box) { return box.Contains(spot); });
      if (clear && (!on || GroundAt(spot) == on->Text())) spots.push_back(spot);
    }
  }

  // Jitter comes after the tests for ground and clear boxes, which apply to the spot before it is
  // moved.
  const Rect jitter = Rect{}.Grown(placing.NumberOr("jitter", 0));
  for (Vec2& spot : spots) spot += Within(jitter, random);
  return spots;
}

// Searches backwards because Draw adds the shapes in list order, so the last one that contains the
// spot wins. Nameless shapes are passed over in favour of what lies beneath them.
std::string_view Scenery::GroundAt(Vec2 spot) const {
  for (auto shape = ground.rbegin(); shape != ground.rend(); ++shape) {
    if (!shape->name.empty() && shape->Contains(spot)) return shape->name;
  }
  return "ground";
}

// The order of the random draws is part of how a map looks: sprite, scale, mirroring, phase. Some
// are made only if the kind asks for them, so giving a kind a "mirror" also changes the later
// props of its placings.
void Scenery::Place(const Data& kind, Vec2 spot, Random& random) {
  Prop prop{};
  const Data& sprites = kind["sprite"];
  if (sprites.IsList() && sprites.Items().empty()) sprites.Fail("expected at least one sprite");
  prop.sprite = &game.art.Get(sprites.IsList() ? random.Pick(sprites.Items()) : sprites);
  if (const Data* animation = kind.Find("animation")) {
    prop.clip = game.animations.FindClip(animation->Text());
    if (!prop.clip) animation->Fail("there is no clip \"" + animation->Text() + "\"");
  }

  const Data* scale = kind.Find("scale");
  const float size =
      scale && scale->IsList() ? random.Range(scale->Point().x, scale->Point().y) : kind.NumberOr("scale", 1);
  // The upper end of the range is excluded, so this draws 0 or 1 and mirrors half of the props.
  const bool mirrored = kind.BoolOr("mirror", false) && random.Range(0, 2) == 1;
  prop.position = spot;
  prop.scale = {mirrored ? -size : size, size};
  prop.tint = kind.Find("tint") ? kind["tint"].Colour() : colors::white;
  // Shifts the clip's start, so that neighbours of one kind don't move in step.
  prop.phase = random.Range(0.0f, 60.0f);
  // Unrounded, so that props that stand close together overlap rightly.
  prop.order = kind.BoolOr("flat", false) ? orders::ground : static_cast<float>(DepthOrder(0)) - spot.y;
  // A clip may carry the sprite outside its resting frame; without the margin Draw would drop the
  // prop while part of it is still in view.
  constexpr float reachOfIdleClips = 6;
  prop.bounds = (Affine::Move(spot) * Affine::Scale(prop.scale) * prop.sprite->ToUnits())(prop.sprite->frame)
                    .Grown(prop.clip ? reachOfIdleClips : 0);
  props.push_back(prop);
  AddColliders(kind, prop);
}

void Scenery::AddColliders(const Data& kind, const Prop& prop) {
  if (const auto circles = kind.ItemsOf("solid"); !circles.empty()) {
    Object& obstacle = scene.Create(kind.Key(), prop.position);
    obstacle.tag = Tag::Obstacle;
    for (const Data& circle : circles) {
      const auto values = circle.Items(3);
      // Scaling by both axes mirrors the centre along with the sprite. At scale {-2, 2}, a circle
      // of {2, 1, 0.5} gets its centre at {-4, 2 + solidLift} and a radius of 1. The lift is added
      // afterwards, so it doesn't grow with the prop.
      const Vec2 centre = Vec2{values[0].Number(), values[1].Number()} * prop.scale + Vec2{0, solidLift};
      obstacle.Add<Collider>(kinds::wall, Shape::Circle(values[2].Number() * prop.scale.y, centre));
    }
  }
  if (const Data* tag = kind.Find("tag")) {
    // Sized by scale.y because scale.x is negative on a mirrored prop.
    AddArea(scene, kind.Key(), ReadTag(*tag), kinds::touchable, prop.position,
            Shape::Box(kind["trigger"].Point() * prop.scale.y));
  }
}

void Scenery::Draw(DrawList& list, const View& view) const {
  list.background = colour;
  for (const GroundShape& shape : ground) {
    if (shape.bounds.Overlaps(view.area)) list.AddTriangles(shape.triangles, view.toScreen);
  }
  for (const Prop& prop : props) {
    if (!prop.bounds.Overlaps(view.area)) continue;
    // Wraps the time into the clip: at 10 seconds, with phase 3.5 and a length of 2, it shows the
    // moment 1.5.
    const auto time = prop.clip ? std::fmod(Now().count() + prop.phase, prop.clip->length) : 0;
    list.order = prop.order;
    DrawSprite(list, view, *prop.sprite, Affine::Move(prop.position) * Affine::Scale(prop.scale), prop.tint,
               {prop.clip, static_cast<float>(time)});
  }
}

}  // namespace morvane
