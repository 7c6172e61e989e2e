/*
 * Answers a storm with a siren, a wait of 6 seconds and a set of bombs dropped on one randomly
 * chosen layout of targets. Each step moves the active bombs, sets off an explosion for each one
 * that reaches the ground, and resets the set once all have landed. The bombs are made once and
 * used again, while each explosion is a new object that destroys itself.
 */
#include "mapevents/bombs.h"

#include "mapevents/ground_area.h"
#include "platform/game.h"
#include "shared/depth.h"
#include "shared/effects.h"

namespace morvane {

ExplossionObject::ExplossionObject(Object& object) : Component(object) {
  object.tag = Tag::Explossion;
  // Two crossed boxes fill the target's oval.
  for (Shape area : {GroundArea({24, 10}), GroundArea({14, 16})}) {
    // The object stands `drop` below its target, so its areas are moved back up onto it.
    area.offset += drop;
    object.Add<Collider>(kinds::touchable, area);
  }
  AddAnimatedSprite(object, "explosion", DepthOrder((object.Position() + drop).y));
  object.DestroyAfter(2.2s);
}

BombsManager::BombsManager(Object& object, const SPManager& spManager, const Map& map)
    : Component(object),
      spManager(spManager),
      explossionSound(object.Add<AudioSource>("BombSiren")),
      endPositions(map.Spots("bombTargets", DropLayouts::spotCount)) {
  while (bombs.size() < DropLayouts::fallers) {
    auto& faller = scene.Create("Bomb").Add<Faller>("bomb", "bombTarget", Vec2{0, -0.9f});
    faller.markerSprite.object.Add<AudioSource>("BombExplosion").range = 260;
    bombs.push_back({faller});
  }
}

void BombsManager::OnStep() {
  if (spManager.stormIsActive && !activeBombsOnlyOneTime) {
    // Stays set until ActiveBombsAgain, so the siren does not start again at each step of the same
    // storm.
    activeBombsOnlyOneTime = true;
    explossionSound.Play();
    CallAfter(6s, &BombsManager::GenerateRandomDisplace);
  }
  if (bombsActivated) BombsDisplace();
  if (std::ranges::all_of(bombs, &Bomb::end)) ResetBombs();
}

void BombsManager::GenerateRandomDisplace() {
  bombsActivated = true;
  // Drawn once for the whole set, so that the bombs' targets belong to the same layout.
  const int randomDisplace = game.random.Range(0, 2);
  for (std::size_t i = 0; i < bombs.size(); ++i) bombs[i].faller.Aim(endPositions.SpotOf(i, randomDisplace));
}

void BombsManager::BombsDisplace() {
  for (Bomb& bomb : bombs) {
    bomb.faller.Displace();
    TestEndDisplace(bomb);
  }
}

void BombsManager::TestEndDisplace(Bomb& bomb) {
  // Without the test of `end`, a landed bomb would explode again at each step while the others
  // still fall.
  if (bomb.end || bomb.faller.Height() > 0) return;
  bomb.end = true;
  bomb.faller.Land();
  Hide(bomb.faller.object);
  // The sound sits on the marker's object, not on the faller that was just hidden.
  bomb.faller.markerSprite.object.Get<AudioSource>().Play();
  scene.Create("Explossion", bomb.faller.Spot() - ExplossionObject::drop).Add<ExplossionObject>();
}

void BombsManager::ResetBombs() {
  bombsActivated = false;
  for (Bomb& bomb : bombs) {
    bomb.end = false;
    bomb.faller.ReturnToSky();
  }
  CallAfter(6.5s, &BombsManager::ActiveBombsAgain);
}

void BombsManager::ActiveBombsAgain() {
  activeBombsOnlyOneTime = false;
  DissableExplossions();
}

void BombsManager::DissableExplossions() {
  for (Bomb& bomb : bombs) Hide(bomb.faller.markerSprite.object);
}

}  // namespace morvane
