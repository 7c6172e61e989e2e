/*
 * Rains fireballs onto spots from the map and leaves a puddle at each landing, which later puts
 * itself out. The manager builds one hidden faller for each slot of the lane table and uses them
 * again in every rain. When the flag in SPManager goes up, it starts the sound and the showers,
 * draws one of two layouts and aims the balls that belong to it. From then on each step moves the
 * active balls and tests whether they are down.
 */
#include "mapevents/fireballs.h"

#include "mapevents/ground_area.h"
#include "platform/game.h"
#include "shared/depth.h"
#include "shared/effects.h"

namespace morvane {
namespace {

constexpr float fall = 0.9f, right = fall, left = -fall;
constexpr std::optional<int> always;

struct Slot {
  float xStep;
  std::optional<int> onlyInLayout;
  bool purple = false;
};

struct Lane {
  Team team;
  /// Sets the lanes' showers apart on the screen.
  Vec2 showerOffset;
  // Slot i goes with spot i of the lane's list in the map, so reordering either one changes which
  // ball falls where.
  std::array<Slot, 6> slots;
};

// clang-format off
constexpr std::array<Lane, 3> lanes{{
    {Team::Cyan,  {0, 0},    {{{right, 0}, {right, 1}, {left, always, true}, {left, 1},            {right, always}, {right, always}}}},
    {Team::Red,   {22, 16},  {{{right, 0}, {right, 1}, {left, 0},            {left, always, true}, {left, always},  {left, always, true}}}},
    {Team::Green, {-14, 8},  {{{right, 0}, {right, 1}, {left, 0},            {left, 1},            {left, always},  {left, always, true}}}},
}};
// clang-format on

Color ColorOf(std::optional<Team> team) { return team ? Traits(*team).color : colors::purple; }

/// Small meteors across the view, so that the rain is seen wherever the camera is.
class Shower : public Renderer {
 public:
  Shower(Object& object, Color color)
      : Renderer(object, orders::sky), animator(object.Add<Animator>("meteors")), color(color) {}

  void Draw(DrawList& list, const View& view) const override {
    constexpr float drawnForHeight = 32;
    const float zoom = view.area.Size().y / drawnForHeight;
    // The matrices apply from right to left: the offset is scaled by the zoom before it is moved
    // to the view's centre. In a view 64 high the zoom is 2, and {22, 16} becomes {44, 32}, so the
    // shower keeps its place and size on the screen.
    const Affine toWorld =
        Affine::Move(view.area.Centre()) * Affine::Scale({zoom, zoom}) * Affine::Move(object.Position());
    DrawSprite(list, view, *animator.CurrentSprite(), toWorld, color, animator.CurrentPose());
  }

  Animator& animator;

 private:
  Color color;
};

}  // namespace

FireControl::FireControl(Object& object, std::optional<Team> team) : Component(object), purple(!team) {
  constexpr Shape area = GroundArea({8, 4});
  object.tag = purple ? Tag::Jelly : Tag::Fire;
  object.Add<Collider>(kinds::touchable, area);
  if (team) {
    Object& barrel = object.AddChild("FireColor");
    barrel.tag = Traits(*team).barrel;
    barrel.Add<Collider>(kinds::touchable, area);
  }
  AddAnimatedSprite(object, "firePuddle", DepthOrder(object.Position().y)).color = ColorOf(team);
  CallAfter(purple ? 20s : 40s, &FireControl::ActiveEnd);
}

void FireControl::ActiveEnd() {
  object.Get<Animator>().SetTrigger("FireOff");
  // The second that is left gives the FireOff animation time to play.
  object.DestroyAfter(1s);
}

FireballsManager::FireballsManager(Object& object, SPManager& sPManager, const Map& map)
    : Component(object), sPManager(sPManager), fireBallSound(object.Add<AudioSource>("FireBallRain")) {
  for (const Lane& lane : lanes) {
    const std::string name(Traits(lane.team).name);
    auto& shower = scene.Create("Shower", lane.showerOffset).Add<Shower>(ColorOf(lane.team));
    effects.push_back({shower.animator, "Active" + name + "FireBall"});

    const auto spots = map.Spots("fireballs" + name, lane.slots.size());
    for (std::size_t i = 0; i < spots.size(); ++i) {
      const Slot& slot = lane.slots[i];
      const auto team = slot.purple ? std::nullopt : std::optional(lane.team);
      auto& faller = scene.Create("FireBall").Add<Faller>("fireball", "landing", Vec2{slot.xStep, -fall});
      // The tilt follows the path because a ball moves equally far sideways and down in a step. If
      // the two speeds differed, 45 degrees would no longer fit.
      faller.object.rotation = std::copysign(45.0f, slot.xStep);
      faller.sprite.color = faller.markerSprite.color = ColorOf(team);
      fireBalls.push_back({faller, spots[i], team, slot.onlyInLayout});
    }
  }
}

void FireballsManager::OnStep() {
  if (sPManager.fireBalls && !activeBallsOnlyOneTime) {
    activeBallsOnlyOneTime = true;
    fireBallSound.Play();
    for (const LaneEffect& effect : effects) effect.animator.SetTrigger(effect.trigger);
    GenerateRandomFireBalls();
    // This falls due together with DissableFireBalls, which was queued just before it. If the
    // guard came down while the manager's flag was still up, the next step would start another
    // rain.
    CallAfter(6s, &FireballsManager::ActiveFireBallsAgain);
  }
  TestFireBalls();
}

void FireballsManager::GenerateRandomFireBalls() {
  const int randomFireBalls = game.random.Range(0, 2);
  for (FireBall& ball : fireBalls) {
    // A ball without a layout takes the drawn number and so matches itself. Layout 0 drops 4, 5
    // and 4 balls from the three lanes and layout 1 drops 5, 4 and 4, which makes 13 either way.
    ball.active = ball.onlyInLayout.value_or(randomFireBalls) == randomFireBalls;
    if (ball.active) ball.faller.Aim(ball.endPos);
  }
  CallAfter(6s, &FireballsManager::DissableFireBalls);
}

void FireballsManager::TestFireBalls() {
  for (FireBall& ball : fireBalls) {
    if (!ball.active) continue;
    ball.faller.Displace();
    TestFireBall(ball);
  }
}

void FireballsManager::TestFireBall(FireBall& ball) {
  // A ball exactly at its spot falls one step more before it counts as landed.
  if (ball.faller.Height() >= 0) return;
  ball.active = false;
  // Land is still needed although the ball leaves at once, because it hides the marker.
  ball.faller.Land();
  ball.faller.ReturnToSky();
  scene.Create("Fire", ball.endPos).Add<FireControl>(ball.team);
}

}  // namespace morvane
