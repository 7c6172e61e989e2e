#pragma once

#include "arena/sp_manager.h"
#include "platform/physics/collider.h"

namespace morvane {

/// The exploding brains that the storm scatters over the graves.
class BrainRain : public Component {
 public:
  /// One brain falls somewhere in each cell of this grid.
  static constexpr int columns = 8, rows = 3;

  BrainRain(Object& object, const SPManager& spManager, const Rect& ground)
      : Component(object), spManager(spManager), ground(ground) {}

  void OnStep() override;

 private:
  void DropBrains();

  const SPManager& spManager;
  Rect ground;
  bool storming = false;
};

/// Makes a brain's picture tell the truth: it can be set off once it has landed, and kills while it bursts.
class BrainFuse : public Component {
 public:
  explicit BrainFuse(Object& object);

  void OnAnimationEvent(std::string_view name) override;

 private:
  Collider &touch, &blast;
};

}  // namespace morvane
