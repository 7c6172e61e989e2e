/*
 * Compares sprite positions between the two variants of each level's form, for player and rival.
 */
#include "arena/forms.h"

#include "support.h"

namespace morvane {
namespace {

TEST(Forms, BooGirlIsDrawnWhereSpookidIsButInThePlayersSecondForm) {
  for (int level = 1; level <= topLevel; ++level) {
    // At level 2 equality has to be false, so matching positions fail there.
    EXPECT_EQ(PlayerForm(level, true).spritePos == PlayerForm(level, false).spritePos, level != 2) << level;
    EXPECT_EQ(RivalForm(level, true).spritePos, RivalForm(level, false).spritePos) << level;
  }
}

}  // namespace
}  // namespace morvane
