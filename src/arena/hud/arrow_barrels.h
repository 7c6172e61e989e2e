#pragma once

#include "platform/core/object.h"

namespace morvane {

/// The first game's arrow, which points out the nearest barrel until a minute has passed.
class ArrowBarrels : public Component {
 public:
  using Component::Component;

  void OnStart() override { object.DestroyAfter(60s); }
  void OnFrame() override;
};

}  // namespace morvane
