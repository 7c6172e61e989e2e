#pragma once

#include <functional>
#include <string>

#include "shared/widgets.h"

namespace morvane {

/// Where a place in the arena lies on the minimap, from the panel's centre.
Vec2 MinimapSpot(Vec2 place);

/// A marker on the panel "MiniMap".
class MiniMapObjectSP : public Component {
 public:
  using Component::Component;
  /// From the panel's centre.
  void UpdateMinimapPosition(Vec2 positionMiniMap) { object.Get<RectTransform>().position = positionMiniMap; }
};

/// Keeps a marker on the minimap for its object, for the rest of the match.
class MinimapMarker : public Component {
 public:
  /// The marker is `size` canvas units across, and hidden while `isGone` says so.
  MinimapMarker(Object& object, std::string icon, float size, std::function<bool()> isGone);

  void OnStart() override { InitializeMiniMap(); }
  void OnFrame() override;

  void InitializeMiniMap();
  virtual void CalculateMiniMap();

 protected:
  Handle<Image> marker;

 private:
  std::string icon;
  float size;
  std::function<bool()> isGone;
  Poll update{0.1s};
};

/// A rival's marker.
class MinimapManagerAISP : public MinimapMarker {
 public:
  explicit MinimapManagerAISP(Object& object);
};

/// The player's marker: the chosen character's head in the player's colour, over all others.
class MinimapManagerSP : public MinimapMarker {
 public:
  explicit MinimapManagerSP(Object& object);
  void CalculateMiniMap() override;
};

}  // namespace morvane
