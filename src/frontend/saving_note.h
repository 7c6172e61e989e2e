#pragma once

#include "platform/core/component.h"

namespace morvane {

/// Tells the player, once in a run and over whatever scene is showing, that progress is not being kept.
class SavingNote : public Component {
 public:
  using Component::Component;

  /// Starts watching the store, unless it is watched already.
  static void Watch(Game& game);

  void OnFrame() override;
};

}  // namespace morvane
