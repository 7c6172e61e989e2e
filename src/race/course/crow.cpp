/*
 * Keeps a crow pacing by two calls that book each other, with leg lengths drawn once at the start,
 * so its rhythm repeats until it is caught.
 */
#include "race/course/crow.h"

#include "platform/game.h"

namespace morvane {

Crow::Crow(Object& object)
    : Bird(object, {.controller = "crow", .tag = Tag::Seagull, .shadowScale = 0.8f}, Color::Hex(0x6c64a0)),
      caw(object.Add<AudioSource>("CrowCaw")) {
  constexpr float crowSpeed = 10;
  mover.moveSpeed = crowSpeed;
  caw.range = 60;
}

void Crow::OnStart() {
  randomCrow1 = Seconds(game.random.Range(3.0f, 8.0f));
  randomCrow2 = Seconds(game.random.Range(3.0f, 8.0f));
  MoveLeft();
}

void Crow::MoveLeft() {
  mover.MoveVector = wander::horizontalLeft;
  CallAfter(randomCrow2, &Crow::MoveRight);
}

void Crow::MoveRight() {
  mover.MoveVector = wander::horizontalRight;
  CallAfter(randomCrow1, &Crow::MoveLeft);
}

void Crow::SeagullDie() {
  // Either turn may be pending, depending on the current leg, so both are dropped before the bird
  // dies.
  CancelCalls(&Crow::MoveLeft);
  CancelCalls(&Crow::MoveRight);
  Bird::SeagullDie();
  caw.Play();
  object.DestroyAfter(2s);
}

}  // namespace morvane
