#pragma once

#include <vector>

#include "platform/animation/animator.h"
#include "race/lanes.h"
#include "shared/map/map.h"

namespace morvane {

/// How far the opening of a colour's gate reaches into the lanes beside its own.
inline constexpr float leeway = 3;

/// Marks the pen about that spot as the team's.
void CreateStartGate(Scene& scene, Team team, Vec2 spot);

/// A gate across the course at `x`, which lets each colour through in its own lane of that row, and the
/// floors, arrows and boards that announce it.
void CreateCorridor(Scene& scene, float x, int row);

/// The row of stakes that holds everyone in the pens.
class StartBarrier : public Component {
 public:
  explicit StartBarrier(Object& object);

  void Open();

 private:
  std::vector<Collider*> startColliders;
};

}  // namespace morvane
