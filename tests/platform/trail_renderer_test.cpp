#include "platform/drawing/trail_renderer.h"

#include "support.h"

namespace morvane {
namespace {

TEST(TrailRenderer, IsItsWidthBehindItsObjectNarrowsToNothingInItsTimeAndSkipsAJump) {
  EmptyGame play;
  constexpr Vec2 start{0,
                       10};  // off the origin, so that only the way the trail runs tells which way is across
  Object& runner = play.scene.Create("runner", start);
  auto& trail = runner.Add<TrailRenderer>(2.0f, 1s);
  trail.startColor = colors::white;
  DrawList picture;
  const auto drawn = [&]() -> const DrawList& {
    picture.Restart({1, 1});
    picture.clip = {{-100, -100}, {100, 100}};
    trail.Draw(picture, {{}, {}, 0});
    return picture;
  };
  // A unit a frame along x, for 50 frames of a sixtieth of a second.
  for (int frame = 0; frame < 50; ++frame) {
    play.Frame();
    runner.MoveBy({1, 0});
  }
  struct Case {
    Vec2 point;
    bool covered;
  };
  for (const Case c : {Case{{48.5f, 0.9f}, true},
                       {{48.5f, -0.9f}, true},
                       {{48.5f, 1.1f}, false},
                       {{0.5f, 0.25f}, true},
                       {{0.5f, -0.25f}, true},
                       {{0.5f, 0.45f}, false},
                       {{-0.5f, 0}, false}}) {
    EXPECT_EQ(Covers(drawn().Vertices(), start + c.point), c.covered) << c.point.x << ", " << c.point.y;
  }

  play.Wait(1.1s);
  EXPECT_FALSE(Covers(drawn().Vertices(), start + Vec2{48.5f, 0.9f}));

  for (int frame = 0; frame < 5; ++frame) {
    play.Frame();
    runner.MoveBy({1, 0});
  }
  EXPECT_TRUE(Covers(drawn().Vertices(), start + Vec2{53.5f, 0.75f}));
  runner.MoveBy({20, 0});
  play.Frame();
  EXPECT_FALSE(Covers(drawn().Vertices(), start + Vec2{65, 0.3f}));
}

}  // namespace
}  // namespace morvane
