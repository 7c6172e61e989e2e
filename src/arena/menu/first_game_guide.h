#pragma once

#include "arena/map_flags.h"
#include "platform/core/object.h"
#include "platform/store.h"

namespace morvane {

/// What is shown only once: the tips of the first game, and the badges that introduce the dino and the
/// shamans.
class FirstGameGuide : public Component {
 public:
  FirstGameGuide(Object& object, const MapFlags& map);

  /// At Play.
  void LoadFirstTime();
  void SaveFirstTime();
  void ActiveTuto2();
  /// Closes the tips for good.
  void DissableTuto2();
  void DissbleTutoFirstTime();
  void NextImageTutoFirstTime();

  bool firstTime = false;

 private:
  struct Badge {
    bool MapFlags::*map;
    std::string_view name;
    Key<int> seen;
  };
  void ActiveBadge(Badge badge);
  void DissableBadge(Badge badge);

  const MapFlags map;
  Handle<Object> tuto2;
};

}  // namespace morvane
