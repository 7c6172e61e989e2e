#include "scenes/creatures.h"

#include "scenes/beasts.h"

namespace morvane {

void AddCreatures(Scene& scene, const Map& map, SPManager& manager) { AddBeasts(scene, map, manager); }

}  // namespace morvane
