#include "platform/core/data_file.h"
#include "tools/baking.h"

namespace morvane {
namespace {

using testing::HasSubstr;

struct BakeAudio : Baking {
  /// Bakes recipes that start on line 3 of their file. Gives what the baker complained of.
  std::string Bake(const std::string& recipes) const {
    folder.Write("common.toml",
                 "quality = 3\n"
                 "[kinds]\neffect = { loudness = -17, window = 0.2, ceiling = -11 }\n"
                 "[rooms]\nsmall = 'reverb 30 50 40'\n"
                 "[beep]\nsynth = '0.2 sine 440'\n");
    folder.Write("sounds.toml", "# Sounds.\n\n" + recipes);
    // Only scores are played through the sound font, and these recipes have none.
    return Run("morvane-bake-audio", "none.sf3 common.toml sounds.toml index.toml");
  }
};

TEST_F(BakeAudio, ListsEachClipWithItsLengthAndWhetherItLoops) {
  ASSERT_EQ(Bake("[Beep]\nuse = 'beep'\nroom = 'small'\n"
                 "[Hum]\nsynth = '1.5 sine 220'\nloop = 1\n"
                 "[ingredient]\nsynth = '0.1 sine 880'\n"),
            "");

  const Data index = Data::Load(folder.path / "index.toml");
  EXPECT_EQ(index.Entries().size(), 2) << "only names with a capital are clips";
  EXPECT_NEAR(index["Hum"]["seconds"].Double(), 1, 0.001) << "a loop lasts as long as it says";
  EXPECT_TRUE(index["Hum"]["loop"].Bool());
  EXPECT_GT(index["Beep"]["seconds"].Double(), 0.2) << "the room rings on";
  EXPECT_FALSE(index["Beep"]["loop"].Bool());
  EXPECT_EQ(index["Beep"]["group"].Text(), "effects");
  for (const char* clip : {"Beep.ogg", "Hum.ogg"}) EXPECT_TRUE(exists(folder.path / clip)) << clip;
}

TEST_F(BakeAudio, NamesTheClipAndLineOfWhatIsBroken) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"[Beep]\nsynth = '0.2 sine 440'\ncolour = 1\n", "unknown key `colour`"},
      {"[Beep]\nuse = 'boop'\n", "there is no recipe `boop`"},
      {"[Beep]\nuse = 'Beep'\n", "`Beep` uses itself"},
      {"[Beep]\nsynth = '0.2 sine 440'\nroom = 'cave'\n", "there is no room `cave`"},
      {"[Beep]\nsynth = '0.2 sine 440'\nkind = 'loud'\n", "there is no kind `loud`"},
      {"[Beep]\nsynth = '0.2 sine 440'\nat = -1\n", "`at` cannot be negative"}};
  for (const auto& [recipe, expected] : cases)
    EXPECT_THAT(Bake(recipe), HasSubstr("sounds.toml: Beep, line 3: " + expected));
}

}  // namespace
}  // namespace morvane
