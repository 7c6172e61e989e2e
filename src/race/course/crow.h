#pragma once

#include "platform/audio/audio_source.h"
#include "shared/bird.h"

namespace morvane {

using CrowController = Mover;

/// Paces to and fro in a rhythm of its own, until a racer catches it. It lives only once.
class Crow : public Bird {
 public:
  explicit Crow(Object& object);

  void MoveLeft();
  void MoveRight();
  void SeagullDie() override;

  void OnStart() override;

 private:
  void OnObstacle() override {}

  AudioSource& caw;
  /// The lengths of the legs to the right and to the left.
  Seconds randomCrow1{}, randomCrow2{};
};

}  // namespace morvane
