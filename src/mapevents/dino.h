#pragma once

#include "arena/hud/minimap.h"
#include "platform/audio/audio_source.h"
#include "shared/wandering_creature.h"

namespace morvane {

using DinoController = Mover;

/// The bed of spikes that a shaman calls up. The ground cracks before they rise and kill.
class BoneSpikes : public Component {
 public:
  explicit BoneSpikes(Object& object);

 private:
  void Rise();

  Collider& collider;
  std::vector<Animator*> spikes;
};

/// Makes a shaman of the dino on its object.
class ShamanSpikes : public Component {
 public:
  using Component::Component;
  void CreateShamanSpikes();
};

/// The dino, or a shaman. It bites whoever touches it and then roars, but falls to a purple or poisoned
/// zombie. What becomes of the zombie is the zombie's own rule.
class DinoMain : public WanderingCreature {
 public:
  DinoMain(Object& object, const Build& build, std::string_view voice, Vec2 returnSpot);

  void ActivateDead();
  void ActiveDinoEffectDead();
  void ActiveRespawn();
  void ActiveRoar();
  void ActiveShamanSpikes();
  void DissableRoar();
  void ReadyBite() { biteOnlyOneTime = false; }
  void ReadyRoar() { roarOnlyOneTime = false; }
  void UpdateAnimator();

  void OnFrame() override;
  void OnCollisionStay(Object& other) override;

  bool dead = false;

 private:
  void OnZombieTouch(Object& zombie) override;
  void Roar();

  AudioSource& dinoSound;
  Vec2 returnSpot;
  Poll comunication{0.25s};
  bool roarOnlyOneTime = false, biteOnlyOneTime = false;
};

/// Turns the dino away from the walls, and gets it going when it has come to rest.
class DinoAI : public Component {
 public:
  explicit DinoAI(Object& object) : Component(object), dinoMain(object.Get<DinoMain>()) {}

  void OnStart() override { dinoMain.GenerateRandomMoveDirection(); }
  void OnFrame() override;
  void OnCollisionBegin(Object& other) override;

 private:
  DinoMain& dinoMain;
  Poll check{0.25s};
};

class DinoMiniMap : public MinimapMarker {
 public:
  DinoMiniMap(Object& object, std::string icon);
};

}  // namespace morvane
