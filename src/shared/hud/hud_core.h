#pragma once

#include "shared/teams.h"
#include "shared/widgets.h"

namespace morvane {

/// What the player's display does in every mode: score, kills, screen effects, the colour-cycle hint and the
/// card pop-ups, which take turns. It drives the widgets of hud_widgets.h.
class HudCore : public Component {
 public:
  explicit HudCore(Object& object);

  void UpdateScoreUI(int score) { scoreUI.text = "SCORE: " + std::to_string(score); }
  void SetScoreColor(Color color) { scoreUI.color = color; }
  void UpdateKills(Color color, int kills);
  /// Turns the colour-cycle hint to the player's team.
  void ActiveHands(Team team);

  /// Splatters the screen in the colour that the player died in.
  void ActiveDead(Team team);
  void ActiveLightning() { uiAnimator.SetTrigger("ActivateEvolution"); }
  void ActivateNuclearSmoke() { uiAnimator.SetTrigger("ActivateStorm"); }
  void ActiveDeath() { uiAnimator.SetBool("ActivateDeath", true); }
  void DissableDeath() { uiAnimator.SetBool("ActivateDeath", false); }
  void ActivePoisonSmoke() { uiAnimator.SetBool("PoisonSmoke", true); }
  void DissablePoisonSmoke() { uiAnimator.SetBool("PoisonSmoke", false); }

  /// Pops the card up now, or in its turn if another has just been shown.
  void GetCard(int card);

 private:
  /// Pops the card up at once, in place of any other.
  void ShowCard(int card);
  void ActiveWaitCard(int card) { ShowCard(card); }

  Animator& uiAnimator;
  Animator& handsCycleAnimator;
  std::optional<Team> handsTeam;
  Text& scoreUI;
  Image& killsImage;
  Text& killsText;
  Image& cardGottenImage;
  Animator& cardGottenAnimator;
  AudioSource& cardGottenSound;
  AudioSource& cardGottenSoundOrange;
  /// Cards gotten before then wait their turn behind the one on show and those already waiting.
  Seconds cardsLockedUntil{};
};

}  // namespace morvane
