#include "race/course/gates.h"

#include "platform/drawing/sprite_renderer.h"
#include "race/corridor_collider.h"
#include "shared/depth.h"
#include "shared/effects.h"

namespace morvane {
namespace {

/// A racer's feet are this far below its position, and so is the paint of its lane.
constexpr float feetDrop = 3;

/// The middles of equal shares of the band, each about `step` long.
std::vector<float> Spread(Band band, float step) {
  const float count = std::max(1.0f, std::round(band.Size() / step));
  std::vector<float> places(static_cast<std::size_t>(count));
  float share = 0.5f;
  for (float& place : places) place = band.from + band.Size() * share++ / count;
  return places;
}

SpriteRenderer& Paint(Object& parent, std::string_view sprite, Vec2 position, Color color, int order) {
  auto& painted = parent.AddChild("Marking").Add<SpriteRenderer>(sprite, order);
  painted.object.SetPosition(position);
  painted.color = color;
  return painted;
}

SpriteRenderer& Animate(SpriteRenderer& painted, std::string_view clip, Seconds phase) {
  painted.object.Add<Animator>(clip).Skip(phase);
  return painted;
}

SpriteRenderer& Stand(Object& parent, std::string_view sprite, std::string_view clip, Vec2 base,
                      Color color) {
  return Animate(Paint(parent, sprite, base, color, DepthOrder(base.y)), clip, Seconds(-base.y));
}

void PaintFloor(Object& parent, Band along, Band across, Color color) {
  constexpr float spriteSize = 10;
  Paint(parent, "race/laneFloor", {along.Centre(), across.Centre()}, color.Faded(0.2f), orders::ground + 1)
      .object.scale = Vec2{along.Size(), across.Size()} / spriteSize;
}

void PaintChevrons(Object& parent, Band along, Band across, Color color) {
  for (const float x : Spread(along, 18)) {
    for (const float y : Spread(across, 17))
      Paint(parent, "race/chevron", {x, y}, color.Faded(0.45f), orders::ground + 2);
  }
}

/// Shuts the gate to the team above and below its opening, on the line of the fires: a racer of the team
/// passes only with its whole corridor collider inside the opening. A computer racer that meets the wall
/// above its opening turns down along it, and one that meets the wall below turns up, so it slides to the
/// opening. The walls stop only what comes from in front: a racer that the steering backs out from past the
/// gate, or that comes back to life past it, is simply past it.
void AddWalls(Object& piece, Team team, Lane lane, Band opening) {
  const auto wall = [&](Band across, Tag tag) {
    Object& stretch = piece.AddChild(std::string(NameOf(tag)));
    stretch.tag = tag;
    // From its upper end to its lower one, so that it faces back along the course.
    const Vec2 origin{0, -piece.Position().y};
    stretch.Add<Collider>(kinds::ShutTo(team),
                          Shape::Fence(origin + Vec2{0, across.to}, origin + Vec2{0, across.from}));
  };
  if (lane != Lane::Top) wall({opening.to, allBands.to + 2 * leeway}, Tag::AIWallTop);
  if (lane != Lane::Bottom) wall({allBands.from - 2 * leeway, opening.from}, Tag::AIWallDown);
}

void CreateCorridorPiece(Scene& scene, float x, Lane lane, Team team) {
  const Band band = BandOf(lane), ground{band.from - feetDrop, band.to - feetDrop};
  const Color color = Traits(team).color;
  Object& piece = scene.Create(std::string(Traits(team).name) + "Corridor", {x, band.Centre()});
  // The walls stop the corridor collider, a circle about the racer's middle, so they end a radius short of
  // the opening's edges. A racer whose middle has strayed past their ends meets a wall square on.
  const float clearance = leeway - corridorColliderRadius;
  AddWalls(piece, team, lane, {band.from - clearance, band.to + clearance});
  PaintFloor(piece, {x - 130, x + 85}, ground, color);
  PaintChevrons(piece, {x - 112, x - 4}, ground, color);
  for (const float y : Spread({ground.from + 1, ground.to - 1}, 4.4f))
    Stand(piece, "race/gateFire", "raceFire", {x, y}, color);
}

/// Pylons stand where the lanes meet and just behind the fences, and footlights line the lanes' borders over
/// the gate's floor.
void LightCorridor(Scene& scene, float x) {
  constexpr Band fences{-215.5f, -121};
  constexpr float behindFence = 0.5f;
  Object& lights = scene.Create("CorridorLights", {x, allBands.Centre()});
  const auto pylon = [&](float y) {
    Stand(lights, "race/pylon", "gravesFlicker", {x, y}, colors::white).object.scale = {0.65f, 0.65f};
  };
  pylon(fences.to + behindFence);
  for (const Lane lane : {Lane::Top, Lane::Middle}) {
    const float border = BandOf(lane).from - feetDrop;
    pylon(border);
    for (const float along : Spread({x - 99, x + 75}, 6)) {
      Animate(Paint(lights, "race/footlight", {along, border}, colors::white, orders::ground),
              "gravesFlicker", Seconds(along));
    }
  }
  pylon(fences.from + behindFence);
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
  PaintFloor(gate, {spot.x - 22, spot.x + 70}, across, color);
  PaintChevrons(gate, {spot.x + 32, spot.x + 68}, across, color);
  for (const float x : {-8.0f, 6.0f, 36.0f, 52.0f, 68.0f})
    Stand(gate, "race/pennant", "raceFlutter", {spot.x + x, across.to}, color);
}

void CreateCorridor(Scene& scene, float x, int row) {
  LightCorridor(scene, x);
  for (const Lane lane : allLanes) {
    CreateCorridorPiece(scene, x, lane, TeamIn(lane, row));
    for (const float ahead : {128.0f, 58.0f})
      CreateLaneBoard(scene, {x - ahead, BandOf(lane).Centre() - 2 * feetDrop}, lane, row);
  }
}

// A computer racer stops at each new thing of the start line that it touches. With every stake an object of
// its own, and the row in a zigzag, the field spreads out instead of sliding into the corners of its pens.
StartBarrier::StartBarrier(Object& object) : Component(object) {
  constexpr float spacing = 2.2f, stagger = 3;
  constexpr int stakesPerLeg = 5;
  for (int index = 0; const float y : Spread(allBands, spacing)) {
    const float depth = stagger * static_cast<float>(std::abs(index++ % (2 * stakesPerLeg) - stakesPerLeg));
    const Vec2 base{object.Position().x + 1 - depth, y - solidLift};
    Collider& solid = AddArea(scene, "Stake", Tag::StartLine, kinds::wall, base,
                              Shape::Box({depth + 2, spacing}, {depth / 2 - 1, solidLift}));
    AddAnimatedSprite(solid.object, "raceStake", DepthOrder(base.y));
    startColliders.push_back(&solid);
  }
}

void StartBarrier::Open() {
  for (Collider* stake : startColliders) {
    stake->SetEnabled(false);
    stake->object.Get<Animator>().SetTrigger("Open");
  }
}

}  // namespace morvane
