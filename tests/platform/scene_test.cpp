/*
 * Runs small scenes and checks when steps, frames, delayed calls and scene changes happen, and how
 * places and the camera's view are worked out. Recorder writes into a log that the test owns, so
 * one list shows the order across several objects, while Counter tallies frames and steps apart.
 */
#include "platform/drawing/follow_camera.h"
#include "support.h"

namespace morvane {
namespace {

using testing::ElementsAre;

struct Recorder : Component {
  Recorder(Object& object, std::vector<std::string>& log) : Component(object), log(log) {}
  void OnStart() override { Note("start " + object.name); }
  void Note(std::string text) { log.push_back(std::move(text)); }
  void Other() { Note("other"); }
  std::vector<std::string>& log;
};

struct Counter : Component {
  using Component::Component;
  void OnFrame() override { ++frames; }
  void OnStep() override { ++steps; }
  int frames = 0, steps = 0;
};

TEST(Scene, StepsFollowTheGameSpeedAndFramesDoNot) {
  EmptyGame play;
  const auto& counter = play.scene.Create("counter").Add<Counter>();
  play.game.timeScale = 1.45f;
  for (int i = 0; i < 120; ++i) play.Frame();
  EXPECT_EQ(counter.frames, 120);
  // 120 frames of a 60th of a second at speed 1.45 make 2.9 s of game time, or 145 steps of 0.02
  // s. One step of leeway covers the remainder.
  EXPECT_NEAR(counter.steps, 145, 1);
}

TEST(Object, AChildIsPlacedInTheWorldThroughItsParentsPlaceAndScale) {
  EmptyGame play;
  Object& parent = play.scene.Create("parent");
  parent.SetPosition({10, -20});
  parent.scale = {2, 0.5f};
  Object& child = parent.AddChild("child", {1, 4});
  EXPECT_EQ(child.Position(), (Vec2{12, -18}));
  child.SetPosition({});
  // The world's origin taken back through the parent: (0 - 10) / 2 = -5 and (0 + 20) / 0.5 = 40.
  EXPECT_EQ(child.LocalPosition(), (Vec2{-5, 40}));
}

TEST(Scene, DelayedCallsRunInOrderWhileDisabledAndCanBeCancelledOrDie) {
  EmptyGame play;
  std::vector<std::string> log;
  auto& kept = play.scene.Create("unnamed").Add<Recorder>(log);
  kept.object.name = "kept";
  kept.enabled = false;
  kept.CallAfter(1s, &Recorder::Note, "first");
  kept.CallAfter(0.5s, &Recorder::Other);
  kept.CallAfter(1s, &Recorder::Note, "second");
  // Asked for last but due first, so it runs first. The two calls due at 1 s keep the order in
  // which they were asked for.
  kept.CallAfter(0.2s, &Recorder::Note, "early");
  auto& doomed = play.scene.Create("doomed").Add<Recorder>(log);
  doomed.CallAfter(0.5s, &Recorder::Other);
  doomed.CallAfter(1s, &Recorder::Note, "never");
  // Falls between the two calls of this object: the one at 0.5 s still runs, the one at 1 s dies
  // with it.
  doomed.object.DestroyAfter(0.7s);
  const Handle<Recorder> handle = doomed;
  // Cancels for this component alone, so the single "other" in the log comes from the doomed one.
  kept.CancelCalls(&Recorder::Other);

  play.Wait(2s);
  EXPECT_THAT(log, ElementsAre("start kept", "start doomed", "early", "other", "first", "second"));
  EXPECT_FALSE(handle);
  EXPECT_EQ(play.scene.calls.Count(), 0U);
}

TEST(Scene, TheFirstLoadRequestWinsAndWaitsForItsFrameToBeDrawn) {
  const auto empty = [](Scene&) {};
  Driver play({}, {{"A", empty}, {"B", empty}, {"C", empty}});
  const Handle<Object> passing = play.CurrentScene().Create("passing"),
                       lasting = play.game.LastingScene().Create("lasting");
  play.game.LoadScene("B");
  // Ignored, since B is already asked for. The next frame still belongs to the old scene, and the
  // one after it makes the change.
  play.game.LoadScene(2);
  play.Frame();
  EXPECT_TRUE(passing);
  play.Frame();
  EXPECT_EQ(play.game.SceneIndex(), 1);
  EXPECT_FALSE(passing);
  EXPECT_TRUE(lasting);
}

TEST(FollowCamera, AScreenNarrowerThan4By3SeesAsFarToTheSidesAndFurtherUpAndDown) {
  EmptyGame play;
  const auto& camera = play.scene.Create("FollowCamera").Add<FollowCamera>(16.0f);
  struct Case {
    Vec2 screen, seen;
  };
  // From 4 by 3 upwards the height stays 32 and the width follows the screen. Below that the width
  // stays 32 * 4 / 3 = 42.67 and the height grows: 42.67 * 900 / 640 = 60.
  for (const Case c : {Case{{2560, 1080}, {75.85f, 32}},
                       {{1024, 768}, {42.67f, 32}},
                       {{640, 900}, {42.67f, 60}},
                       {{720, 1280}, {42.67f, 75.85f}}}) {
    const Vec2 seen = camera.ViewAt(1, c.screen).area.Size();
    EXPECT_NEAR(seen.x, c.seen.x, 0.01f) << c.screen.x;
    EXPECT_NEAR(seen.y, c.seen.y, 0.01f) << c.screen.x;
  }
}

TEST(Scene, WhatIsMissingIsNamed) {
  EmptyGame play;
  EXPECT_THAT([&] { play.scene.Get("Ghost"); }, FailsWith("\"Ghost\""));
  EXPECT_THAT([&] { play.scene.Get<Counter>("Canvas"); }, FailsWith("Counter"));
  EXPECT_THAT([&] { play.game.art.Get("ui/ghost"); }, FailsWith("ui/ghost"));
  EXPECT_THAT([&] { play.game.mixer.Clip("Ghost"); }, FailsWith("Ghost"));
  EXPECT_THAT([&] { play.game.LoadScene(7); }, FailsWith("scene 7"));
}

}  // namespace
}  // namespace morvane
