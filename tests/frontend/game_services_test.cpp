/*
 * Checks the services facade in two settings: over a fake provider that answers when told, and
 * over the game's own local services. With the fake, the order of calls and log lines shows what
 * waits for an answer and what happens on failure. The local tests go on to the views, reading
 * texts and boxes after taps, drags and waits. The last test takes the leaderboard alone, with a
 * bare store.
 */
#include "frontend/fake_services.h"
#include "frontend/services/game_services_panel.h"
#include "frontend/services/leaderboard.h"
#include "platform/ui/rect_transform.h"
#include "shared/store_keys.h"
#include "support.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

struct Facade : testing::Test, EmptyGame {
  // Members are built in the order they are declared, and the fake must be installed before the
  // facade can ask for the services.
  FakeServices& services = FakeServices::Install(game);
  GameServicesManager& facade = GameServicesManager::Instance(game);
};

TEST_F(Facade, OutlivesScenesAndActivatesOnce) {
  for (int visit = 0; visit < 2; ++visit) {
    Load(0);
    // Each visit adds a panel and a rival manager to a fresh scene, and neither may activate the
    // services again or take the first facade's place.
    CurrentScene().Create("Panel").Add<GameServicesPanel>();
    CurrentScene().Create("Second facade").Add<GameServicesManager>().ActivateServices();
    EXPECT_EQ(&GameServicesManager::Instance(game), &facade);
  }
  EXPECT_THAT(services.calls, ElementsAre("activate"));
}

TEST_F(Facade, SignsInFirstAndActsOnlyIfThatSucceeds) {
  const std::vector<std::pair<std::function<void()>, std::string>> cases{
      {[&] { facade.IncrementalAchivementUnlock("eats", 3); }, "increment eats 3"},
      {[&] { facade.LeaderBoardPostScore("best", 1234.9f); }, "score best 1234"},
      {[&] { facade.ShowSpecificLeaderBoard("best"); }, "show best"},
      {[&] { facade.ShowLeaderBoardUI(); }, "show leaderboards"},
      {[&] { facade.ShowAchievementsUI(); }, "show achievements"}};
  for (const auto& [operation, action] : cases) {
    // This settles the request left waiting by the case before. It comes ahead of clearing the
    // flag and the lists, so that late answer cannot leak into this case.
    services.Answer(true);
    services.signedIn = false;
    services.calls = services.log = {};
    for (const bool success : {false, true}) {
      operation();
      services.Answer(success);
    }
    operation();
    // The refused sign-in leads to no action and logs the one error. The accepted one is followed
    // by the action, and the third call, being signed in already, skips straight to it.
    EXPECT_EQ(services.calls, (Lines{"sign in", "sign in", action, action}));
    EXPECT_THAT(services.log, ElementsAre("error"));
  }
}

TEST_F(Facade, ShowsTheLeaderboardOnlyOnceItHasTheScore) {
  for (const bool success : {false, true}) {
    // The score is far beyond an int and is cut to the largest one. A failed post must not open
    // the leaderboard, so \"show\" appears once for the two posts.
    facade.AddScoreToLeaderBoard("best", 1e20f);
    services.Answer(success);
  }
  EXPECT_THAT(services.calls, ElementsAre("score best 2147483647", "score best 2147483647", "show best"));
  EXPECT_THAT(services.log, ElementsAre("error"));
}

TEST_F(Facade, DropsAchievementsWhileSignedOutAndLogsEveryOutcome) {
  facade.UnlockAchievement("eats");
  facade.IncrementalAchievement("eats", 1);
  EXPECT_THAT(services.calls, IsEmpty());

  // The third login comes when already signed in and adds no line to the log, while each unlocking
  // below adds two.
  for (const bool success : {false, true, true}) {
    facade.LogInGoogleAccount();
    services.Answer(success);
  }
  for (const bool success : {false, true}) {
    facade.UnlockAchievement("eats");
    services.Answer(success);
  }
  EXPECT_THAT(services.log, ElementsAre("Error", "congrats", "Ach", "Login failed for some reason", "Ach",
                                        "You've successfully logged in"));
}

// No fake is installed here, so the game falls back on its own provider.
struct LocalServices : testing::Test, EmptyGame {
  GameServicesManager& facade = GameServicesManager::Instance(game);
};

TEST_F(LocalServices, SignInOnALaterFrame) {
  facade.LogInGoogleAccount();
  Frame();
  // The answer is held back for a frame, so callers cannot count on being signed in right after
  // asking.
  EXPECT_FALSE(GameServices::Of(game).IsSignedIn());
  Frame();
  EXPECT_TRUE(GameServices::Of(game).IsSignedIn());
}

TEST_F(LocalServices, CountStepsAndShowTheAchievementsInAListThatScrollsAndCloses) {
  // Five steps leave the achievement locked, and the second five complete it. Each round also
  // opens a view, which matters for the last check.
  for (const char* state : {"LOCKED", "UNLOCKED"}) {
    facade.IncrementalAchivementUnlock(AchievementIds::achievement_10_total_kills, 5);
    facade.ShowAchievementsUI();
    Wait(0.1s);
    EXPECT_EQ(Texts()["achievement1State"], state);
  }

  const auto boxOf = [&](std::string_view name) {
    return game.LastingScene().Get<RectTransform>(name).OnCanvas();
  };
  const Rect left = boxOf("achievement0"), right = boxOf("achievement1"), before = boxOf("achievement1Title");
  EXPECT_TRUE(left.Size().x > 300 && right.Size().x > 300 && left.max.x < right.min.x &&
              left.Centre().y == right.Centre().y)
      << "two in a row";
  game.input.PointerDown(1, {640, 600});
  game.input.PointerMove(1, {640, 560});
  Frame();
  // Pointer y grows downwards and canvas y upwards, so a finger moved up by 40 raises the title by
  // 40.
  EXPECT_NEAR(boxOf("achievement1Title").min.y - before.min.y, 40, 1) << "the list follows the finger";
  game.input.PointerMove(1, {640, 200});
  Frame();
  EXPECT_FALSE(Texts().contains("achievement1Title"));
  // The thumb is noted before the finger lifts, so any further travel comes from the glide.
  const Rect flung = boxOf("scrollThumb");
  game.input.PointerUp(1, {640, 200});
  Wait(0.5s);
  EXPECT_LT(boxOf("scrollThumb").max.y, flung.max.y - 10) << "a list that is let go glides on";
  game.input.Wheel({640, 360}, -1000);
  EXPECT_TRUE(Texts().contains("achievement81Title"));

  Tap("closeServicesButton");
  // Had the first view stayed underneath, its buttons would still be there after one closing.
  EXPECT_THAT(Buttons(), IsEmpty()) << "the second view replaced the first";
}

TEST_F(LocalServices, ShowAPostedScoreWithItsNickAndDate) {
  game.store.Set(keys::savedNick, "Sam");
  facade.LeaderBoardPostScore(AchievementIds::leaderboard_highscore, 4200);
  Wait(0.2s);
  EXPECT_EQ(Texts()["place1Number"], "1");
  EXPECT_EQ(Texts()["place1Nick"], "Sam");
  EXPECT_EQ(Texts()["place1Score"], "4200");
  // The date depends on the day of the run, so only its shape is checked.
  EXPECT_THAT(Texts()["place1Date"], testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}"));
}

TEST(Leaderboard, KeepsTheBestTwentyInOrderWithoutRepeats) {
  Store store({});
  // As 7 and 30 share no factor, the 60 posts give each score from 0 to 29 twice, out of order.
  // Each post opens the board anew, so the list has to live in the store.
  for (int post = 0; post < 60; ++post) Leaderboard(store, "best").Post({post * 7 % 30, "Sam", "today"});
  Leaderboard(store, "best").Post({29, "Kim", "today"});

  const Leaderboard board(store, "best");
  ASSERT_EQ(board.Entries().size(), 20u);
  EXPECT_EQ(board.Entries()[0].nick, "Sam");
  EXPECT_EQ(board.Entries()[1].nick, "Kim");
  // Sam's best twenty are 29 down to 10. Kim's 29 is no repeat, since the nick differs; it goes in
  // behind Sam's and pushes out the 10, which leaves 11 last.
  EXPECT_EQ(board.Entries().back().score, 11);
}

}  // namespace
}  // namespace morvane
