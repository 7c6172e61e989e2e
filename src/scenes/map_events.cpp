#include "scenes/map_events.h"

namespace morvane {

void AddMapEvents(Scene& /*scene*/, const Map& /*map*/, SPManager& /*manager*/) {}

}  // namespace morvane
