/*
 * Carries a picture from the sky to a marked spot, whose position is kept by the marker itself, as
 * its owner calls Aim, then Displace until Height says it is down, then Land and ReturnToSky.
 */
#include "mapevents/faller.h"

#include "shared/depth.h"
#include "shared/effects.h"

namespace morvane {

Faller::Faller(Object& object, std::string_view picture, std::string_view marker, Vec2 step)
    : Component(object),
      sprite(AddAnimatedSprite(object, picture, orders::sky)),
      markerSprite(AddAnimatedSprite(scene.Create(object.name + "Marker"), marker, orders::stains)),
      step(step) {
  Hide(markerSprite.object);
  ReturnToSky();
}

void Faller::Aim(Vec2 spot) {
  markerSprite.object.SetPosition(spot);
  // Height reads the marker, which must therefore be placed first. With a step of {0.9, -0.9} and
  // a height of 60, the start is 60 left of the spot.
  object.SetPosition({spot.x + Height() * step.x / step.y, object.Position().y});
  Show(markerSprite.object);
  Show(object);
}

void Faller::Land() {
  object.SetPosition(Spot());
  sprite.sortingOrder = DepthOrder(Spot().y);
  Hide(markerSprite.object);
}

void Faller::ReturnToSky() {
  object.SetPosition({object.Position().x, skyHeight});
  sprite.sortingOrder = orders::sky;
  Hide(object);
}

}  // namespace morvane
