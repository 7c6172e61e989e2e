#pragma once

#include <array>

#include "platform/animation/animator.h"
#include "shared/teams.h"

// What the course is furnished with. A position is the middle of the prop's base.

namespace morvane {

void CreateRaceBarrel(Scene& scene, Team team, bool mirrored, Vec2 base);
void CreateCoffin(Scene& scene, Vec2 base);
void CreatePumpkin(Scene& scene, Vec2 base);
/// A pole hung with ribbons.
void CreateCinta(Scene& scene, Vec2 base);
/// A carousel.
void CreateTiovivo(Scene& scene, Vec2 base);
void CreateLanternTree(Scene& scene, Vec2 base);
void CreateGhostTree(Scene& scene, Vec2 base);
/// A turntable: its far half throws a racer forwards, and its near half back.
void CreateSpiral(Scene& scene, Vec2 centre);
void CreateTwister(Scene& scene, Vec2 base);

/// Five pairs of tombs, which stand differently in every race.
class Tombs1Control : public Component {
 public:
  explicit Tombs1Control(Object& object);

 private:
  std::array<Vec2, 5> GenerateRandomDesvPositions();
};

/// Slows whoever is in it, and shakes when someone runs in.
class SpiderWeb : public Component {
 public:
  explicit SpiderWeb(Object& object);

  void OnTriggerBegin(Object& other) override;

 private:
  Animator& spiderWebAnimator;
};

}  // namespace morvane
