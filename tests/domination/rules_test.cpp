/*
 * Compares the domination forms with the classic ones level by level, and checks that their speed
 * rises in small steps.
 */
#include "domination/rules.h"

#include "arena/forms.h"
#include "support.h"

namespace morvane {
namespace {

bool Same(const Sided<Shape>& one, const Sided<Shape>& other) {
  return one.right == other.right && one.left == other.left;
}

TEST(DominationForms, HaveTheClassicBodiesButAtTheFifthLevel) {
  for (const bool girl : {false, true}) {
    for (int level = 1; level <= topLevel; ++level) {
      SCOPED_TRACE(testing::Message() << "level " << level << (girl ? ", BooGirl" : ", Spookid"));
      const Form player = DominationPlayerForm(level, girl), rival = DominationRivalForm(level, girl);
      const Form classicPlayer = PlayerForm(level, girl), classicRival = RivalForm(level, girl);
      EXPECT_TRUE(Same(player.box, classicPlayer.box));
      // The level is part of the expected value, so the test also fails if the fifth level's
      // circle becomes the classic one. The player's box stays classic even there, while the rival
      // differs in both shapes.
      EXPECT_EQ(Same(player.circle, classicPlayer.circle), level != 5);
      EXPECT_EQ(Same(rival.box, classicRival.box), level != 5);
      EXPECT_EQ(Same(rival.circle, classicRival.circle), level != 5);
    }
  }
}

TEST(DominationForms, GainSpeedAtEveryLevelButNeverMoreThanOne) {
  // The first level has nothing below it to gain on, so the comparison starts at the second.
  for (int level = 2; level <= topLevel; ++level) {
    for (const auto form : {DominationPlayerForm, DominationRivalForm}) {
      const float gain = form(level, false).speed - form(level - 1, false).speed;
      EXPECT_GT(gain, 0) << "level " << level;
      EXPECT_LE(gain, 1) << "level " << level;
    }
  }
}

}  // namespace
}  // namespace morvane
