#include "race/course/prop_order.h"

#include "shared/depth.h"

namespace morvane {

PropOrder::PropOrder(Object& object, std::vector<Part> parts, Seconds delay)
    : Component(object), parts(std::move(parts)), delay(delay) {
  for (const Part& part : this->parts) part.image->sortingOrder = part.above;
  AsignOrders();
}

// The anchor lies as far above the base as the props' offset is from the racers', so both sort by their feet.
void PropOrder::PositionToInt() {
  constexpr float anchorHeight = 6;
  const int order = DepthOrder(object.Position().y + anchorHeight, -48);
  for (const Part& part : parts) part.image->sortingOrder = order + part.above;
}

}  // namespace morvane
