#include "platform/drawing/trail_renderer.h"

#include "support.h"

namespace morvane {
namespace {

/// Whether a triangle of the picture covers the point.
bool Covers(const DrawList& picture, Vec2 point) {
  const auto& corners = picture.Vertices();
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    const Vec2 a = corners[i].position, b = corners[i + 1].position, c = corners[i + 2].position;
    const float ab = (b - a).Cross(point - a), bc = (c - b).Cross(point - b), ca = (a - c).Cross(point - c);
    if ((ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0)) return true;
  }
  return false;
}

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
    EXPECT_EQ(Covers(drawn(), start + c.point), c.covered) << c.point.x << ", " << c.point.y;
  }

  play.Wait(1.1s);
  EXPECT_FALSE(Covers(drawn(), start + Vec2{48.5f, 0.9f}));

  for (int frame = 0; frame < 5; ++frame) {
    play.Frame();
    runner.MoveBy({1, 0});
  }
  EXPECT_TRUE(Covers(drawn(), start + Vec2{53.5f, 0.75f}));
  runner.MoveBy({20, 0});
  play.Frame();
  EXPECT_FALSE(Covers(drawn(), start + Vec2{65, 0.3f}));
}

}  // namespace
}  // namespace morvane
