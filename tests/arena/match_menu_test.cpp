/*
 * Walks through the menu, the options and the start of a match as a player would, by taps, typing
 * and waiting. What it checks is on the screen, in the manager's fields and in the store. Opening
 * or playing again within a test shows which choices outlast a scene, since the store is shared by
 * the whole test. The layout tests repeat the walk in several window sizes. The timing tests look
 * shortly before and after each moment.
 */
#include "arena/interface_fixture.h"
#include "domination/morvane_manager_domination.h"
#include "frontend/fake_services.h"
#include "frontend/services/achievement_ids.h"
#include "platform/drawing/follow_camera.h"

namespace morvane {
namespace {

using testing::Contains;

struct MatchMenu : testing::Test, MatchInterface {
  Rect BoxOf(std::string_view name) { return Get<RectTransform>(name).OnCanvas(); }
  bool InSight(const Rect& box) {
    // The hair's breadth of 0.01 lets a control sit exactly on the canvas edge despite rounding.
    const Rect canvas = Rect{{}, game.CanvasSize()}.Grown(0.01f);
    return canvas.Contains(box.min) && canvas.Contains(box.max);
  }

  /// Every control that shows lies wholly on the canvas.
  void ExpectControlsInSight() {
    for (const auto& object : CurrentScene().Objects()) {
      if (!object->IsShown() || !object->Find<PointerHandler>()) continue;
      EXPECT_TRUE(InSight(object->Get<RectTransform>().OnCanvas())) << object->name;
    }
  }

  /// They all show, on the canvas, and none overlaps another.
  void ExpectApart(const std::vector<std::string_view>& names) {
    for (auto one = names.begin(); one != names.end(); ++one) {
      EXPECT_TRUE(Shows(*one) && InSight(BoxOf(*one))) << *one;
      // Starting after the current name compares each pair once and keeps a box from being tested
      // against itself.
      for (auto other = one + 1; other != names.end(); ++other)
        EXPECT_FALSE(BoxOf(*one).Overlaps(BoxOf(*other))) << *one << " and " << *other;
    }
  }
};

TEST_F(MatchMenu, PlayStartsOneMatchWithTheChosenNickAndCharacter) {
  Open();
  Tap("nameInput");
  Type("GameManager");
  Tap("boogirlButton");
  Wait(0.1s);
  EXPECT_EQ(Get<Animator>("boogirlButton").StateName(), "chosen");
  EXPECT_EQ(Get<Animator>("spookidButton").StateName(), "passedOver");
  Tap("optionsButton");
  EXPECT_FALSE(CanTap("playButton"));
  EXPECT_FALSE(CanTap("menuButton"));
  Tap("optionsBackButton");
  for (const char* name : {"spookidButton", "rankingButton", "achievementsButton"})
    EXPECT_TRUE(CanTap(name)) << name;
  Tap("playButton");
  // The button must die with the first tap, before the match has begun, or a quick second tap
  // could start another; the count of matches below confirms it.
  EXPECT_FALSE(CanTap("playButton"));
  Wait(3s);

  EXPECT_EQ(matches, 1);
  EXPECT_FALSE(Shows("nameInput"));
  EXPECT_TRUE(manager->booGirlSelected && !manager->spookidSelected);
  EXPECT_THAT(Sounds(), testing::AllOf(Contains("AmbienceGraves"), testing::Not(Contains("MusicVersus"))));
  // The nick is read after opening the menu once more, so it has to have outlived the match.
  Open();
  EXPECT_EQ(manager->menuName, "GameManager");
}

TEST_F(MatchMenu, TheVersusComesUpOnItsOwnClockAndTheMatchSoundsTwoSecondsAfterPlay) {
  Open({}, "Graves", 0s);
  Seconds start = game.Now();
  struct Moment {
    Seconds at;
    bool lightning, play;
  };
  // Each pair of moments hems in one event: the lightning falls between 0.9 and 1.1 s, and the
  // play button wakes between 1.6 and 1.7 s.
  for (const auto& [at, lightning, play] :
       {Moment{0.9s, false, false}, {1.1s, true, false}, {1.6s, true, false}, {1.7s, true, true}}) {
    Wait(start + at - game.Now());
    EXPECT_EQ(std::pair(std::ranges::count(Sounds(), "LightningSound") > 0, CanTap("playButton")),
              std::pair(lightning, play))
        << "at " << at.count() << " s";
  }
  Tap("playButton");
  // The second clock starts at the tap, so the time spent in the menu does not count towards the
  // two seconds.
  start = game.Now();
  for (const auto& [at, sounding] : {std::pair{1.9s, false}, {2.1s, true}}) {
    Wait(start + at - game.Now());
    EXPECT_EQ(std::ranges::count(Sounds(), "AmbienceGraves") > 0, sounding) << at.count() << " s after Play";
  }
}

TEST_F(MatchMenu, OptionsAreSavedOnClosingAndTheQuitDialogLeadsOut) {
  Play();
  EXPECT_TRUE(manager->vibrationIsActive) << "on, until it is turned off";
  EXPECT_TRUE(Shows("HandsCycle"));
  // The last tap opens the quit dialog over the still open options, so at this point nothing has
  // been closed yet.
  for (const char* name : {"optionsButton", "optionsColoursButton", "optionsVibrationButton",
                           "OptionsControl2", "optionsMusicSlider", "menuButton"}) {
    Tap(name);
  }
  EXPECT_FALSE(Shows("optionsPanelImage"));
  for (const char* name :
       {"optionsMusicSlider", "OptionsControl1", "optionsColoursButton", "optionsBackButton"})
    EXPECT_FALSE(CanTap(name)) << name << " works behind the quit dialog";
  // Refusing to quit leads back to the options, and their back button is what closes them and
  // stores the choices checked next.
  for (const char* name : {"quitNoButton", "optionsBackButton"}) Tap(name);
  EXPECT_FALSE(Shows("HandsCycle"));
  EXPECT_FALSE(manager->vibrationIsActive);
  EXPECT_EQ(game.store.Get(keys::savedControlMode), 2);
  // The tap lands in the middle of the slider, and what is stored is the mixer's level, so half
  // the slider is half of Mixer::silence.
  EXPECT_NEAR(game.store.Get(keys::musicVolume), Mixer::silence / 2, 0.1);

  for (const char* name : {"optionsButton", "menuButton", "quitYesButton"}) Tap(name);
  // The scene changes on a frame, not within the tap.
  Frame();
  EXPECT_EQ(game.SceneIndex(), sceneIndex::startMenu);
  // A new match after the start menu must come up with both settings still off, which it can know
  // only from the store.
  Play();
  EXPECT_FALSE(Shows("HandsCycle"));
  EXPECT_FALSE(manager->vibrationIsActive);
}

TEST_F(MatchMenu, EveryShapeOfWindowShowsTheWholeMenuOptionsAndDisplayWithNothingOverAnother) {
  for (const Vec2 size : {Vec2{640, 900}, {720, 1280}, {1024, 768}, {1280, 720}, {2560, 1080}}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    game.Resize(size);
    Open();
    ExpectControlsInSight();
    ExpectApart({"morvaneLogo", "morvaneMenuButton", "optionsButton", "tutoButton", "faceBookButton",
                 "achievementsButton", "rankingButton", "spookidButton", "boogirlButton", "menuPanelImage"});
    Tap("optionsButton");
    ExpectControlsInSight();

    Tap("optionsBackButton");
    Tap("playButton");
    ExpectApart({"optionsButton", "kills", "HandsCycle", "LevelFrame", "rankingBoard", "MiniMap", "Tuto2"});
    // ScoreUI has a shorter list of its own: it must keep clear of these three, and nothing is
    // claimed about it and the other four above.
    ExpectApart({"ScoreUI", "kills", "HandsCycle", "rankingBoard"});
    Tap("optionsButton");
    ExpectControlsInSight();
    EXPECT_TRUE(CanTap("menuButton") && CanTap("OptionsControl3") && CanTap("optionsColoursButton"));
  }
}

TEST_F(MatchMenu, TheBarrelPointersPictureIsNowhereCutOffByItsFrame) {
  Open();
  const Sprite& icon = *Get<Image>("barrelPointerIcon").CurrentSprite();
  // The frame is shrunk by half a unit on each side, so a part that merely touches the edge fails
  // too.
  const Rect inside = icon.frame.Grown(-0.5f);
  for (const Sprite::Part& part : icon.parts)
    EXPECT_TRUE(inside.Contains(part.box.min) && inside.Contains(part.box.max)) << part.name;
}

TEST_F(MatchMenu, TheBarrelPointerBearsOnABarrelOutOfReachAlikeInEveryShapeOfWindow) {
  // A level-1 view, 32 units high in 4:3 and higher in a tall window, and a barrel that far above or below
  // its centre: whether the pointer shows, and how far from the centre of the canvas.
  struct Row {
    float above;
    bool shows;
    float reach;
  };
  for (const Vec2 size : {Vec2{720, 1280}, {1280, 720}}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    game.Resize(size);
    Play();
    CurrentScene().Create("FollowCamera", {40, -150}).Add<FollowCamera>(16.0f);
    Object& barrel = CurrentScene().Create("Barrel");
    barrel.tag = Tag::ColorBarrelGreen;
    // The pointer stays away at 8 units and appears at 9, on the barrel's side of the centre. Its
    // distance does not grow in proportion: 102.5 at 9 units would make about 228 at 20, but 200
    // is expected. The same rows hold for the tall and the wide window.
    for (const Row row : {Row{8, false, 0}, {9, true, 102.5f}, {-9, true, -102.5f}, {20, true, 200}}) {
      // The barrel shares the camera's x of 40, so the pointer must lie straight above or below
      // the centre, with 0 across.
      barrel.SetPosition(Vec2{40, -150 + row.above});
      Frame();
      EXPECT_EQ(Shows("ArrowBarrels"), row.shows) << row.above;
      // A hidden pointer's position is of no account, so the reach of the first row is not looked
      // at.
      if (row.shows) {
        EXPECT_EQ(Get<RectTransform>("ArrowBarrels").position, (Vec2{0, row.reach})) << row.above;
      }
    }
  }
}

TEST_F(MatchMenu, AnEmptyNickLeavesNoBlankBeforeTheNextOne) {
  Play();
  EXPECT_EQ(manager->menuName, " ") << "the zombie still wears a blank name";
  EXPECT_EQ(game.store.Get(keys::savedNick), "") << "but the store keeps no blank";
  for (const bool olderSave : {false, true}) {
    // The second round puts a lone blank into the store by hand. Typing after it must still give
    // \"Zed\" and not a name that begins with a blank.
    if (olderSave) game.store.Set(keys::savedNick, " ");
    Open();
    Tap("nameInput");
    Type("Zed");
    Tap("playButton");
    EXPECT_EQ(game.store.Get(keys::savedNick), "Zed") << olderSave;
  }
}

TEST_F(MatchMenu, AnyFirstGameIsPlayedOnce) {
  for (const bool laboratory : {false, true}) {
    // The mark is cleared for each variant, because the round before has used up its first game.
    game.store.Set(keys::savedFirstTime, 0);
    Play({.dominationMode = laboratory});
    EXPECT_TRUE(manager->firstTime);
    EXPECT_EQ(Shows("Tuto2"), !laboratory);
    Wait(21.1s);
    EXPECT_FALSE(Shows("Tuto2"));
    Play({.dominationMode = laboratory});
    EXPECT_FALSE(manager->firstTime) << laboratory;
  }
}

TEST_F(MatchMenu, TheLaboratoryLeavesTheColourOptionAlone) {
  Play({.dominationMode = true});
  Tap("optionsButton");
  EXPECT_FALSE(CanTap("optionsColoursButton"));
  Tap("optionsBackButton");
  EXPECT_FALSE(Shows("HandsCycle") || Shows("Tuto2"));
  // The display is hidden here whatever the option says, and closing the options must not store
  // that as the player having turned it off.
  EXPECT_EQ(game.store.Get(keys::savedColours), 1);
}

TEST_F(MatchMenu, KeepsTheGameSpeed) {
  struct Case {
    bool laboratory;
    float set, kept;
  };
  // A speed a little under the mark is left alone, as 1.42 in a classic match and 1.47 in the
  // laboratory. One further below is raised to 1.45 or 1.52, so the classic 1.45 is itself too
  // slow for the laboratory.
  for (const Case c :
       {Case{false, 1, 1.45f}, {false, 1.42f, 1.42f}, {true, 1.45f, 1.52f}, {true, 1.47f, 1.47f}}) {
    Open({.dominationMode = c.laboratory});
    game.timeScale = c.set;
    Wait(0.3s);
    EXPECT_EQ(game.timeScale, c.kept) << c.set;
  }
}

TEST_F(MatchMenu, TheDominationVariantRunsAnySceneAsAClassicOne) {
  Open();
  // The scene's own manager is switched off so that the speed and the sound checked below can come
  // only from the variant.
  manager->enabled = false;
  CurrentScene().Create("Variant").Add<MorvaneManagerDomination>(MapFlags{.dominationMode = true});
  game.timeScale = 1;
  Wait(0.3s);
  // Despite its domination flag the variant must settle on the classic 1.45, not on the
  // laboratory's 1.52.
  EXPECT_EQ(game.timeScale, 1.45f);
  EXPECT_THAT(Sounds(), Contains("AmbienceMenu"));
}

TEST_F(MatchMenu, TheBestScoreOnlyRisesAndItsCopyFollowsOneGainLater) {
  game.store.Set(keys::playerScore, 950);
  Play();
  // The copy trails by one pass: a score of 1000 raises the best at once but leaves the copy at
  // 950, and the next pass brings it to 1000 although its own score is just 100.
  for (const auto [score, best, copy] : {std::array{900, 950, 950}, {1000, 1000, 950}, {100, 1000, 1000}}) {
    manager->playerCurrentScore = score;
    manager->TestHighScore();
    manager->SetCurrentScore();
    EXPECT_EQ(game.store.Get(keys::playerScore), best);
    EXPECT_EQ(game.store.Get(keys::playerHighScore), copy);
  }
}

TEST_F(MatchMenu, TheRankingButtonPostsTheBestScore) {
  // The fake has to be in place before the menu opens, as the first request for the services
  // settles which provider is used.
  FakeServices& services = FakeServices::Install(game);
  services.signedIn = true;
  game.store.Set(keys::playerScore, 950);
  Open();
  // A current score unlike the best one shows which of the two is sent.
  manager->playerCurrentScore = 300;
  Tap("rankingButton");
  EXPECT_THAT(services.calls,
              Contains("score " + std::string(AchievementIds::leaderboard_highscore) + " 950"));
}

TEST_F(MatchMenu, TheTutorialClosesAfterFivePages) {
  Open();
  Tap("tutoButton");
  // Each tap turns one page, and the fifth closes the tutorial instead of showing a sixth.
  for (int page = 1; page <= 5; ++page) {
    EXPECT_TRUE(Pictures("tutoImage", "hud/tutorial" + std::to_string(page)));
    Tap("tutoNextButton");
  }
  EXPECT_TRUE(CanTap("playButton") && CanTap("tutoButton"));
}

TEST_F(MatchMenu, TipsArrowAndBadgeAreShownOnce) {
  Play({.rocksMap = true});
  EXPECT_TRUE(manager->firstTime && Shows("Tuto2") && CurrentScene().Find("ArrowBarrels"));
  EXPECT_FALSE(Shows("NewDinoImage"));
  Tap("quitTutoButton");
  Wait(8.1s);
  EXPECT_TRUE(Shows("NewDinoImage") && !Shows("Tuto2"));
  Wait(50s);
  // The arrow is sought in the scene and not merely on the screen, so hiding it would not be
  // enough: its object must be gone.
  EXPECT_FALSE(Shows("NewDinoImage") || CurrentScene().Find("ArrowBarrels"));

  Play({.rocksMap = true});
  EXPECT_FALSE(manager->firstTime || Shows("Tuto2") || Shows("NewDinoImage") ||
               CurrentScene().Find("ArrowBarrels"));
  // This badge belongs to another map and still appears, although the first game is long over.
  Play({.templesMap = true});
  EXPECT_TRUE(Shows("KillShamanNew"));
}

}  // namespace
}  // namespace morvane
