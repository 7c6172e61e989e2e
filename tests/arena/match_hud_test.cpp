/*
 * Plays matches through simulated pointers, keys and waits, and checks what the interface then
 * shows. The tests start a match through the fixture, change the player, the store or the input,
 * and let time pass or call the hud directly. They then read the widgets by name. Many checks come
 * in pairs just before and just after a moment, so a changed delay in the interface breaks them.
 */
#include "arena/interface_fixture.h"
#include "shared/virtual_joystick.h"

namespace morvane {
namespace {

struct MatchHud : testing::Test, MatchInterface {
  Vec2 Stick() {
    return {Get<JoystickCore>("Joystick").Horizontal(), Get<JoystickCore>("Joystick").Vertical()};
  }
  float SkullX() { return Get<RectTransform>("SliderSkull").position.x; }
};

TEST_F(MatchHud, TheStickSteersInEachModeAndLetsGoWhenItShould) {
  struct Case {
    int mode;
    bool shownHeld, shownLifted;
    Vec2 lifted;
  };
  constexpr Vec2 start{150, 575}, right{1, 0};
  // Mode 1 keeps steering right after the finger lifts and shows no stick at all. The others drop
  // to zero, and of them only mode 2 leaves the stick in sight. The unlisted-looking 7 must behave
  // as 3 does.
  for (const Case c :
       {Case{1, false, false, right}, {2, true, true, {}}, {3, true, false, {}}, {7, true, false, {}}}) {
    SCOPED_TRACE(c.mode);
    game.store.Set(keys::savedControlMode, c.mode);
    Play();
    game.input.PointerDown(5, start);
    game.input.PointerMove(5, start + Vec2{300, 0});
    Wait(0.6s);
    EXPECT_EQ(Stick(), right);
    EXPECT_EQ(Shows("Joystick"), c.shownHeld);
    game.input.PointerUp(5, start + Vec2{300, 0});
    EXPECT_EQ(Stick(), c.lifted);
    EXPECT_EQ(Shows("Joystick"), c.shownLifted);

    game.input.PointerDown(5, start);
    // Pointer y grows downwards, so 50 less is a push up and reads as (0, 1).
    game.input.PointerMove(5, start - Vec2{0, 50});
    Tap("optionsButton");
    EXPECT_EQ(Stick(), (Vec2{0, 1}));
    // Opening the options with the finger still down does not let go of the stick; cancelling the
    // pointers does, even in mode 1, where a plain lift would keep the direction.
    game.input.CancelPointers();
    EXPECT_EQ(Stick(), Vec2{});
  }
}

TEST(VirtualJoystickHouse, FloatsUnderTheFingerWhateverModeIsStored) {
  EmptyGame play;
  // With mode 1 stored, the match's own stick would stay hidden and keep its direction. This one
  // must show while held and return to zero, so it cannot be following the stored mode.
  play.game.store.Set(keys::savedControlMode, 1);
  const auto& stick = AddJoystickWidgets(play.scene.Canvas()).Add<VirtualJoystickHouse>();
  play.game.input.PointerDown(0, {900, 200});
  play.game.input.PointerMove(0, {800, 200});
  EXPECT_EQ(std::pair(stick.Horizontal(), stick.object.visible), std::pair(-1.0f, true));
  play.game.input.PointerUp(0, {800, 200});
  EXPECT_EQ(std::pair(stick.Horizontal(), stick.object.visible), std::pair(0.0f, false));
}

TEST_F(MatchHud, TheKeysSteerWithinTheDeadZoneAndASwipeEndsWithItsMode) {
  game.store.Set(keys::savedControlMode, 1);
  Play();
  game.input.axes = {-1, -1};
  game.input.PointerDown(5, {600, 300});
  game.input.PointerUp(5, {601.5f, 295});
  // The numbers fit a tenth of the swipe's travel: 5 up gives 0.5, while 1.5 across gives 0.15,
  // which is under 0.2, so the key's -1 stands on that axis.
  EXPECT_EQ(Stick(), (Vec2{-1, 0.5f}));
  game.input.PointerDown(5, {600, 300});
  game.input.PointerUp(5, {602, 302});
  EXPECT_EQ(Stick(), (Vec2{0.2f, -0.2f})) << "a push of 0.2 already steers";
  // With the keys released, what still steers is the swipe of mode 1, and choosing another control
  // must wipe it.
  game.input.axes = {};
  Tap("optionsButton");
  Tap("OptionsControl3");
  EXPECT_EQ(Stick(), Vec2{});
}

TEST_F(MatchHud, TheLevelBarFollowsTheKills) {
  struct Case {
    int kills;
    float value, skull;
    const char* next;
  };
  Open();
  Tap("boogirlButton");
  Tap("playButton");
  // Up to 26 the bar's value equals the kills, then it lags: 36 kills give 28, and 74 and 75 both
  // give 34. The skull jumps back when the next head changes, as from 175.8 at 1 kill to -66.6 at
  // 2.
  for (const Case c : {Case{0, 0, 0, "professorGirl"},
                       {1, 1, 175.8f, "professorGirl"},
                       {2, 2, -66.6f, "undertakerGirl"},
                       {26, 26, 175.8f, "berserker"},
                       {36, 28, -100, "stonker"},
                       {74, 34, 175.8f, "bulker"},
                       {75, 34, 175.8f, "bulker"}}) {
    SCOPED_TRACE(c.kills);
    player->kills = c.kills;
    hud->ActiveSliderWatchDog();
    EXPECT_EQ(Get<Slider>("LevelUI").Value(), c.value);
    EXPECT_EQ(SkullX(), c.skull);
    EXPECT_TRUE(Pictures("LevelImage2", std::string("heads/") + c.next));
  }
  // Level 13 hides the whole bar, so the reset to level 1 has to bring it back as well as restore
  // the first two heads.
  hud->UpdateLevelUI(13, colors::red);
  EXPECT_FALSE(Shows("LevelUI"));
  hud->SetSliderToLevel1();
  EXPECT_TRUE(Shows("LevelUI") && Pictures("LevelImage1", "heads/booGirl") &&
              Pictures("LevelImage2", "heads/professorGirl"));
}

TEST_F(MatchHud, TheBarFillsGraduallyAndNeverSticksAtItsEnd) {
  Play();
  player->kills = 4;
  player->zombieLevel = 2;
  hud->FillTowards(4);
  hud->StartFilling();
  Wait(2s);
  // Halfway the value depends on the frames, hence the tolerance. The end is compared exactly,
  // because the bar must land on 4 and not stop just short of it.
  EXPECT_NEAR(Get<Slider>("LevelUI").Value(), 1, 0.03);
  Wait(3s);
  EXPECT_EQ(Get<Slider>("LevelUI").Value(), 4);
  hud->SetSkullSliderPositon();
  EXPECT_EQ(SkullX(), 66.6f);
}

TEST_F(MatchHud, AnUnansweredOfferRespawnsAfterTenSeconds) {
  Play();
  // The second round shows that a new offer gets its own full ten seconds and adds exactly one
  // respawn, with nothing left running from the first.
  for (int offer = 0; offer < 2; ++offer) {
    hud->ActivateRespawnBottonContinue();
    Wait(9.9s);
    EXPECT_TRUE(CanTap("RespawnButtonContinue") && CanTap("NoThanksButton"));
    EXPECT_EQ(respawns, offer);
    Wait(0.2s);
    EXPECT_FALSE(CanTap("RespawnButtonContinue"));
    EXPECT_EQ(respawns, offer + 1);
  }
  hud->ActiveRate();
  // The store is marked as soon as the question appears, before any answer is tapped.
  EXPECT_EQ(game.store.Get(keys::rated), 1);
  Tap("RateNo");
  EXPECT_FALSE(CanTap("RateYes"));
}

TEST_F(MatchHud, EachCardGottenIsShownInItsOwnTurn) {
  Play();
  // One meal completes three cards; another card comes while the last of them is on show, and one more
  // once all have been seen.
  struct Moment {
    Seconds at;
    int gotten, shown;
  };
  const Seconds start = game.Now();
  // Cards 1, 41 and 50 all come at 0 s and take over at 0, 12 and 22 s. Card 3 comes at 24 s and
  // has to wait until 36 s, twelve seconds after its own arrival. By 46.1 s the queue has run out,
  // so card 55 shows at once. A zero in the middle column means that no card comes and the picture
  // is merely looked at.
  for (const Moment m : {Moment{0s, 1, 1},
                         {0s, 41, 1},
                         {0s, 50, 1},
                         {11.9s, 0, 1},
                         {12.1s, 0, 41},
                         {21.9s, 0, 41},
                         {22.1s, 0, 50},
                         {24s, 3, 50},
                         {35.9s, 0, 50},
                         {36.1s, 0, 3},
                         {46.1s, 55, 55}}) {
    SCOPED_TRACE(m.at.count());
    // Waiting up to a moment counted from the start keeps small overshoots of the frames from
    // adding up over the rows.
    Wait(start + m.at - game.Now());
    if (m.gotten != 0) hud->GetCard(m.gotten);
    EXPECT_TRUE(Pictures("CardGottenFace", "cards/face" + std::to_string(m.shown)));
    if (m.at == 22.1s) {
      EXPECT_THAT(Sounds(), testing::Contains("CardGottenSoundOrange"));
    }
  }
  // Two runs of cards have a sound of their own.
  for (const auto& [card, orange] :
       {std::pair{45, false}, {46, true}, {54, true}, {55, false}, {72, false}, {73, true}}) {
    // The card before must have had its time, or the new one would queue and its sound would not
    // be heard yet.
    Wait(10.1s);
    hud->GetCard(card);
    EXPECT_THAT(Sounds(), testing::Contains(orange ? "CardGottenSoundOrange" : "CardGottenSound")) << card;
  }
}

TEST_F(MatchHud, TheMinimapShowsTheWholeArenaAndHidesTheEaten) {
  Play();
  Zombie& rival = AddZombie();
  rival.object.Add<MinimapManagerAISP>();
  player->object.SetPosition({-152, -222});
  player->zombieColor = colors::purple;
  rival.object.SetPosition({334, -76});
  Wait(0.3s);

  const Rect panel = Get<RectTransform>("MiniMap").OnCanvas();
  const Object& below = *CurrentScene().Get("MiniMap").Children().front();
  // The rival's marker is the first child and the player's the last, so the player is drawn on top
  // where they meet.
  const Object& above = *CurrentScene().Get("MiniMap").Children().back();
  EXPECT_EQ(above.Get<Image>().color, colors::purple);
  EXPECT_TRUE(
      (Rect{panel.min, panel.At({0.1f, 0.2f})}.Contains(above.Get<RectTransform>().OnCanvas().Centre())));
  EXPECT_TRUE(
      (Rect{panel.At({0.9f, 0.8f}), panel.max}.Contains(below.Get<RectTransform>().OnCanvas().Centre())));
  // Only the flag changes and the rival's object stays in the scene, so the marker has to watch
  // the flag.
  rival.eated = true;
  Wait(0.15s);
  EXPECT_TRUE(above.IsShown() && !below.IsShown());
}

}  // namespace
}  // namespace morvane
