#include "race/course/gates.h"

#include "platform/drawing/sprite_renderer.h"
#include "shared/depth.h"
#include "shared/effects.h"

namespace morvane {
namespace {

/// A racer's feet are this far below its position, and so is the paint of its lane.
constexpr float feetDrop = 3;
/// How far a colour's opening reaches into the lanes beside it.
constexpr float leeway = 3;
constexpr float gateThickness = 1;

/// The middles of equal shares of the band, each about `step` long.
std::vector<float> Spread(Band band, float step) {
  const float count = std::max(1.0f, std::round(band.Size() / step));
  std::vector<float> places;
  for (float share = 0.5f; share < count; ++share) places.push_back(band.from + band.Size() * share / count);
  return places;
}

SpriteRenderer& Paint(Object& parent, std::string_view sprite, Vec2 position, Color color, int order) {
  auto& painted = parent.AddChild("Marking").Add<SpriteRenderer>(sprite, order);
  painted.object.SetPosition(position);
  painted.color = color;
  return painted;
}

void Stand(Object& parent, std::string_view sprite, std::string_view clip, Vec2 base, Color color) {
  Paint(parent, sprite, base, color, DepthOrder(base.y)).object.Add<Animator>(clip).Skip(Seconds(-base.y));
}

void PaintFloor(Object& parent, Band along, Band across, Color color) {
  constexpr float spriteSize = 10;
  Paint(parent, "race/laneFloor", {along.Centre(), across.Centre()}, color.Faded(0.2f), orders::ground + 1)
      .object.scale = Vec2{along.Size(), across.Size()} / spriteSize;
}

void PaintChevrons(Object& parent, Band along, Band across, Color color) {
  for (const float x : Spread(along, 18)) {
    for (const float y : Spread(across, 17))
      Paint(parent, "race/chevron", {x, y}, color.Faded(0.6f), orders::ground + 2);
  }
}

/// Shuts the gate to the team on both sides of its opening.
void AddBars(Object& piece, Team team, Band lane) {
  for (const Band bar : {Band{allBands.from - 2 * leeway, lane.from - leeway},
                         Band{lane.to + leeway, allBands.to + 2 * leeway}}) {
    piece.Add<Collider>(kinds::ShutTo(team),
                        Shape::Box({gateThickness, bar.Size()}, {0, bar.Centre() - piece.Position().y}));
  }
}

void CreateCorridorPiece(Scene& scene, float x, Lane lane, Team team) {
  const Band band = BandOf(lane), ground{band.from - feetDrop, band.to - feetDrop};
  const Color color = Traits(team).color;
  Object& piece = scene.Create(std::string(Traits(team).name) + "Corridor", {x, band.Centre()});
  AddBars(piece, team, band);
  PaintFloor(piece, {x - 130, x + 85}, ground, color);
  PaintChevrons(piece, {x - 112, x - 4}, ground, color);
  for (const float y : Spread({ground.from + 1, ground.to - 1}, 4.4f))
    Stand(piece, "race/gateFire", "raceFire", {x, y}, color);
}

/// Shows all three lanes, each as an arrow that points its way from where the board stands.
void CreateLaneBoard(Scene& scene, Vec2 base, Lane standsIn, int row) {
  Object& board = scene.Create("LaneBoard", base);
  const int order = board.Add<SpriteRenderer>("race/laneBoard", DepthOrder(base.y)).sortingOrder;
  for (const Lane lane : allLanes) {
    const int place = static_cast<int>(lane), above = static_cast<int>(standsIn) - place;
    const Vec2 plank = base + Vec2{0, 7.45f - 2.05f * static_cast<float>(place)};
    Paint(board, "race/laneArrow", plank, Traits(TeamIn(lane, row)).color, order).object.rotation =
        static_cast<float>(std::clamp(above, -1, 1)) * 28;
  }
}

}  // namespace

void CreateStartGate(Scene& scene, Team team, Vec2 spot) {
  const Color color = Traits(team).color;
  Object& gate = scene.Create("Start" + std::string(Traits(team).name), spot);
  const float middle = spot.y - feetDrop;
  const Band across{middle - 14, middle + 12};
  PaintFloor(gate, {spot.x - 24, spot.x + 26}, across, color);
  PaintChevrons(gate, {spot.x - 14, spot.x + 18}, across, color);
  for (const float x : {-15.0f, 0.0f, 15.0f})
    Stand(gate, "race/pennant", "raceFlutter", {spot.x + x, across.to}, color);
}

void CreateCorridor(Scene& scene, float x, int row) {
  for (const Lane lane : allLanes) {
    CreateCorridorPiece(scene, x, lane, TeamIn(lane, row));
    for (const float ahead : {128.0f, 58.0f})
      CreateLaneBoard(scene, {x - ahead, BandOf(lane).Centre() - 2 * feetDrop}, lane, row);
  }
}

StartBarrier::StartBarrier(Object& object)
    : Component(object), startCollider(object.Add<Collider>(kinds::wall, Shape::Box({2, allBands.Size()}))) {
  object.tag = Tag::StartLine;
  for (const float y : Spread({allBands.from - solidLift, allBands.to - solidLift}, 2.6f)) {
    // They stand in a zigzag, or each would hide the next.
    Object& stake = object.AddChild("Stake", {stakes.size() % 2 ? 1.5f : 0.5f, y - object.Position().y});
    AddAnimatedSprite(stake, "raceStake", DepthOrder(y));
    stakes.push_back(&stake.Get<Animator>());
  }
}

void StartBarrier::Open() {
  startCollider.SetEnabled(false);
  for (Animator* stake : stakes) stake->SetTrigger("Open");
}

}  // namespace morvane
