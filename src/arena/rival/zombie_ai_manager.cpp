/*
 * Steers a rival by writing the move vector of its zombie. Trigger callbacks from the sensing box
 * decide whether the player is noticed, and each frame a noticed player is hunted: the direction
 * is worked out, Decide sets seek or scape, and the vector is set to match. Walls and obstacles
 * override the direction, and timed flags keep the hunt from undoing that at once.
 */
#include "arena/rival/zombie_ai_manager.h"

#include <utility>

#include "arena/menu/morvane_manager.h"
#include "arena/player/arena_player.h"
#include "shared/collider_kinds.h"

namespace morvane {
namespace {

constexpr Vec2 sensingArea{52, 30};

constexpr auto wallTurns = std::to_array<std::pair<Tag, Vec2>>({{Tag::AIWallLeft, wander::horizontalRight},
                                                                {Tag::AIWallTop, wander::verticalDownPos},
                                                                {Tag::AIWallRight, wander::horizontalLeft},
                                                                {Tag::AIWallDown, wander::verticalTopPos}});

}  // namespace

ZombieAIManager::ZombieAIManager(Object& object, Seconds firstPeace, Seconds peace)
    : Component(object),
      zombieMain(object.Root().Get<Zombie>()),
      zombieMainPlayer(scene.Get<ArenaPlayer>()),
      zombieCollider(object.Add<Collider>(kinds::sense, Shape::Box(sensingArea))),
      zombieCollider2(object.Add<Collider>(kinds::roamer, Shape::Box({2, 2}))) {
  // Until this call sets eatReady the rival only wanders, even if it has noticed the player.
  CallAfter(scene.Get<MorvaneManager>("GameManager").firstTime ? firstPeace : peace,
            &ZombieAIManager::EatReady);
}

void ZombieAIManager::OnStart() {
  GenerateRandomMoveDirection();
  GenerateAILevel();
}

void ZombieAIManager::GenerateRandomMoveDirection() {
  zombieMain.mover->MoveVector = game.random.Pick(wander::table);
}

// With 5 and 10 listed twice, each is twice as likely as 1, so sharp rivals are the rarest.
void ZombieAIManager::GenerateAILevel() { levelAI2 = game.random.Pick(std::array{1, 5, 5, 10, 10}); }

bool ZombieAIManager::IsAlert() { return game.random.Range(0, levelAI2) == 0; }

void ZombieAIManager::SetColliders(bool on) {
  zombieCollider.SetEnabled(on);
  zombieCollider2.SetEnabled(on);
}

void ZombieAIManager::OnFrame() {
  if (markedPlayer && eatReady && !aIWallWait) Hunt();
  if (!brainTick.Due(Now())) return;
  playerDead = zombieMainPlayer.eated;
  const Vec2 speed = zombieMain.body.Velocity().Abs();
  // A rival that has all but stopped, perhaps against something, gets a new direction.
  if (speed.x < 0.1f && speed.y < 0.1f) GenerateRandomMoveDirection();
}

void ZombieAIManager::Hunt() {
  const Vec2 offset = zombieMainPlayer.object.Position() - zombieMain.order->GroundPosition();
  // The vertical part is flattened so that rivals move mostly sideways. For an offset of (10, 6),
  // dy is (6 - 2) * 0.25 = 1, capped to 0.5, and x is 8, giving the direction of (8, 0.5).
  const float dy = (offset.y - 2) * 0.25f;
  markedDirPlayer = Vec2{offset.x / 1.25f, dy < -0.65f ? -0.5f : std::min(dy, 0.5f)}.Normalized();
  Decide();
  if (seek) GotoSeek();
  // Right after a wall, fleeing is held back for three seconds, or it would drive the rival into
  // the same wall.
  if (scape && !inWall) GotoScape();
}

// If neither team eats the other, both flags become false and the rival keeps its course. When a
// colour is no team and the marked one is not purple, the flags keep their last values.
void ZombieAIManager::TestColor() {
  const auto own = TeamOf(zombieMain.zombieColor), marked = TeamOf(markedColor);
  if (own && marked) {
    seek = Traits(*own).eats == *marked;
    scape = Traits(*marked).eats == *own;
  } else if (markedColor == colors::purple) {
    seek = false;
    scape = true;
  }
}

void ZombieAIManager::GotoSeek() {
  // The test is repeated each frame, so dull rivals correct their chase less often; fleeing has no
  // such test.
  if (IsAlert()) zombieMain.mover->MoveVector = markedDirPlayer;
}

void ZombieAIManager::GotoScape() { zombieMain.mover->MoveVector = -markedDirPlayer; }

void ZombieAIManager::OnTriggerBegin(Object& other) {
  // The tag is compared first, so other triggers do not set the flag. While it is set, OnFrame
  // does not hunt.
  if (other.tag != Tag::AIWallUpdate || std::exchange(aIWallWait, true)) return;
  CallAfter(5s, &ZombieAIManager::AIWallUpdateReady);
  GenerateRandomMoveDirection();
}

void ZombieAIManager::OnTriggerStay(Object& other) {
  if (other.tag != Tag::Player) return;
  playerFar = false;
  // Notice is drawn anew on each call and can lapse, but nearPlayer stays true until the player
  // leaves the box.
  markedPlayer = IsAlert();
  if (!markedPlayer) return;
  nearPlayer = true;
  markedColor = zombieMainPlayer.zombieColor;
}

void ZombieAIManager::OnTriggerEnd(Object& other) {
  if (other.tag != Tag::Player) return;
  playerFar = true;
  markedPlayer = nearPlayer = seek = scape = false;
  markedColor = colors::clear;
}

void ZombieAIManager::OnCollisionBegin(Object& other) {
  for (const auto& [wall, away] : wallTurns) {
    if (other.tag != wall) continue;
    zombieMain.mover->MoveVector = away;
    inWall = true;
    scape = false;
    CallAfter(3s, &ZombieAIManager::StopInWall);
  }
}

void ZombieAIManager::OnCollisionStay(Object& other) {
  if (other.tag == Tag::Obstacle) GenerateRandomMoveDirection();
}

}  // namespace morvane
