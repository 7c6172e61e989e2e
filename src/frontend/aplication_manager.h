#pragma once

#include <string>

#include "platform/core/component.h"

namespace morvane {

/// Opens the game's pages outside the game.
class AplicationManager : public Component {
 public:
  explicit AplicationManager(Object& object);

  void OpenFaceBook();
  void OpenRateMorvane();

 private:
  std::string faceBookUrl, rateUrl;
};

}  // namespace morvane
