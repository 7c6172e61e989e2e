/*
 * Draws a text too long for its box and reads the quads back, to check their order and that the
 * line was shrunk.
 */
#include "platform/game.h"
#include "support.h"

namespace morvane {
namespace {

TEST(Fonts, DrawEachLetterOverItsInkOutlineAndShrinkALongTextToItsBox) {
  EmptyGame play;
  DrawList picture;
  picture.Restart({1280, 720});
  const Rect box{{100, 100}, {300, 140}};
  const std::string text = "ZOMBIES EAT ALL";
  play.game.fonts.Draw(picture, text, {.size = 40, .color = colors::white}, box, {});

  constexpr std::array<std::uint8_t, 4> ink{0x17, 0x12, 0x1f, 0xff}, white{0xff, 0xff, 0xff, 0xff};
  std::vector<std::array<std::uint8_t, 4>> quads;
  const auto& corners = picture.Vertices();
  for (std::size_t i = 0; i < corners.size(); i += 6) quads.push_back(corners[i].color);
  const auto firstWhite = std::ranges::find(quads, white);
  // The whole outline comes before the first white quad, so no letter's outline covers its
  // neighbour. Spaces count as well, which makes 15 of each.
  EXPECT_EQ(std::count(quads.begin(), firstWhite, ink), std::ssize(text));
  EXPECT_EQ(std::count(firstWhite, quads.end(), white), std::ssize(text));
  for (const DrawList::Vertex& corner : corners) {  // the outline may stand out a little
    EXPECT_GE(corner.position.x, box.min.x - 6);
    EXPECT_LE(corner.position.x, box.max.x + 6);
  }
}

}  // namespace
}  // namespace morvane
