#pragma once

#include <array>
#include <span>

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
  /// The way that each pair's shift moves it.
  static constexpr std::array<Vec2, 5> shiftAlong{{{1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 0}}};
  /// How far a pair may shift either way.
  static constexpr float shift = 15;
  /// The two tombs of a pair.
  static constexpr std::array<Vec2, 2> sides{{{-3.2f, 0}, {3.2f, -1}}};

  /// The pairs stand that far from the object before their shifts.
  Tombs1Control(Object& object, std::span<const Vec2> pairs);

 private:
  std::array<Vec2, 5> GenerateRandomDesvPositions(std::span<const Vec2> pairs);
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
