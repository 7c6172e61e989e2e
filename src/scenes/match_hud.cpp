/*
 * Builds the widgets of an arena match under one hidden group and returns the joystick made on the
 * way. Panels, badges and prompts that belong to certain moments are hidden one by one as well, so
 * showing the group does not bring them up. Other code finds widgets by name: the button bindings
 * look up "quitTutoButton" and the pirate ships put their icons under "MiniMap", so the HUD has to
 * be built before both.
 */
#include "scenes/match_hud.h"

#include "arena/hud/arrow_barrels.h"
#include "shared/hud/hud_widgets.h"

namespace morvane {
namespace {

void AddLevelBar(Object& hud) {
  // All parts of the bar share one height, 38 below the top edge; only the x and the size vary.
  const auto at = [](float x, Vec2 size) { return Placement::At(anchor::top, {x, -38}, size); };
  AddImage(hud, "LevelFrame", "hud/levelFrame", at(0, {524, 76}));
  AddBar(hud, "LevelUI", "LevelFill", at(0, {384, 32}), 0, 2);
  AddImage(hud, "SliderSkull", "ui/iconSkull", at(0, {34, 34}));
  // The bar is 384 wide and ends 192 from the centre. A head 58 wide at 226.4 reaches in to 197.4,
  // so it clears the bar by 5.4.
  AddImage(hud, "LevelImage1", "heads/spookid", at(-226.4f, {58, 58}));
  AddImage(hud, "LevelImage2", "heads/professor", at(226.4f, {58, 58}));
}

void AddFirstGameGuide(Object& hud) {
  Object& arrow = AddGroup(hud, "ArrowBarrels", Placement::Centred({}, {120, 120}));
  AddAnimation(arrow, "barrelPointer", "hud/barrelPointer", "barrelPointer", Placement::Fill());
  AddImage(arrow, "barrelPointerIcon", "hud/barrelIcon", Placement::Centred({}, {42, 42}));
  arrow.Add<ArrowBarrels>();

  Object& tips =
      AddAnimation(hud, "Tuto2", {}, "firstTips", Placement::At(anchor::bottom, {0, 92}, {400, 170})).object;
  AddIconButton(tips, "quitTutoButton", "ui/roundRed", "ui/iconClose",
                Placement::At(anchor::topRight, {-12, -8}, {66, 66}));
  Hide(tips);

  // The two badges share one place, so they would cover each other if shown together.
  const Placement badge = Placement::At(anchor::top, {0, -170}, {440, 120});
  Hide(AddAnimation(hud, "NewDinoImage", "hud/dinoBadge", "badge", badge).object);
  Hide(AddAnimation(hud, "KillShamanNew", "hud/shamanBadge", "badge", badge).object);
}

void AddDeathPanels(Object& hud) {
  Object& plain = AddTitledPanel(hud, "RespawnPanel", "GAME OVER", Placement::Centred({0, -20}, {450, 330}));
  AddAnimation(plain, "RespawnPicture", "hud/grave", "graveStir", Placement::Centred({0, 4}, {360, 200}));
  AddTextButton(plain, "RespawnButton", "ui/buttonGreen", "RESPAWN",
                Placement::At(anchor::bottom, {0, 8}, {290, 88}));
  Hide(plain);

  Object& offer =
      AddTitledPanel(hud, "RespawnPanelContinue", "RISE AGAIN?", Placement::Centred({0, -10}, {450, 390}));
  AddAnimation(offer, "ContinuePicture", "hud/risingGrave", "graveStir",
               Placement::Centred({0, 40}, {360, 200}));
  AddBar(offer, "NoThanksSlider", "NoThanksFill", Placement::Centred({0, -92}, {360, 30}), 0, 5);
  AddTextButton(offer, "RespawnButtonContinue", "ui/buttonGreen", "CONTINUE",
                Placement::At(anchor::bottom, {0, 18}, {310, 92}));
  // The negative y hangs this button below the panel's bottom edge, clear of CONTINUE above it.
  AddTextButton(offer, "NoThanksButton", "ui/buttonPurple", "No thanks",
                Placement::At(anchor::bottom, {0, -68}, {220, 66}));
  Hide(offer);
}

// The match goes on under it, so it keeps to the edge.
void AddRatePrompt(Object& hud) {
  Object& prompt =
      AddImage(hud, "RateMorvane", "hud/ratePrompt", Placement::At(anchor::bottom, {0, 134}, {400, 200}))
          .object;
  AddTextButton(prompt, "RateYes", "ui/buttonGreen", "RATE IT",
                Placement::At(anchor::bottom, {-90, 8}, {170, 68}));
  AddTextButton(prompt, "RateNo", "ui/buttonPurple", "NO", Placement::At(anchor::bottom, {90, 8}, {170, 68}));
  Hide(prompt);
}

}  // namespace

VirtualJoystick& AddMatchHud(Object& canvas) {
  Object& hud = AddGroup(canvas, "hud");
  Hide(hud);
  AddScreenEffects(hud);
  auto& joystick = AddJoystickWidgets(hud).Add<VirtualJoystick>();
  AddLevelBar(hud);
  AddCounters(hud);
  AddRanking(hud);
  AddImage(hud, "MiniMap", "hud/minimap", Placement::At(anchor::bottomRight, {-134, 60}, {256, 108}));
  // Only the text component is switched off, not its object as Hide does, so it is shown again by
  // setting enabled.
  AddText(hud, "stormCountDownText", "", Placement::At(anchor::top, {0, -152}, {300, 80}),
          {.size = 68, .color = colors::gold})
      .enabled = false;
  AddFirstGameGuide(hud);
  AddCardPopUp(hud);
  AddDeathPanels(hud);
  AddRatePrompt(hud);
  // The caller hands this to the options panel, which therefore has to be built after the HUD.
  return joystick;
}

}  // namespace morvane
