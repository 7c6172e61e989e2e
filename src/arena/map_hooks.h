#pragma once

#include <optional>

#include "platform/core/component.h"
#include "shared/tags.h"

// What the match needs of the map events.

namespace morvane {

class Football : public Component {
 public:
  using Component::Component;

  /// The last zombie to kick it was the player's.
  bool playerKick = false;
  /// Up for a moment after the player's kick has gone into that goal.
  bool goal1 = false, goal2 = false;
};

/// A zombie that can fire the cannons. Zombies last as long as their scene.
class Gunner {
 public:
  virtual ~Gunner() = default;
  /// Credits it with a zombie that its cannon ball has hit.
  virtual void KillBallCannon() = 0;
};

/// The pirate ships, numbered from 1.
class ShipCannons : public Component {
 public:
  using Component::Component;

  virtual void StartShipShot(int ship) = 0;
  virtual void StopShipShot(int ship) = 0;
  /// The next shots are credited to whoever was named last.
  virtual void TestShooterPlayer(Gunner& player) = 0;
  virtual void TestShooterBot(Gunner& bot) = 0;
};

/// The ship whose cannon zone carries this tag.
constexpr std::optional<int> ShipOf(Tag tag) {
  if (tag < Tag::Cannon1 || tag > Tag::Cannon4) return std::nullopt;
  return static_cast<int>(tag) - static_cast<int>(Tag::Cannon1) + 1;
}

}  // namespace morvane
