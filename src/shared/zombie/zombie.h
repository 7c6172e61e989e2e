#pragma once

#include <string>

#include "platform/physics/rigid_body.h"
#include "shared/teams.h"
#include "shared/wander.h"
#include "shared/zombie/figure.h"

namespace morvane {

class OrderControlCore;
class ZombieEffects;

/// What every zombie is, in any mode, whoever steers it. It comes first on its object; the template then adds
/// a Mover, a ZombieEffects and an OrderControlCore, which it links to when it starts.
class Zombie : public Component {
 public:
  struct Build {
    bool isPlayer;
    float defaultMass, drag;
    bool withRing = isPlayer;
  };
  Zombie(Object& object, const Build& build);

  void OnStart() override;

  /// Joins the team, in colour and in layer, whatever state it is in.
  virtual void ChangeColorTo(Team team);
  void GenerateRandomColor();
  /// Sets the layer from the colour; a colour of no team leaves it.
  void CheckZombieColor();
  /// Only paints the body and the name, in the team of that name.
  void UpdateZombieColor(std::string_view color);
  void UpdateZombieName(std::string name);
  /// Notes the team to come back to after a special state.
  void RememberTeam();

  /// Takes on a form: look, colliders, force and effects.
  void Wear(const Form& form);
  /// Faces the way it moves.
  void UpdateFacing();
  /// Samples the velocity, which sets the pace of the walk.
  void UpdateAnimator();
  /// The dead stay still, whatever falls due meanwhile.
  void SetMoving(bool moving) { mover->enabled = moving && !death; }

  virtual void OnPurpleEnded() {}
  // For a player's sounds and display.
  virtual void OnTurboStarted() {}
  virtual void OnFrostChanged(bool /*frozen*/) {}

  const bool isPlayer;
  const float defaultMass;
  RigidBody& body;
  Figure& figure;
  Mover* mover = nullptr;
  ZombieEffects* effects = nullptr;
  OrderControlCore* order = nullptr;

  std::string zombieName;
  int zombieLevel = 1, kills = 0, zombieScore = 0;
  /// It has been caught, and dies in its next frame.
  bool eated = false;
  bool death = false;
  Handle<Object> otherEater;
  Color zombieColor = colors::white;
  /// Only ever a team's.
  Color lastColor = colors::red;
  bool facingRight = false;
  Vec2 absVel;

 protected:
  /// Stops it, and takes it out of sight and touch.
  void Fall();
  void Rise();
};

}  // namespace morvane
