/*
 * Plays the splash, title and menu scenes with simulated taps and frames, and checks what is
 * shown, heard, stored or loaded. `FrontEnd` holds the shared helpers, and `StartMenu` joins them
 * to a test fixture, so its tests start from a fresh game. Where a test prepares the store or the
 * fake services, it does so before loading the scene that reads them; then it taps and looks at
 * pictures, texts, sounds or the scene index. Sounds ring on after the tap that began them, so
 * some tests wait a second before they tap again.
 */
#include <cmath>
#include <set>

#include "frontend/cards/card_progress.h"
#include "frontend/fake_services.h"
#include "frontend/scene_index.h"
#include "platform/animation/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "shared/store_keys.h"
#include "support.h"

namespace morvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

/// The real front end, with empty scenes in place of the matches.
struct FrontEnd : Driver {
  // Two instances given the same folder share what is stored there, which is how `Restart` plays a
  // second launch.
  explicit FrontEnd(const std::filesystem::path& dataFolder = {})
      : Driver({.dataFolder = dataFolder}, Scenes()) {}

  static std::vector<SceneRecipe> Scenes() {
    std::vector<SceneRecipe> scenes = SceneList();
    // Both ends of the range are included. The recipes stay at their places in the list and lose
    // just their contents, so a scene index means the same here as in the game.
    for (int index = sceneIndex::graves; index <= sceneIndex::domination; ++index)
      scenes[index].build = [](Scene&) {};
    return scenes;
  }

  /// Long enough for the sign-in and the synchronisation.
  void OpenMenu() {
    // Tests that answer the sign-in themselves call `Load(1)` directly instead, since the wait
    // here would let time pass before their answer.
    Load(1);
    Wait(0.2s);
  }

  void TapAll(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) Tap(name);
  }

  // Makes the typed key from plain text, so a test can store odd values under it, such as a
  // progress of -5 or 999.
  void Set(std::string_view key, int value) { game.store.Set(Key<int>{key}, value); }
  bool Shows(std::string_view name) { return CurrentScene().Get(name).IsShown(); }
  std::string PictureOn(std::string_view name) {
    return CurrentScene().Get<Image>(name).CurrentSprite()->name;
  }
  // Pointer events take pixels while rectangles are laid out in canvas units, hence the
  // conversion. The result holds for the present screen size and layout, so take it after the menu
  // has loaded.
  Vec2 PixelOf(std::string_view name, Vec2 fraction = anchor::centre) {
    return game.input.ToPixels(CurrentScene().Get<RectTransform>(name).OnCanvas().At(fraction));
  }

  // A card counts as shown when its button can be tapped, so the result is the open page of the
  // album. The numbers come in the order of `AllCards`, and the page test compares them in that
  // order.
  std::vector<int> CardsShown() {
    std::vector<int> cards;
    for (const int card : AllCards()) {
      if (CanTap("card" + std::to_string(card) + "Button")) cards.push_back(card);
    }
    return cards;
  }
};

struct StartMenu : testing::Test, FrontEnd {};

// Each scene is watched frame by frame until it gives way to the menu, scene 1. Its length and its
// cue may be off by 0.06 s.
TEST_F(StartMenu, FollowsEachStartSceneOnTimeAndAfterItsSounds) {
  struct Case {
    int scene;
    Seconds length;
    std::vector<std::string> sounds;
    /// A sound that a timer starts, and when.
    std::pair<std::string, Seconds> cue{};
    /// Whether each of `sounds` begins after the one before it.
    bool inTurn = false;
  };
  const std::vector<std::string> logoSounds{"SqueezeSound1", "SqueezeSound2", "DeadSound"};
  for (const Case& start :
       {Case{0, 4.5s, logoSounds, {}, true},
        {11, 6s, logoSounds, {}, true},
        {12,
         6s,
         {"MusicMenu", "TitleChoir", "Glitch", "TitleSlam", "TitleMoan", "LightningSound"},
         {"TitleSlam", 3s}}}) {
    SCOPED_TRACE(start.scene);
    Load(start.scene);
    const Seconds began = game.Now();
    // Holds when each sound was first heard, counted from the start of the scene. `try_emplace`
    // leaves the first time in place while the sound goes on in later frames.
    std::map<std::string, Seconds> heard;
    // The limit of 10 s ends the loop if the menu never comes, and the check of the length then
    // reports it.
    while (game.SceneIndex() != 1 && game.Now() < began + 10s) {
      for (const std::string& sound : Sounds()) heard.try_emplace(sound, game.Now() - began);
      Frame();
    }
    EXPECT_NEAR((game.Now() - began).count(), start.length.count(), 0.06);
    for (const std::string& sound : start.sounds) EXPECT_TRUE(heard.contains(sound)) << sound;
    // `inTurn` is part of the loop's condition, so the loop does nothing for scene 12. For the
    // three logo sounds it compares the first with the second and the second with the third.
    for (std::size_t next = 1; start.inTurn && next < start.sounds.size(); ++next) {
      EXPECT_LT(heard[start.sounds[next - 1]], heard[start.sounds[next]]) << start.sounds[next];
    }
    // The logo scenes leave the cue's name empty and skip this check. Scene 12 must start
    // "TitleSlam" between 2.94 and 3.06 s.
    if (const auto& [cue, at] = start.cue; !cue.empty()) {
      EXPECT_NEAR(heard[cue].count(), at.count(), 0.06) << cue;
    }
  }
}

TEST_F(StartMenu, TheSplashSaysLoadingASecondAfterTheHeadAppears) {
  // No scene is loaded first: the test watches the one that the game starts with.
  ASSERT_TRUE(WaitUntil([&] { return Shows("headImage"); }, 4s));
  EXPECT_THAT(Sounds(), Contains("DeadSound")) << "it rises as the logo dies";
  EXPECT_TRUE(CurrentScene().Get<Animator>("headImage").enabled) << "the head shows still";
  // The two waits bracket the second: the text must be hidden after 0.9 s and shown after 1.1 s.
  Wait(0.9s);
  EXPECT_FALSE(Shows("loadText"));
  Wait(0.2s);
  EXPECT_TRUE(Shows("loadText"));
}

TEST_F(StartMenu, EveryScreenLeadsBackToTheModesAtEveryShapeOfScreen) {
  const std::vector<std::pair<const char*, const char*>> visits{
      {"morvaneInfoButton", "quitMorvaneInfoButton"},       {"raceInfoButton", "quitRaceInfoButton"},
      {"dominationInfoButton", "quitDominationInfoButton"}, {"morvaneModeButton", "mapsBackButton"},
      {"cardsMenuButton", "cardsMenuBackButton"},           {"achievementsButton", "closeServicesButton"},
      {"leaderboardButton", "closeServicesButton"},         {"volumesButton", "closeVolumesButton"}};
  OpenMenu();
  // Taken once, at the first size. Closing a screen must bring back exactly this list at every
  // size that follows.
  const std::vector<std::string> home = Buttons();
  for (const Vec2 size : {Vec2{960, 720}, {1280, 720}, {1680, 720}, {640, 900}, {720, 1280}}) {
    game.Resize(size);
    for (const auto& [open, close] : visits) {
      Tap(open);
      EXPECT_FALSE(CanTap("morvaneRaceModeButton")) << open;
      // The canvas is measured after the resize, because the boxes below are in its units and must
      // lie wholly inside it.
      const Rect screen{{}, game.CanvasSize()};
      for (const std::string& name : Buttons()) {
        // A button may belong to the lasting scene instead of the current one, so a null result
        // here sends the lookup there.
        const Object* own = CurrentScene().Find(name);
        const Rect box = (own ? *own : game.LastingScene().Get(name)).Get<RectTransform>().OnCanvas();
        EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max)) << name << " at " << size.x;
        // The smallest height allowed is 0.09 * 720 = 64.8 canvas units, whatever the size of the
        // screen.
        EXPECT_GE(box.Size().y, 0.09f * 720) << name;
      }
      Tap(close);
      EXPECT_EQ(Buttons(), home) << close;
    }
  }
}

TEST_F(StartMenu, LoadsTheSceneThatWasChosenLastBehindTheLoadingPicture) {
  const std::vector<std::pair<const char*, const char*>> maps{
      {"graveyardButton", "GRAVES TOWN"}, {"cityButton", "NUCLEAR TOWN"}, {"snowButton", "CHRISTMAS TOWN"},
      {"candyButton", "CANDY TOWN"},      {"rocksButton", "ROCKS TOWN"},  {"piratesButton", "PIRATES TOWN"},
      {"templesButton", "TEMPLES TOWN"}};
  // The scene expected next. The seven maps take 2 to 8 in the order of the table, then the race
  // takes 9 and the domination 10, so the order of the calls below matters.
  int index = 2;
  const auto starts = [&](std::string_view button) {
    Wait(1s);  // for the clicks of the choice to die away
    Tap(button);
    EXPECT_TRUE(Shows("loadingImage"));
    // The loading picture is up right after the tap, and the new scene is there one frame later.
    Frame();
    EXPECT_EQ(game.SceneIndex(), index++);
    EXPECT_THAT(Sounds(), Contains("Click")) << "it rings on after the menu has gone";
    Load(1);
  };
  Load(1);
  for (const auto& [button, title] : maps) {
    // Rocks is chosen before each map, so the second choice has to replace the first in both the
    // title and the scene that loads.
    TapAll({"morvaneModeButton", "rocksButton", button});
    EXPECT_EQ(Texts()["startMapText"], title);
    starts("startMapButton");
  }
  starts("morvaneRaceModeButton");
  starts("morvaneDominationButton");

  // Going back to the modes drops the choice: the maps open again on the first one, not on rocks.
  TapAll({"morvaneModeButton", "rocksButton", "mapsBackButton", "morvaneModeButton"});
  EXPECT_EQ(Texts()["startMapText"], "GRAVES TOWN");
}

TEST_F(StartMenu, TwoButtonsInOneFrameLoadOneSceneAndALateSignInFindsNoMenu) {
  FakeServices& services = FakeServices::Install(game);
  Load(1);
  const Vec2 race = PixelOf("morvaneRaceModeButton"), domination = PixelOf("morvaneDominationButton");
  // Both fingers are down before either lifts, and no frame runs in between, so the two clicks
  // fall together. The race is released first and wins, giving scene 9.
  game.input.PointerDown(1, race);
  game.input.PointerDown(2, domination);
  game.input.PointerUp(1, race);
  game.input.PointerUp(2, domination);
  Wait(0.2s);
  EXPECT_EQ(game.SceneIndex(), 9);

  // The answer comes when the menu that asked has gone. No report or load may follow, so the calls
  // end at the sign-in.
  services.Answer(true);
  EXPECT_THAT(services.calls, ElementsAre("activate", "sign in"));
}

TEST_F(StartMenu, AsksForTheAchievementsOnlyOnceSignedIn) {
  FakeServices& services = FakeServices::Install(game);
  // The menu is loaded twice but "activate" is called once. The first answer refuses the sign-in
  // and the second accepts it, after which the achievement calls appear.
  for (const bool success : {false, true}) {
    Load(1);
    services.Answer(success);
  }
  // This third answer goes to the report of the achievement, not to a sign-in, and gives the last
  // entry of the log.
  services.Answer(false);
  EXPECT_THAT(services.calls, ElementsAre("activate", "sign in", "sign in", "report first_eat 100", "load"));
  EXPECT_THAT(services.log, ElementsAre("Failed to authenticate", "Authenticated, checking achievements",
                                        "Failed to report achievement"));
}

TEST_F(StartMenu, TheAlbumTurnsThroughItsFivePagesAndBack) {
  // The first card of each leaf, and a leaf holds nine. Page 2 is {19, 37}, so it shows 19 to 27
  // and 37 to 45; page 5 has a single leaf, 73 to 81.
  const std::vector<std::vector<int>> firstCardsOfLeaves{{1, 10}, {19, 37}, {28, 55}, {46, 64}, {73}};
  const auto expectPage = [&](int page) {
    std::vector<int> cards;
    for (const int first : firstCardsOfLeaves[page - 1]) {
      for (int card = first; card < first + 9; ++card) cards.push_back(card);
    }
    EXPECT_EQ(CardsShown(), cards) << "page " << page;
    EXPECT_FALSE(Shows("foot")) << "the menu's buttons under the album";
    EXPECT_THAT(Sounds(), IsSupersetOf({"PageFlip", "Click"}));
  };
  OpenMenu();
  int page = 0;
  for (const char* next :
       {"cardsMenuButton", "nextPageButton", "nextPageButton2", "nextPageButton3", "nextPageButton4"}) {
    Wait(1s);  // for the last click to die away
    Tap(next);
    expectPage(++page);
  }
  for (const char* previous :
       {"previousPageButton4", "previousPageButton3", "previousPageButton2", "previousPageButton"}) {
    Wait(1s);
    Tap(previous);
    expectPage(--page);
  }
  // Card 1 is the first on the left leaf and card 12 the third on the right, so they should lie
  // equally far from the middle of the book, and their sum is twice its centre.
  const auto middle = [&](std::string_view name) {
    return CurrentScene().Get<RectTransform>(name).OnCanvas().Centre().x;
  };
  EXPECT_NEAR(middle("card1Button") + middle("card12Button"), 2 * middle("book"), 1)
      << "the leaves are alike";
}

TEST_F(StartMenu, TheAlbumShowsAGottenCardsFaceAndALockedCardsGoalAndProgress) {
  // Progress is limited to the goal's range: -5 reads as 0/20 and 999 as 20/20. Card 4 stays
  // locked with a flag of 7, and card 6 stays locked even at its full count, while card 48 shows
  // its face at 5.
  const std::map<std::string, int> stored{{"Card2Gotten", 1},         {"Card1CurrentValue", 7},
                                          {"Card3CurrentValue", -5},  {"Card4Gotten", 7},
                                          {"Card6CurrentValue", 999}, {"Card18CurrentValue", 12},
                                          {"Card48CurrentValue", 5},  {"Card35FixedGotten", 1}};
  for (const auto& [key, value] : stored) Set(key, value);
  FakeServices::Install(game);  // which never sign in, so that nothing is synchronised
  OpenMenu();
  TapAll({"cardsMenuButton", "card2Button"});
  EXPECT_THAT(PictureOn("activeCardButton"), testing::EndsWith("face2"));
  EXPECT_FALSE(Shows("activeCardText"));
  EXPECT_THAT(Sounds(), Contains("SpookidLaugh1"));
  EXPECT_THAT(PictureOn("card48Button"), testing::EndsWith("face48"));
  EXPECT_THAT(PictureOn("card35Button"), testing::EndsWith("face35")) << "by its second flag alone";
  EXPECT_THAT(PictureOn("card34Button"), testing::EndsWith("back"));

  const std::map<std::string, std::string> locked{
      {"1", "7/10"}, {"3", "0/20"}, {"4", "0/20"}, {"6", "20/20"}, {"18", "0/1"}};
  for (const auto& [card, progress] : locked) {
    // The enlarged card from the step before is put away first; on the first pass that is card 2.
    TapAll({"cardBackButton", "card" + card + "Button"});
    EXPECT_THAT(PictureOn("card" + card + "Button"), testing::EndsWith("back"));
    EXPECT_THAT(PictureOn("activeCardButton"), testing::EndsWith("goal" + card));
    EXPECT_EQ(Texts()["activeCardText"], progress);
    EXPECT_FLOAT_EQ(CurrentScene().Get<RectTransform>("activeCardButton").OnCanvas().Size().x, 400)
        << "left mid-turn";
  }
}

TEST_F(StartMenu, EveryLockedCardShowsTheStepsItWants) {
  // The cards for many eats in one life show 1, and count again from nothing at every start of the menu.
  const std::map<int, std::vector<int>> cardsByGoal{
      {1, {18, 32, 34, 35, 36, 42, 51, 52, 63, 69, 70, 71, 72}},
      {3, {56}},
      {5, {33, 38, 47, 48, 53, 54, 57, 58, 59, 60, 62, 74}},
      {10, {1, 13, 24, 25, 26, 27, 37, 55, 61, 77, 78, 79, 80, 81}},
      {20, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 21, 22, 23, 28, 29, 30, 46, 64, 66, 68, 73}},
      {25, {65, 67}},
      {30, {15, 40}},
      {40, {44, 45}},
      {50, {16, 17, 49}},
      {100, {39, 41, 43}},
      {150, {14}},
      {200, {31, 76}},
      {300, {75}},
      {400, {50}}};
  // These three are in the row for goal 1, where a stored 7 must not show: the text expected is
  // still "0/1".
  for (const int card : {18, 36, 51}) Set("Card" + std::to_string(card) + "CurrentValue", 7);
  std::map<int, std::string> shown;
  OpenMenu();
  for (const char* page :
       {"cardsMenuButton", "nextPageButton", "nextPageButton2", "nextPageButton3", "nextPageButton4"}) {
    Tap(page);
    for (const int card : CardsShown()) {
      Tap("card" + std::to_string(card) + "Button");
      shown[card] = Texts()["activeCardText"];
      Tap("cardBackButton");
    }
  }
  // A card that no page showed gets an empty text from `operator[]` here, which fails the
  // comparison.
  for (const auto& [goal, cards] : cardsByGoal) {
    for (const int card : cards) EXPECT_EQ(shown[card], "0/" + std::to_string(goal)) << "card " << card;
  }
  // The table names 81 cards and the lookups above add any that were missing, so a larger size
  // means that the album showed a card outside the table.
  EXPECT_EQ(shown.size(), 81);
}

TEST_F(StartMenu, VolumesActAtOnceAndLastOnlyWhenSaved) {
  // Neither value is a usable volume. The music falls back to 0, and -900 is raised to the lowest
  // level, `Mixer::silence`.
  game.store.Set(keys::musicVolume, std::nanf(""));
  game.store.Set(keys::sfxVolume, -900);
  Load(0);
  EXPECT_EQ(game.mixer.Volume(AudioGroup::Music), 0);
  EXPECT_EQ(game.mixer.Volume(AudioGroup::Effects), Mixer::silence);

  Load(1);
  // A tap on the middle of the slider sets half of `Mixer::silence`. Closing puts the music back
  // to 0, and saving keeps the half, so the order of the two matters.
  for (const auto& [leave, kept] :
       {std::pair{"closeVolumesButton", 0.0f}, {"saveVolumesButton", Mixer::silence / 2}}) {
    TapAll({"volumesButton", "musicVolumeSlider"});
    EXPECT_NEAR(game.mixer.Volume(AudioGroup::Music), Mixer::silence / 2, 0.1);
    Tap(leave);
    EXPECT_NEAR(game.mixer.Volume(AudioGroup::Music), kept, 0.1);
  }
  EXPECT_NEAR(game.store.Get(keys::musicVolume), Mixer::silence / 2, 0.1);
  EXPECT_EQ(game.store.Get(keys::sfxVolume), Mixer::silence) << "from its own slider";
}

TEST_F(StartMenu, OpensTheSocialPage) {
  std::string opened;
  // Stands in for the device's own way of opening a link and keeps the address for the check.
  game.device.openLink = [&](const std::string& url) { opened = url; };
  Load(1);
  Tap("faceBookButton");
  EXPECT_THAT(opened, testing::StartsWith("https://social."));
}

TEST(Restart, KeepsTheHintDismissedAndBringsBackCardsFromTheServices) {
  // Declared before both games, so the folder outlasts them. The first game ends with its block,
  // before the second one opens the same data.
  const TempFolder folder;
  {
    FrontEnd first(folder.path);
    first.OpenMenu();
    EXPECT_TRUE(first.Shows("arrowButtonImage"));
    first.Tap("cardsMenuButton");
    first.Load(2);
    CardProgress cards(first.game, [](int) {});
    cards.Award(5);
    cards.Award(14);
    // Wipes the local flag of card 14 but not that of card 5. The face of card 14 in the second
    // game must therefore come from the services.
    first.Set("Card14Gotten", 0);
  }
  FrontEnd second(folder.path);
  second.OpenMenu();
  EXPECT_FALSE(second.Shows("arrowButtonImage"));
  second.Tap("cardsMenuButton");
  EXPECT_THAT(second.PictureOn("card5Button"), testing::EndsWith("face5"));
  EXPECT_THAT(second.PictureOn("card14Button"), testing::EndsWith("face14"));
}

}  // namespace
}  // namespace morvane
