/*
 * Starts and ends the passing states of the classic maps. CatchFrom turns a touched object into a
 * state, unless that state's flag shows it already running. Poison and the yeti form end by a
 * timer set at their start, and the end clears the flag so the state can begin again. The owner is
 * told of both changes, while looks and layers are set directly on the zombie.
 */
#include "arena/classic_states.h"

#include "arena/short_lived.h"
#include "platform/game.h"
#include "shared/effects.h"
#include "shared/zombie/order_control.h"

namespace morvane {

ClassicStates::ClassicStates(Object& object, ArenaZombie& owner, Turbo& turbo, Seconds frostTime,
                             Seconds poisonTime)
    : SpecialStates(object, owner, turbo, frostTime), owner(owner), poisonTime(poisonTime) {}

bool ClassicStates::CatchFrom(const Object& other) {
  if (other.tag == Tag::Twister && !frostOnlyOneTime) {
    ActiveFrost();
  } else if (other.tag == Tag::Jelly && !purpleOnlyOneTime) {
    ChangeToPurple();
  } else if (other.tag == Tag::Dart && !poisonOnlyOneTime) {
    poisonOnlyOneTime = true;
    StartPoison();
  } else {
    return false;
  }
  return true;
}

// Starts the state on the first call with `yeti` set; the flag then keeps later frames from
// stacking puffs and eight-second timers.
void ClassicStates::ActiveYeti() {
  if (!yeti) return;
  if (!yetiOnlyOneTime) {
    yetiOnlyOneTime = zombie.order->yeti = true;
    GenerateYetiEffect();
    zombie.RememberTeam();
    CallAfter(8s, &ClassicStates::DissableYeti);
    owner.OnYetiChanged(true);
  }
  // Worn anew in each frame, so a level gained meanwhile, which puts on the level's own form, does
  // not end the yeti look.
  zombie.figure.Wear(YetiForm(owner.LevelForm(), zombie.isPlayer));
  zombie.figure.zombieAnim.color = colors::white;
  object.layer = Layer::Super;
}

void ClassicStates::DissableYeti() {
  yeti = yetiOnlyOneTime = zombie.order->yeti = false;
  GenerateYetiEffect();
  zombie.figure.Wear(owner.LevelForm());
  owner.IsPurple() ? ShowZombieColor() : ReturnToTeam();
  owner.OnYetiChanged(false);
}

void ClassicStates::GenerateYetiEffect() {
  if (zombie.death) return;
  Object& puff = scene.Create("YetiEffect", object.Position());
  puff.Add<YetiEffect>();
  AddAnimatedSprite(puff, "yetiPuff", zombie.order->sortingOrderAsigned + 5);
}

void ClassicStates::StartPoison() {
  if (zombie.death) return;
  zombie.RememberTeam();
  object.layer = Layer::Poisoned;
  zombie.figure.zombieAnim.color = colors::poisonColor;
  SpawnPoison();
  CallAfter(poisonTime, &ClassicStates::ReadyPoisonAgain);
  owner.OnPoisonChanged(true);
}

void ClassicStates::ReadyPoisonAgain() {
  poisonOnlyOneTime = false;
  ShowZombieColor();
  owner.OnPoisonChanged(false);
}

void ClassicStates::SpawnPoison() {
  // One size for each level: level 7 takes the seventh, 10, and its cloud hangs 5 units higher
  // than those of levels 1 to 6.
  constexpr std::array<float, topLevel> sizes{2.5f, 3.5f, 4, 6, 8, 9, 10, 11, 12, 13, 13.5f, 14, 14};
  const float size = sizes[zombie.zombieLevel - 1];
  Object& cloud = object.AddChild("Poison", {0, zombie.zombieLevel >= 7 ? 5.0f : 0.0f});
  cloud.scale = {size, size};
  cloud.Add<PoisonControl>(zombie);
  AddAnimatedSprite(cloud, "poisonCloud", zombie.order->sortingOrderAsigned + 30);
}

bool ClassicStates::GenerateRandomStormColor() {
  const auto team = TeamOf(zombie.zombieColor);
  if (team) zombie.ChangeColorTo(AnotherTeam(*team, game.random));
  return team.has_value();
}

}  // namespace morvane
