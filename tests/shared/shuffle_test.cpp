/*
 * Checks over forty seeds that ShuffleList empties its input and returns the same elements in some
 * order.
 */
#include "shared/shuffle.h"

#include <set>

#include "support.h"

namespace morvane {
namespace {

TEST(ShuffleList, DrawsEveryElementOnceAndAnyOfThemFirst) {
  std::set<int> firsts;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    Random random(seed);
    std::vector<int> names{1, 2, 3, 4};
    std::vector<int> drawn = ShuffleList(names, random);
    EXPECT_TRUE(names.empty());
    firsts.insert(drawn.front());
    // Sorting comes after the first draw is noted, as it puts 1 in front.
    std::ranges::sort(drawn);
    EXPECT_EQ(drawn, (std::vector{1, 2, 3, 4}));
  }
  EXPECT_EQ(firsts.size(), 4U);
}

}  // namespace
}  // namespace morvane
