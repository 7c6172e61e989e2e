/*
 * Draws pictures and sprites into a DrawList and reads back its vertices and pieces, without a
 * screen to look at. The checks rely on the layout of the list: six vertices for each quad, in the
 * order in which the quads were added.
 */
#include "platform/game.h"
#include "support.h"

namespace morvane {
namespace {

TEST(DrawList, ASlicedPictureFillsItsBoxInNineCellsAndKeepsItsBorders) {
  EmptyGame play;
  DrawList picture;
  picture.Restart({1280, 720});
  picture.AddSliced(play.game.art.Get("ui/buttonGreen"), {{100, 100}, {700, 400}}, {}, colors::white);
  std::vector<Rect> cells;
  const auto& corners = picture.Vertices();
  // The first and third vertices of a quad are opposite corners, enough to rebuild its rectangle.
  for (std::size_t i = 0; i + 2 < corners.size(); i += 6)
    cells.push_back({corners[i].position, corners[i + 2].position});

  // The button's border is 30 wide.
  constexpr std::array<float, 4> lines{100, 130, 370, 400}, columns{100, 130, 670, 700};
  // Cells go row by row: cell 5 is column 2 of row 1, so it spans 670 to 700 across and 130 to 370
  // down.
  std::vector<Rect> expected;
  for (int cell = 0; cell < 9; ++cell) {
    const int column = cell % 3, row = cell / 3;
    expected.push_back({{columns[column], lines[row]}, {columns[column + 1], lines[row + 1]}});
  }
  EXPECT_EQ(cells, expected);
}

TEST(DrawList, APartOfASpriteMovesWithThePartItHangsFrom) {
  EmptyGame play;
  const TempFolder folder;
  const Clip reach(Data::Load(folder.Write("reach.toml", "length = 1\narmBack.x = [40, 40]")));
  const Sprite& grut = play.game.art.Get("characters/bigGrut");
  const auto drawn = [&](const Pose& pose) {
    DrawList picture;
    picture.Restart({1, 1});
    picture.clip = {{-1000, -1000}, {1000, 1000}};
    picture.AddSprite(grut, {}, colors::white, pose);
    return picture.Vertices();
  };
  const auto resting = drawn({}), reaching = drawn({&reach});
  const auto shift = [&](std::string_view part) {
    // Parts are drawn in their own order, one quad each, so the part at index 2 starts at vertex
    // 12.
    const auto index = static_cast<std::size_t>(std::ranges::find(grut.parts, part, &Sprite::Part::name) -
                                                grut.parts.begin());
    return reaching[6 * index].position - resting[6 * index].position;
  };
  ASSERT_EQ(grut.parts.front().name, "armBack");
  EXPECT_GT(shift("armBack").Length(), 0.1f);
  // The clip moves only armBack, so an equal shift of the hand must come from the part it hangs
  // from.
  EXPECT_LT((shift("armBackHand") - shift("armBack")).Length(), 1e-3f);
  EXPECT_EQ(shift("torso"), Vec2{});
}

TEST(DrawList, ASpriteDrawnSmallerTakesASmallerCopyOfItsPicture) {
  EmptyGame play;
  const Sprite::Part& arm = play.game.art.Get("characters/bigGrut").parts.front();
  for (const auto& [pixelsPerTexel, level] : {std::pair{1.0f, 0}, {0.45f, 1}, {0.2f, 2}}) {
    DrawList picture;
    picture.Restart({1, 1});
    picture.clip = {{-1000, -1000}, {1000, 1000}};
    // Makes one texel cover pixelsPerTexel pixels: 100 texels over a box 4 wide, at 0.45, give a
    // scale of 11.25 and a width of 45.
    const float scale = pixelsPerTexel * arm.texels.Size().x / arm.box.Size().x;
    picture.AddSprite(play.game.art.Get("characters/bigGrut"), Affine::Scale({scale, scale}), colors::white);
    EXPECT_EQ(picture.Pieces().front().texture, &(*arm.page)[level]) << pixelsPerTexel;
  }
}

}  // namespace
}  // namespace morvane
