#include "shared/hud/hud_core.h"

#include <algorithm>
#include <utility>

namespace morvane {

HudCore::HudCore(Object& object)
    : Component(object),
      uiAnimator(scene.Get<Animator>("Effects")),
      handsCycleAnimator(scene.Get<Animator>("HandsCycle")),
      scoreUI(scene.Get<Text>("ScoreUI")),
      killsImage(scene.Get<Image>("KillsCounter")),
      killsText(scene.Get<Text>("KillsText")),
      cardGottenImage(scene.Get<Image>("CardGottenFace")),
      cardGottenAnimator(scene.Get<Animator>("CardGotten")),
      cardGottenSound(scene.Get<AudioSource>("CardGottenSound")),
      cardGottenSoundOrange(scene.Get<AudioSource>("CardGottenSoundOrange")) {}

void HudCore::UpdateKills(Color color, int kills) {
  killsImage.color = killsText.color = color;
  killsText.text = "X " + std::to_string(kills);
}

void HudCore::ActiveHands(Team team) {
  if (std::exchange(handsTeam, team) == team) return;  // or the hint would spin at every reminder
  // Of two changes within a frame, only the last counts.
  handsCycleAnimator.Rebind();
  handsCycleAnimator.SetTrigger("ActivateHandsCycle" + std::string(Traits(team).name));
}

void HudCore::ActiveDead(Team team) {
  uiAnimator.SetTrigger("Activate" + std::string(Traits(team).name) + "Squeeze");
}

void HudCore::GetCard(int card) {
  constexpr Seconds lockTime = 10s, waitTime = 12s;
  const Seconds now = Now();
  if (now >= cardsLockedUntil) {
    cardsLockedUntil = now + lockTime;
    return ShowCard(card);
  }
  // It waits 12 s, and longer behind the cards already waiting, so that each is seen whole: the cards of one
  // meal, or of a finish and a win, would otherwise cover one another.
  const Seconds due = std::max(now + waitTime, cardsLockedUntil);
  cardsLockedUntil = due + lockTime;
  CallAfter(due - now, &HudCore::ActiveWaitCard, card);
}

void HudCore::ShowCard(int card) {
  const bool orange = (card >= 46 && card <= 54) || card >= 73;
  (orange ? cardGottenSoundOrange : cardGottenSound).Play();
  cardGottenImage.SetSprite("cards/face" + std::to_string(card));
  cardGottenAnimator.Rebind();
  cardGottenAnimator.SetTrigger("ActiveCard");
}

}  // namespace morvane
