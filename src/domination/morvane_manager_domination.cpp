/*
 * Gives the base manager the map's flags with dominationMode cleared, and starts three ambient
 * sounds once the base has started the menu music.
 */
#include "domination/morvane_manager_domination.h"

namespace morvane {
namespace {

MapFlags AsClassic(MapFlags map) {
  map.dominationMode = false;
  return map;
}

}  // namespace

MorvaneManagerDomination::MorvaneManagerDomination(Object& object, const MapFlags& map)
    : MorvaneManager(object, AsClassic(map)) {}

void MorvaneManagerDomination::PlayMusicMenu() {
  MorvaneManager::PlayMusicMenu();
  for (AudioSource* sound : {&sounds.ambientMenu1, &sounds.ambientMenu2, &sounds.ambientGame3}) sound->Play();
}

}  // namespace morvane
