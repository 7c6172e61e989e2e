#pragma once

#include <array>
#include <vector>

#include "arena/hud/minimap.h"
#include "arena/map_hooks.h"
#include "arena/sp_manager.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/physics/collider.h"

namespace morvane {

struct PirateShip {
  /// How far a ship sails in one step, in and out, and how far its icon does on the minimap.
  static constexpr float stepIn = 0.4f, stepOut = 0.3f, iconStep = 0.3f;

  /// Where on the x axis it waits, and where it anchors.
  struct Course {
    float start, end;
  };
  struct Gun {
    Object& cannonBallPos;
    Animator& smokeAnimator;
    /// Which way its ball drifts: 1 is right and -1 left.
    float side;
  };

  /// 1 if it sails right, and -1 if left.
  float Heading() const { return course.end > course.start ? 1 : -1; }
  /// How far `x` lies beyond `marker`, the way it sails.
  float Beyond(float x, float marker) const { return (x - marker) * Heading(); }

  Object& object;
  Course course;
  std::array<Gun, 2> guns;
  /// The cannon on the pier, shown while the ship lies at anchor and blinking while its wick burns.
  SpriteRenderer& cannonsImage;
  /// The gunner's post on the pier. Its object shows where to stand.
  Collider& cannonsCollider;
  /// The hull, solid while the ship lies at anchor, and the zone that turns rivals away from the pier.
  Collider &shipCollider, &shipAICollider;
  /// Marks the ground that the balls will roll over.
  Object& warning;
  /// The ship's icon on the minimap, which sails its own course there and stands at `shipMapPos`.
  MiniMapObjectSP& shipMap;
  Course mapCourse;
  Vec2 shipMapPos;

  /// Sailing in, sailing out, and its wick burning.
  bool shipActive = false, shipResetActive = false, shotActive = false;
  /// The warning stays up after a broadside until its balls are across.
  Seconds warnUntil{};
};

/// Sends two of the four ships to their piers, where whoever stands at a cannon fires a broadside.
class PiratesEventControl : public ShipCannons {
 public:
  /// Ships 1 and 2 share a lane, as do 3 and 4.
  PiratesEventControl(Object& object, const SPManager& spManager, std::vector<PirateShip> ships);

  void OnStep() override;
  void OnFrame() override;

  void StartShipShot(int ship) override;
  void StopShipShot(int ship) override;
  void TestShooterPlayer(Gunner& player) override { shooter = &player; }
  void TestShooterBot(Gunner& bot) override { shooter = &bot; }

  const PirateShip& Ship(int number) const { return ships.at(number - 1); }

 private:
  void ActivePirateEvent();
  void DisplaceShip(std::size_t index);
  void ActiveAIShipCollider(PirateShip& ship);
  void DisplaceShipReset(std::size_t index);
  void Blink(std::size_t index);
  void ShotShip(PirateShip& ship);
  void ReadyPiratesEventAgain() { piratesEventOnlyOneTime = false; }
  void WickCannonsAgain() { wickCannonsOnlyOneTime = false; }

  const SPManager& spManager;
  AudioSource &piratesEventSound, &cannonsSound, &wickCannonsSound;
  std::vector<PirateShip> ships;
  Poll comunication{0.1s};
  bool piratesEventOnlyOneTime = false, wickCannonsOnlyOneTime = false;

  // All four cannons share these.
  Gunner* shooter = nullptr;
  Poll shotComunication{0.5s};
  int cannonsCounter = 0;
};

}  // namespace morvane
