/*
 * Runs the art baker on small SVG sheets and checks the atlas it writes or the complaint it gives.
 * Bake wraps the content in a sheet, and the fixture's Run returns the baker's words, which are
 * empty when all went well.
 */
#include "platform/core/data_file.h"
#include "tools/baking.h"

namespace morvane {
namespace {

using testing::HasSubstr;

struct BakeArt : Baking {
  /// Bakes a sheet whose content starts on line 2. Gives what the baker complained of.
  std::string Bake(const std::string& content) const {
    folder.Write("sheet.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' data-scale='1'>\n" + content + "</svg>");
    return Run("morvane-bake-art", "atlas.toml atlas.d sheet.svg");
  }
};

TEST_F(BakeArt, DrawsAnotherSheetsSpriteWithoutItsLayoutAndWithItsOwnIds) {
  folder.Write(
      "other.svg",
      "<svg xmlns='http://www.w3.org/2000/svg'><defs><rect id='shape' width='30' height='10'/></defs>"
      "<g id='bar' transform='translate(500 500)'><use href='#shape'/></g></svg>");
  // Both sheets have an id "shape". Had the bar picked up this sheet's one, the frame would be 900
  // wide instead of 30.
  ASSERT_EQ(Bake("<defs><rect id='shape' width='900' height='900'/></defs>"
                 "<g id='thing' transform='translate(70 70)'><use href='other.svg#bar' x='-5' y='-10'/></g>"),
            "");

  const Data atlas = Data::Load(folder.path / "atlas.toml");
  std::vector<int> frame;
  for (const Data& number : atlas["sprites"]["thing"]["frame"].Items())
    frame.push_back(static_cast<int>(number.Number()));
  // The corner is the x and y of the use and the size is that of the other sheet's rectangle; the
  // shifts by 500 and 70 leave no trace.
  EXPECT_THAT(frame, testing::ElementsAre(-5, -10, 30, 10));
  // The other sheet is not on the command line, so the baker has to note it by itself.
  EXPECT_THAT(Read("atlas.d"), HasSubstr("other.svg"));
}

TEST_F(BakeArt, NamesTheLineOfWhatIsBroken) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"<g id='a'><use href='#nothing'/></g>", "an id \"nothing\""},
      {"<g id='a'><use href='gone.svg#a'/></g>", "a sheet at"},
      {"<g id='a' data-frame='0 0 5'/>", "4 number(s) in data-frame"},
      {"<g id='a'><g data-part='head'/><g/></g>", "data-part on every child"},
      {"<g id='a'><g data-part='head' data-parent='head'/></g>", "data-parent not to lead round"},
      {"<g id='a'/>", "the sprite \"a\" to paint something"}};
  for (const auto& [content, expected] : cases)
    EXPECT_THAT(Bake(content), HasSubstr("sheet.svg:2: expected " + expected));
}

}  // namespace
}  // namespace morvane
