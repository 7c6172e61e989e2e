#pragma once

#include "arena/sp_manager.h"
#include "mapevents/faller.h"
#include "shared/map/map.h"

namespace morvane {

/// Kills whoever stands on its target, or runs onto it while it burns.
class ExplossionObject : public Component {
 public:
  /// How far below its target it stands.
  static constexpr Vec2 drop{0, 5};

  explicit ExplossionObject(Object& object);
};

/// A siren, and then six bombs onto marked targets.
class BombsManager : public Component {
 public:
  BombsManager(Object& object, const SPManager& spManager, const Map& map);

  void OnStep() override;

 private:
  struct Bomb {
    Faller& faller;
    bool end = false;
  };

  void GenerateRandomDisplace();
  void BombsDisplace();
  void TestEndDisplace(Bomb& bomb);
  void ResetBombs();
  void ActiveBombsAgain();
  void DissableExplossions();

  const SPManager& spManager;
  AudioSource& explossionSound;
  DropLayouts endPositions;
  std::vector<Bomb> bombs;
  bool activeBombsOnlyOneTime = false, bombsActivated = false;
};

}  // namespace morvane
