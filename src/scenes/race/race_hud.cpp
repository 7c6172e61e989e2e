/*
 * Builds the HUD of a race under one hidden group and returns its joystick. The order of the calls
 * matters for layering: the end screen comes after the progress bar, counters and countdowns,
 * which it covers, and before the ranking and the time, which remain visible. Countdowns and end
 * screen are also hidden on their own, so showing the group does not reveal them.
 */
#include "scenes/race/race_widgets.h"
#include "shared/hud/hud_widgets.h"

namespace morvane {
namespace {

void AddProgress(Object& hud, Band progress) {
  AddImage(hud, "RaceProgressFrame", "race/progressFrame", Placement::At(anchor::top, {0, -42}, {528, 92}));
  // The flag below is a child of the bar, so it stays at the right end, where progress.to is
  // reached, whatever the range is.
  Object& bar = AddBar(hud, "RaceProgresUI", "RaceFill", Placement::At(anchor::top, {0, -42}, {400, 36}),
                       progress.from, progress.to)
                    .object;
  AddImage(bar, "RaceFlag", "race/flagIcon", Placement::At(anchor::right, {26, 6}, {64, 64}));
}

void AddCountdowns(Object& hud) {
  Text& start = AddText(hud, "raceStartCount", "", Placement::Centred({0, 150}, {400, 190}),
                        {.size = 150, .color = colors::gold, .face = Typeface::Title});
  start.object.Add<Animator>("popIn");
  Hide(start.object);

  // The heading and the number share a group, so that one call shows or hides both.
  Object& end = AddGroup(hud, "endCountdown", Placement::At(anchor::top, {0, -160}, {400, 100}));
  AddText(end, "endRaceCounterText", "THE RACE ENDS IN", Placement::Centred({0, 28}, {400, 36}),
          {.size = 28});
  AddText(end, "endRaceCounter", "", Placement::Centred({0, -22}, {200, 72}),
          {.size = 60, .color = colors::gold, .face = Typeface::Title});
  Hide(end);
}

void AddPodium(Object& screen) {
  Object& podium = AddImage(screen, "podium", "race/podium", Placement::Centred({}, {720, 720})).object;
  // Listed by place: the winner in the middle, the second to the left and the third to the right,
  // each step lower than the one before.
  constexpr std::array<Vec2, RankingRace::podiumPlaces> steps{{{0, -96}, {-230, -146}, {230, -176}}};
  for (int place = 1; const Vec2 step : steps) {
    const std::string number = std::to_string(place);
    // The place is advanced only here, after its number has been turned into text. The heights
    // come out as 250, 210 and 170. A figure is centred half its height above its step, so its
    // feet stand on it: the winner's centre is at -96 + 125 = 29.
    const float height = 290 - 40 * static_cast<float>(place++);
    AddAnimation(podium, "endPodium" + number, "characters/spookid", "breathe",
                 Placement::Centred(step + Vec2{0, height / 2}, {230, height}));
    AddText(podium, "podiumName" + number, "", Placement::Centred(step + Vec2{0, height + 20}, {220, 42}),
            {.size = 34});
  }
}

void AddEndScreen(Object& hud) {
  Animator& screen =
      AddAnimation(hud, "endRaceImage", "race/backdrop", "fadeIn", Placement::Fill(), Image::Fit::Cover);
  Object& end = screen.object;
  // Switched off apart from the object, as are the fireworks and balloons, so showing the screen
  // is not enough to start these clips.
  screen.enabled = false;
  // The screen fills the HUD, so touches must not reach the controls beneath it.
  end.Get<RectTransform>().blocksPointer = true;
  AddAnimation(end, "fireWorks", "race/fireworks", "raceFireworks", Placement::Centred({}, {1680, 720}))
      .enabled = false;
  AddAnimation(end, "ballons", "race/risingBalloons", "raceBalloonsRise",
               Placement::Centred({0, -340}, {1680, 1400}))
      .enabled = false;
  AddPodium(end);
  Object& banner =
      AddImage(end, "endRaceBanner", "ui/banner", Placement::At(anchor::top, {0, -72}, {480, 104})).object;
  AddText(banner, "endRaceText", "THE WINNERS", {{0, 0.24f}, {1, 0.92f}, {}, {-120, 0}},
          {.size = 42, .face = Typeface::Title});
  Hide(AddTextButton(end, "endButton", "ui/buttonGreen", "MENU",
                     Placement::At(anchor::bottom, {0, 54}, {200, 84}))
           .object);
  Hide(end);
}

}  // namespace

Joystick& AddRaceHud(Object& canvas, Band progress) {
  Object& hud = AddGroup(canvas, "hud");
  Hide(hud);
  AddScreenEffects(hud);
  auto& joystick = AddJoystickWidgets(hud).Add<Joystick>();
  AddProgress(hud, progress);
  AddCounters(hud);
  AddCountdowns(hud);
  AddEndScreen(hud);
  // These stay in sight beside the podium.
  AddRanking(hud);
  AddImage(hud, "timePlate", "hud/timePlate", Placement::At(anchor::topRight, {-108, -282}, {204, 40}));
  AddText(hud, "timeUI", "", Placement::At(anchor::topRight, {-104, -281}, {186, 28}),
          {.size = 24, .align = Align::Left});
  AddCardPopUp(hud);
  return joystick;
}

}  // namespace morvane
