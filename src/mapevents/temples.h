#pragma once

#include "arena/sp_manager.h"
#include "platform/animation/animator.h"
#include "shared/map/map.h"

namespace morvane {

/// A floor of spikes. Each tile is animated by itself, so that zombies stand among them.
class SpikeBed : public Component {
 public:
  SpikeBed(Object& object, int columns, int rows, Vec2 tile);

  void SetTrigger(std::string_view name);
  /// The tips show and shake, as a warning.
  void Rattle(bool on);

  Collider& collider;

 private:
  std::vector<Animator*> tiles;
};

/// A floor switch, which springs its trap for five seconds.
class SwitchControl : public Component {
 public:
  SwitchControl(Object& object, Tag tag, SpikeBed& trap);

  /// It can only be pressed while awake.
  void SetAwake(bool awake);

  void OnTriggerBegin(Object& other) override;

 private:
  void ActivateSwitch();
  void ActivateTrap();
  void ReadyTrapAgain();

  Collider& switchCollider;
  Animator& switchAnimator;
  AudioSource &switchSound, &trapSound;
  SpikeBed& trap;
  bool activeSwitchOnlyOneTime = false;
};

/// Raises the coliseum's spikes, wakes the switches and lights the guardian's eyes, for 55 seconds.
class TemplesEvent : public Component {
 public:
  TemplesEvent(Object& object, const SPManager& spManager, const Map& map);

  void OnStep() override;

 private:
  void StartSpikes();
  void EndSpikes();
  void SetSpikes(bool up);

  const SPManager& spManager;
  AudioSource &templeEventSound, &spikesSound;
  std::vector<SpikeBed*> coliseo;
  std::vector<SwitchControl*> switches;
  Object& eyes;
  Poll comunication{0.1s};
  bool templesEventOnlyOneTime = false;
};

/// A poisoned dart. It flies towards the far side of the map.
class DartControl : public Component {
 public:
  explicit DartControl(Object& object);
};

/// A statue that blows a dart every twenty seconds.
class StatueDart : public Component {
 public:
  explicit StatueDart(Object& object);

  void OnStep() override;

 private:
  void SpawnDart();

  Vec2 dartPosition;
  Seconds nextTimeDart{};
};

}  // namespace morvane
