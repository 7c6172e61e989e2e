/*
 * Builds the named widgets of the player's display under a parent that the caller supplies.
 * HudCore looks up the ones it drives by name in its constructor and keeps references to them, so
 * they must be made first, and a name changed here must change there too.
 */
#include "shared/hud/hud_widgets.h"

namespace morvane {

void AddScreenEffects(Object& parent) {
  AddImage(parent, "vignette", "hud/vignette", Placement::Fill(), Image::Fit::Stretch);
  AddAnimation(parent, "Effects", {}, "screenEffects", Placement::Fill(), Image::Fit::Stretch);
}

void AddCounters(Object& parent) {
  AddText(parent, "ScoreUI", "SCORE: 0", Placement::At(anchor::top, {0, -92}, {360, 36}), {.size = 30});

  // Anchored to the right edge of the options button, whose width is a share of the screen, so
  // that the counter moves along with that edge when the window widens.
  Object& kills =
      AddGroup(parent, "kills", Placement::At({optionsCorner.anchorMax.x, 1}, {66, -55}, {120, 50}));
  AddImage(kills, "KillsCounter", "ui/iconSkull", Placement::At(anchor::left, {24, 0}, {48, 48}));
  AddText(kills, "KillsText", "X 0", Placement::At(anchor::left, {86, 0}, {70, 40}),
          {.size = 32, .align = Align::Left});

  AddAnimation(parent, "HandsCycle", {}, "handsCycle",
               Placement::At(anchor::topLeft, {108, -204}, {200, 200}));
}

void AddRanking(Object& hud) {
  Object& board = AddImage(hud, "rankingBoard", "hud/rankingBoard",
                           Placement::At(anchor::topRight, {-108, -136}, {204, 260}))
                      .object;
  for (int row = 1; row <= 10; ++row) {
    // Rows lie 21.2 units apart, from -51.2 for row 1 to -242 for row 10, which keeps them on a
    // board 260 high.
    const float y = -30 - 21.2f * static_cast<float>(row);
    AddText(board, "ranking" + std::to_string(row), "", Placement::At(anchor::top, {0, y}, {172, 24}),
            {.size = 20, .align = Align::Left});
  }
}

void AddCardPopUp(Object& parent) {
  Object& popUp = AddGroup(parent, "CardGotten", Placement::At(anchor::right, {-116, -84}, {150, 210}));
  popUp.Add<Animator>("cardGotten");
  AddAnimation(popUp, "CardEffect", "menu/rays", "raysTurn", Placement::Centred({}, {330, 330}));
  AddImage(popUp, "CardGottenFace", "cards/back", Placement::Fill());
  AddText(popUp, "CardGottenText", "NEW CARD!", Placement::At(anchor::top, {0, 22}, {200, 40}),
          {.size = 28, .color = colors::gold, .face = Typeface::Title});
  // HudCore binds both sources and plays one or the other by the card's number.
  AddSound(parent.scene, "CardGottenSound");
  AddSound(parent.scene, "CardGottenSoundOrange");
}

}  // namespace morvane
