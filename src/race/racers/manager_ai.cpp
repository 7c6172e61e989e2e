#include "race/racers/manager_ai.h"

#include "platform/game.h"
#include "race/racers/headings.h"

namespace morvane {
namespace {

using namespace headings;

// A heading that stands twice is twice as likely.
constexpr std::array anyWay{verticalTopPos,   horizontalRight, verticalDownNeg,  verticalTopPos2,
                            topRight1,        rightDown1,      verticalDownPos2, verticalDownPos,
                            verticalDownPos2, verticalDownPos};
constexpr std::array forwards{horizontalRight, topRight1, rightDown1, verticalDownPos3, verticalDownPos3};
constexpr std::array offTheMark{horizontalRight, topRight1, rightDown1};

}  // namespace

void ManagerAI::OnStart() {
  GenerateRandomMoveDirection();
  StartMovement();
  StartMovementRandom();
}

void ManagerAI::OnFrame() {
  if (tick.Due(Now())) zombieColor = zombieMain.zombieColor;
}

void ManagerAI::GenerateRandomMoveDirection() {
  Head(game.random.Pick(anyWay));
  CallAfter(2s, &ManagerAI::StartMovementRandom);
}

void ManagerAI::StartMovementRandom() { Head(game.random.Pick(forwards)); }

void ManagerAI::RaceStartMovement() {
  Head(TeamOf(zombieColor) ? game.random.Pick(offTheMark) : moveAIVector);
}

void ManagerAI::OnCollisionBegin(Object& other) {
  if (other.tag == Tag::AIWallTop) Head(verticalDownPos);
  if (other.tag == Tag::AIWallDown) Head(verticalTopPos);
  if (other.tag == Tag::StartLine) Head(stop);
  if (other.tag == Tag::Obstacle) GenerateRandomMoveDirection();
  if (other.tag == Tag::Tree) StartMovementRandom();
}

// A pick that sends the racer straight ahead while it stands against a wall would hold it there for good, as
// no heading of the steering frees a racer that pushes square into a wall; so the wall turns it again.
void ManagerAI::OnCollisionStay(Object& other) {
  const Vec2 heading = object.Get<PlayerControllerAI>().MoveVector;
  if ((other.tag == Tag::AIWallTop || other.tag == Tag::AIWallDown) && heading.x > 0 && heading.y == 0)
    OnCollisionBegin(other);
}

}  // namespace morvane
