#pragma once

#include "platform/drawing/trail_renderer.h"
#include "shared/zombie/zombie.h"

namespace morvane {

/// A zombie's decorations: prints, lightning, the turbo's halo and trail, and what a death leaves. The zombie
/// decides when; this decides what, where and how big.
class ZombieEffects : public Component {
 public:
  struct Habits {
    bool haloEndsByItself = false, trailEndsByItself = false;
    bool haloEndsInBurst = false;
    /// Of the smoke and blood from level 10 on.
    float largestDeath = 4.5f;
  };
  ZombieEffects(Object& object, const Habits& habits);

  /// Starts the prints, and lays one if the colour is a team's.
  void GenerateFootSteps(Color color);
  void GenerateMudSteps();
  void SpawnLightnings();
  void SpawnSmoke(Team team);

  void ActiveTrail(Color color);
  void DissableTrail();
  virtual void ActiveHalo(Color color);
  void DissableHalo();
  void ActiveEndHalo(Color color);
  void Recolor(Color color);

  // These follow the form that the zombie wears.
  void AssignHalo();
  void AssignFootStepsPosition();

  void OnFrame() override;

  bool footStepsActive = false, mudFootStepsActive = false;
  /// Of the footprints.
  Color zombieColor = colors::white;
  SpriteRenderer& halo;
  TrailRenderer& zombieTrail;

 protected:
  /// Prints that nobody would see can be spared.
  virtual bool IsWatched() const { return true; }

  Zombie& zombieMain;

 private:
  void LayPrint(std::string_view controller, Color color);
  Vec2 FootStepsPosition() const;
  /// Effects grow with the level up to the eighth.
  float SizeOfLevel() const;

  Habits habits;
  Animator& haloAnimator;
  Poll footSteps{1s}, mudSteps{1s};
};

}  // namespace morvane
