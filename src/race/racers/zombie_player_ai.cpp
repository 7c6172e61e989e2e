/*
 * Polls a computer racer's position and lets the steering rules replace the heading that ManagerAI
 * chose. Finishing reports to RaceManager and stops the racer.
 */
#include "race/racers/zombie_player_ai.h"

#include "race/race_manager.h"
#include "race/racers/steering.h"

namespace morvane {

ZombiePlayerAI& ZombiePlayerAI::Create(Scene& scene) {
  return Racer::Create<ZombiePlayerAI, PlayerControllerAI>(scene, "ZombiePlayerAI");
}

ZombiePlayerAI::ZombiePlayerAI(Object& object)
    : Racer(object, false, 7), zombieAI(object.Add<ManagerAI>(*this)) {}

void ZombiePlayerAI::FastPoll() {
  UpdatePosition();
  const Vec2 position = object.Position();
  Vec2& heading = mover->MoveVector;
  if (const auto team = TeamOf(zombieColor)) {
    // The corridors' stretches of x do not overlap, so at most one of them changes the heading;
    // the index counts up with the rows. A racer without a team colour skips them all.
    for (int corridor = 0; const int row : raceManager.course.randomCorridor)
      heading = CorridorControl(corridor++, row, *team, position).value_or(heading);
  }
  // Comes last, so from x 1627 it overrules the last corridor, whose rules run to 1720.
  heading = FinalCorridorControl(position).value_or(heading);
}

void ZombiePlayerAI::OnTriggerBegin(Object& other) {
  Racer::OnTriggerBegin(other);
  if (other.tag == Tag::Twister && !states.frostOnlyOneTime) states.ActiveFrost();
}

void ZombiePlayerAI::OnTriggerStay(Object& other) {
  Racer::OnTriggerStay(other);
  if (other.tag == Tag::SpiralLeft || other.tag == Tag::SpiralRight) zombieAI.GenerateRandomMoveDirection();
}

// The sound comes from the racer, so that only a player nearby hears it.
void ZombiePlayerAI::OnFrostChanged(bool frozen) {
  auto& sound = scene.Get<AudioSource>(frozen ? "IceCubeSound" : "IceBreak");
  sound.object.SetPosition(object.Position());
  sound.range = 90;
  sound.Play();
}

void ZombiePlayerAI::CrossEndLine() {
  raceEndAI = true;
  raceManager.ActiveEndRaceAI();
  SetMoving(false);
}

}  // namespace morvane
