#pragma once

#include "arena/sp_manager.h"
#include "mapevents/faller.h"
#include "shared/map/map.h"

namespace morvane {

/// A burning puddle. It acts as a barrel of its team, and a purple one, which has none, as a jelly.
class FireControl : public Component {
 public:
  FireControl(Object& object, std::optional<Team> team);
  void ActiveEnd();

  const bool purple;
};

/// The rain of thirteen fireballs, in three lanes, each of which leaves a puddle.
class FireballsManager : public Component {
 public:
  FireballsManager(Object& object, SPManager& sPManager, const Map& map);

  void OnStep() override;

 private:
  struct FireBall {
    Faller& faller;
    Vec2 endPos;
    std::optional<Team> team;
    std::optional<int> onlyInLayout;
    bool active = false;
  };
  struct LaneEffect {
    Animator& animator;
    std::string trigger;
  };

  void GenerateRandomFireBalls();
  void TestFireBalls();
  void TestFireBall(FireBall& ball);
  void DissableFireBalls() { sPManager.fireBalls = false; }
  void ActiveFireBallsAgain() { activeBallsOnlyOneTime = false; }

  SPManager& sPManager;
  AudioSource& fireBallSound;
  std::vector<FireBall> fireBalls;
  std::vector<LaneEffect> effects;
  bool activeBallsOnlyOneTime = false;
};

}  // namespace morvane
