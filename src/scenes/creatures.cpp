/*
 * Runs the two creature builders in turn, beasts and then critters.
 */
#include "scenes/creatures.h"

#include "scenes/beasts.h"
#include "scenes/critters.h"

namespace morvane {

void AddCreatures(Scene& scene, const Map& map, SPManager& manager) {
  AddBeasts(scene, map, manager);
  AddCritters(scene, manager);
}

}  // namespace morvane
