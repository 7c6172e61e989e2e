/*
 * Reads the addresses of the social and rating pages from a data file once, at construction, and
 * has the device open one on request.
 */
#include "frontend/aplication_manager.h"

#include "platform/core/data_file.h"
#include "platform/game.h"

namespace morvane {

AplicationManager::AplicationManager(Object& object) : Component(object) {
  const Data links = Data::Load(game.assets / "text/links.toml");
  faceBookUrl = links["social"].Text();
  rateUrl = links["rate"].Text();
}

void AplicationManager::OpenFaceBook() { game.device.openLink(faceBookUrl); }

void AplicationManager::OpenRateMorvane() { game.device.openLink(rateUrl); }

}  // namespace morvane
