#pragma once

#include "platform/drawing/renderer.h"

namespace morvane {

/// The scene's view of the world. It glides after what it follows, or else after its own object.
class FollowCamera : public Component {
 public:
  FollowCamera(Object& object, float orthographicSize);

  Vec2 Centre() const { return now.centre; }
  /// Called by the scene after each physics step.
  void Follow();
  View ViewAt(float between, Vec2 screenSize) const;

  Handle<Object> follow;
  /// Half the height of the view, in world units, on a screen of 4:3 or wider.
  float orthographicSize;
  Color background = colors::ink;

 private:
  struct Lens {
    Vec2 centre;
    float size;
  };
  Lens before, now;
};

}  // namespace morvane
