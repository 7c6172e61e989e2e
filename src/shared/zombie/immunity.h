#pragma once

#include "shared/zombie/zombie.h"

namespace morvane {

/// A blinking spell in which a zombie touches nothing, and nothing touches it.
class Immunity : public Component {
 public:
  Immunity(Object& object, Zombie& zombie) : Component(object), zombie(zombie) {}

  void ActiveSpawnInmunity() { Begin(5.25s); }
  void Begin(Seconds time);
  void DissableSpawnInmunity();
  /// Blinks, if it is immune and the time has come.
  void TestInmunityRenderer();

  bool inmune = false;

 private:
  void Paint(bool pale);

  Zombie& zombie;
  Poll blink{0.25s, 0s};
  bool animInmunity = false;
};

}  // namespace morvane
