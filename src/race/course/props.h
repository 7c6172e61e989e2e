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
  /// Where a pair stands in its group before its shift, and the way that the shift moves it.
  struct Pair {
    Vec2 at, along;
  };
  /// How far a pair may shift either way.
  static constexpr float shift = 15;
  // A racer that keeps to the middle of a lane meets none of them, however they shift: met just off its
  // middle, a round solid can hold a racer that steers back to its line. The two pairs that shift up and down
  // share the room between the middle and the bottom lane, the only room deep enough. No two pairs can meet
  // in a notch.
  static constexpr std::array<Pair, 5> pairs{{
      {{2, 34}, {1, 0}},
      {{-18, -9}, {0, 1}},
      {{12, -9}, {0, 1}},
      {{10, 22}, {1, 0}},
      {{-8, -39}, {1, 0}},
  }};
  /// The two tombs of a pair.
  static constexpr std::array<Vec2, 2> sides{{{-3.2f, 0}, {3.2f, -1}}};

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
