#pragma once

#include <optional>

#include "shared/zombie/zombie.h"

namespace morvane {

/// Eight seconds of a lighter body, which the same force moves faster. Each start replaces the last.
class Turbo : public Component {
 public:
  Turbo(Object& object, Zombie& zombie) : Component(object), zombie(zombie) {}

  virtual void ActiveZombieTurbo();
  virtual void DissableZombieTurbo();

  /// The team of that barrel, unless it is no barrel or its colour's turbo still runs.
  std::optional<Team> OfferedBy(const Object& barrel) const;
  /// Changes the team, and starts the footprints and a turbo.
  virtual void TakeBarrel(Team team);
  void DissablingFootSteps();

  bool turboOnlyOneTime = false;

 protected:
  static constexpr Seconds turboTime = 8s;
  /// Lightens the body, shows it, and requests the end.
  void Engage();
  void Disengage();
  /// Takes the barrel's team, and keeps its turbo from taking another barrel of the same.
  void Join(Team team);
  void StartFootSteps(Team team);

  Zombie& zombie;
  std::optional<Team> changeActivated;
};

}  // namespace morvane
