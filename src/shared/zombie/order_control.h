#pragma once

#include "shared/zombie/zombie.h"

namespace morvane {

/// Sorts a zombie among everything else that stands, by the height of its ground point, and places its ring.
class OrderControlCore : public Component {
 public:
  OrderControlCore(Object& object, Seconds orderTime);

  void AssignGround(const Form& form);
  void PositionToInt();
  void CheckOrderPosition();
  Vec2 GroundPosition() const { return object.Position() + groundPosition; }

  void OnFrame() override;

  int sortingOrderAsigned = 0;
  /// The yeti form keeps the ground point and the ring's size of the level before it.
  bool yeti = false;

 private:
  Poll orderPoll;
  Zombie& zombieMain;
  Vec2 groundPosition = Form{}.groundPos;
};

}  // namespace morvane
