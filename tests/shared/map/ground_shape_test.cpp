/*
 * Checks that the two answers of a GroundShape, Contains and its triangles, agree about where the
 * ground lies. Each case writes its points to a small TOML file, loads it as Data, builds the
 * shape and puts one point to both. A last shape has an edge, where the two answers are meant to
 * differ.
 */
#include "shared/map/ground_shape.h"

#include "support.h"

namespace morvane {
namespace {

TEST(GroundShape, PaintsAPathOrAnAreaWhereItLiesAndNowhereElse) {
  const TempFolder folder;
  struct Case {
    std::string_view points;
    Vec2 point;
    bool inside;
  };
  // A path of width 2 that turns a corner, with round ends, a ring of one, an area with a corner cut out of
  // it, given either way round, and an area smaller than a unit.
  constexpr std::string_view path = "[[0, 0], [5, 0], [10, 0], [10, 5], [10, 10]]\nwidth = 2",
                             ring = "[[0, 0], [10, 0], [10, 10], [0, 10], [0, 0]]\nwidth = 2",
                             area = "[[0, 0], [10, 0], [10, 4], [4, 4], [4, 10], [0, 10]]",
                             clockwise = "[[0, 10], [4, 10], [4, 4], [10, 4], [10, 0], [0, 0]]",
                             speck = "[[0, 0], [0.5, 0], [0.5, 0.5], [0, 0.5]]";
  // A path of width 2 reaches 1 to either side of its line and 1 past its ends: (-0.8, 0) lies in
  // the round end, (-1.2, 0) beyond it. The point (7, 7) falls in the corner cut out of the area.
  for (const Case c : {Case{path, {2.5f, 0.5f}, true},
                       {path, {2.5f, -0.5f}, true},
                       {path, {2.5f, 1.5f}, false},
                       {path, {10.5f, 2.5f}, true},
                       {path, {5, 5}, false},
                       {path, {-0.8f, 0}, true},
                       {path, {-1.2f, 0}, false},
                       {path, {10.5f, 9.5f}, true},
                       {ring, {5, 0.5f}, true},
                       {ring, {0.5f, 5}, true},
                       {ring, {5, 5}, false},
                       {area, {2, 8}, true},
                       {area, {8, 2}, true},
                       {area, {7, 7}, false},
                       {area, {-0.5f, 5}, false},
                       {clockwise, {2, 8}, true},
                       {clockwise, {7, 7}, false},
                       {speck, {0.1f, 0.3f}, true}}) {
    const GroundShape shape(Data::Load(
        folder.Write("shape.toml", "smooth = false\nfill = '#808080'\npoints = " + std::string(c.points))));
    SCOPED_TRACE(testing::Message() << c.points << " at " << c.point.x << ", " << c.point.y);
    EXPECT_EQ(shape.Contains(c.point), c.inside);
    // Covers counts a point only strictly inside a triangle, so a point right on a seam can read
    // as bare.
    EXPECT_EQ(Covers(shape.triangles, c.point), c.inside);
  }
  const GroundShape edged(Data::Load(folder.Write(
      "shape.toml",
      "smooth = false\nfill = '#808080'\nedge = '#404040'\nedgeWidth = 1\npoints = " + std::string(area))));
  // Half a unit outside the area the edge is painted, but Contains goes by the outline without it.
  EXPECT_TRUE(Covers(edged.triangles, {-0.5f, 5}) && !edged.Contains({-0.5f, 5})) << "an edge lies around it";
}

}  // namespace
}  // namespace morvane
