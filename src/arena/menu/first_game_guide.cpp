#include "arena/menu/first_game_guide.h"

#include "shared/store_keys.h"
#include "shared/widgets.h"

namespace morvane {
namespace {

constexpr Seconds badgeDelay = 8s, badgeTime = 8s;
/// One round of the tips' animation. Then they close by themselves and the first game counts as played, or a
/// player who never taps them away would keep the first game's long grace in every match.
constexpr Seconds tipsTime = 21s;

void Present(Object& shown) {
  Show(shown);
  shown.Get<Animator>().Rebind();
}

}  // namespace

FirstGameGuide::FirstGameGuide(Object& object, const MapFlags& map)
    : Component(object), map(map), tuto2(scene.Get("Tuto2")) {}

void FirstGameGuide::LoadFirstTime() {
  const int savedFirstTime = game.store.Get(keys::savedFirstTime);
  if (savedFirstTime != 0 && savedFirstTime != 1) return;
  firstTime = savedFirstTime == 0;
  firstTime ? ActiveTuto2() : DissbleTutoFirstTime();

  for (const Badge& badge : {Badge{&MapFlags::rocksMap, "NewDinoImage", keys::killNewDino},
                             Badge{&MapFlags::templesMap, "KillShamanNew", keys::killNewShaman}}) {
    if (!(map.*badge.map) || game.store.Get(badge.seen) != 0) continue;
    firstTime ? CallAfter(badgeDelay, &FirstGameGuide::ActiveBadge, badge) : ActiveBadge(badge);
  }
}

void FirstGameGuide::SaveFirstTime() {
  game.store.Set(keys::savedFirstTime, 1);
  firstTime = true;
}

void FirstGameGuide::ActiveTuto2() {
  // The laboratory shows no tips, but its first game is a game played all the same.
  CallAfter(tipsTime, &FirstGameGuide::DissableTuto2);
  if (!map.dominationMode && tuto2) Present(*tuto2);
}

void FirstGameGuide::DissableTuto2() {
  SaveFirstTime();
  if (tuto2) tuto2->Destroy();
}

void FirstGameGuide::DissbleTutoFirstTime() {
  if (tuto2) Hide(*tuto2);
}

void FirstGameGuide::NextImageTutoFirstTime() {
  DissbleTutoFirstTime();
  SaveFirstTime();
}

void FirstGameGuide::ActiveBadge(Badge badge) {
  Present(scene.Get(badge.name));
  game.store.Set(badge.seen, 1);
  CallAfter(badgeTime, &FirstGameGuide::DissableBadge, badge);
}

void FirstGameGuide::DissableBadge(Badge badge) { Hide(scene.Get(badge.name)); }

}  // namespace morvane
