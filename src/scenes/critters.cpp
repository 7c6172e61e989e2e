#include "scenes/critters.h"

#include "mapevents/compi.h"
#include "mapevents/critters.h"

namespace morvane {
namespace {

template <class Critter>
void AddMany(Scene& scene, const std::string& name, int count) {
  for (int i = 0; i < count; ++i) {
    // So that they do not all bob in step.
    scene.Create(name).Add<Critter>().animator.Skip(i * 0.37s);
  }
}

}  // namespace

void AddCritters(Scene& scene, const MapFlags& flags) {
  if (flags.piratesMap) AddMany<Seagull>(scene, "Seagull", 16);
  if (flags.snowMap) AddMany<SnowMan>(scene, "SnowMan", 8);
  // They are all that the smallest zombie can eat, and forty rivals tread on them too.
  if (flags.dominationMode) AddMany<Rat>(scene, "Rat", 36);
  if (flags.graveyardMap || flags.candyMap) {
    Object& compi = scene.Create("Compi");
    compi.Add<CompiMainAISP>();
    compi.Add<CompiAIManager>();
  }
}

}  // namespace morvane
