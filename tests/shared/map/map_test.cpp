/*
 * Loads maps from TOML text, lays them in an empty scene and checks the errors, counts and places
 * that result. The first test swaps one piece of a good map at a time and expects an error naming
 * the file and line, then lays the good map itself. The second scatters puddles and checks that
 * they stay out of the boxes closed to them. Both find what was laid by searching the scene's
 * objects for the name of its kind.
 */
#include "shared/map/map.h"

#include "support.h"

namespace morvane {
namespace {

/// A map that reads well, with one of each kind of entry.
constexpr std::string_view goodMap = R"(walls = [-20, -20, 20, 20]
colour = "#5d607a"

[markers]
rats = [[0, 0], [5, 5]]

[kinds.angel]
sprite = "graves/angel"
solid = [[0, 0, 1.7]]
mirror = true

[kinds.pond]
sprite = "christmas/frozenPond"
tag = "Ice"
trigger = [25, 12]

[[place]]
kind = "angel"
at = [[1, 1]]

[[place]]
kind = "pond"
within = [-5, -5, 5, 5]
count = 30
)";

TEST(Map, AMistakeInAMapNamesItsFileAndLine) {
  struct Case {
    std::string_view line, instead, error;
    /// Where the error lies, when not on the changed line itself.
    std::string_view at = {};
  };
  // Each line must occur in goodMap, because its first occurrence is what gets replaced. A missing
  // entry is reported at the heading of its table, and a replacement of several lines has to name
  // the one at fault, so those rows set the last field.
  const Case cases[]{
      {"walls = [-20, -20, 20, 20]", "walls = [-20, -20, 20]", "expected 4 values for \"walls\""},
      {"walls = [-20, -20, 20, 20]", "walls = 'wide'", "expected a list for \"walls\""},
      {"colour = \"#5d607a\"", "colour = \"#5d607\"", "expected a colour like \"#80c0ff\" for \"colour\""},
      {"colour = \"#5d607a\"", "color = \"#5d607a\"", "unknown entry \"color\"; expected one of walls"},
      {"rats = [[0, 0], [5, 5]]", "rats = [[0, 0], [25, 5]]", "expected a spot of \"rats\" inside the walls"},
      {"rats = [[0, 0], [5, 5]]", "rats = [[0, 0]]", "expected 2 values for \"rats\""},
      {"rats = [[0, 0], [5, 5]]", "rats = [0, 0]", "expected 2 spots"},
      {"rats = [[0, 0], [5, 5]]", "mice = [[0, 0], [5, 5]]", "expected an entry \"rats\"", "[markers]"},
      {"solid = [[0, 0, 1.7]]", "solid = [[0, 0]]", "expected 3 values for \"solid\""},
      {"solid = [[0, 0, 1.7]]", "sold = [[0, 0, 1.7]]", "unknown entry \"sold\"; expected one of sprite"},
      {"mirror = true", "mirror = 1", "expected true or false for \"mirror\""},
      {"sprite = \"graves/angel\"", "sprite = []", "expected at least one sprite"},
      {"sprite = \"graves/angel\"", "sprite = \"graves/ghost\"", "there is no sprite \"graves/ghost\""},
      {"tag = \"Ice\"", "tag = \"Slime\"", "unknown tag \"Slime\""},
      {"trigger = [25, 12]", "", "expected an entry \"trigger\"", "[kinds.pond]"},
      {"kind = \"angel\"", "kind = \"devil\"", "unknown kind \"devil\""},
      {"at = [[1, 1]]", "from = [0, 0]\nto = [5, 0]\nstep = 0", "expected a step above zero", "step"},
      {"count = 30", "count = 2.5", "expected a whole number for \"count\""},
      {"count = 30", "count = 3e9", "expected a whole number for \"count\""},
      {"count = 30", "count = 30\nclearOf = { marker = \"rats\", sise = [1, 1] }", "unknown entry \"sise\"",
       "clearOf"},
  };
  const TempFolder folder;
  EmptyGame play;
  for (const Case& c : cases) {
    std::string text(goodMap);
    text.replace(text.find(c.line), c.line.size(), c.instead);
    // An empty replacement would be found at position 0, so the row that drops the trigger must
    // say where to look.
    const auto at = text.find(c.at.empty() ? c.instead : c.at);
    // Newlines before the error plus one: the rats entry has four above it, so its mistakes are at
    // map.toml:5.
    const std::string where =
        "map.toml:" + std::to_string(std::count(text.begin(), text.begin() + at, '\n') + 1);
    const auto file = folder.Write("map.toml", text);
    EXPECT_THAT(
        [&] {
          // Loading, laying and asking for spots all run inside the matcher, since a mistake may
          // come to light at any of them. That two rats are wanted is said only in the call to
          // Spots.
          const Map& map = play.scene.Create("Map").Add<Map>(file);
          map.CreateTerrain();
          map.Spots("rats", 2);
        },
        FailsWith(where + ": " + std::string(c.error)))
        << c.instead;
  }
  folder.Write("map.toml", goodMap);
  const Map& good = play.scene.Create("Map").Add<Map>(folder.path / "map.toml");
  const auto ponds = [&] {
    std::vector<Vec2> at;
    for (const auto& object : play.scene.Objects()) {
      if (object->name == "pond") at.push_back(object->Position());
    }
    return at;
  };
  // The broken maps used this same scene and may have left ponds in it, so only those added from
  // here on are counted.
  const auto before = ponds().size();
  EXPECT_NO_THROW(good.CreateTerrain());
  EXPECT_EQ(ponds().size() - before, 30) << "as many as its count";
  const std::vector<Vec2> laid = ponds();
  for (const Vec2 pond : std::span(laid).subspan(before)) {
    EXPECT_TRUE(std::abs(pond.x) <= 5 && std::abs(pond.y) <= 5)
        << "within its box: " << pond.x << ", " << pond.y;
  }
  EXPECT_EQ(good.Spots("rats", 2), (std::vector<Vec2>{{0, 0}, {5, 5}}));
}

// A scattering stays out of its own box and out of a box about each spot of the marker that it keeps clear
// of.
TEST(Map, AScatteringKeepsClearOfTheSpotsOfAMarker) {
  EmptyGame play;
  const TempFolder folder;
  const auto file = folder.Write("scatter.toml", R"(walls = [-100, -100, 100, 100]
colour = '#000000'
[markers]
wells = [[-50, 0], [50, 0]]
[kinds.puddle]
sprite = 'candy/candyCane'
tag = 'Jelly'
trigger = [1, 1]
[[place]]
kind = 'puddle'
within = [-100, -100, 100, 100]
count = 300
outside = [-10, -100, 10, 100]
clearOf = { marker = 'wells', size = [40, 20] }
)");
  play.scene.Create("ScatterMap").Add<Map>(file).CreateTerrain();
  std::vector<Vec2> puddles;
  for (const auto& each : play.scene.Objects()) {
    if (each->name == "puddle") puddles.push_back(each->Position());
  }
  // Places that are barred must not thin out the count, and with fewer puddles the loop below
  // would prove less.
  ASSERT_THAT(puddles, testing::SizeIs(300));
  for (const auto [x, y] : puddles) {
    // The size is that of the whole box, so it reaches 20 sideways and 10 up and down from a well.
    // Taking abs of x folds both wells onto x = 50: a puddle at (-35, 4) fails, being 15 and 4
    // away, while (-35, 12) passes.
    EXPECT_FALSE(std::abs(x) < 10 || (std::abs(std::abs(x) - 50) < 20 && std::abs(y) < 10)) << x << ", " << y;
  }
}

}  // namespace
}  // namespace morvane
