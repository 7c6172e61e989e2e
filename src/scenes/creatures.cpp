#include "scenes/creatures.h"

namespace morvane {

void AddCreatures(Scene& /*scene*/, const Map& /*map*/, SPManager& /*manager*/) {}

}  // namespace morvane
