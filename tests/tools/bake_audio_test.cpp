/*
 * Runs the audio baker on small recipes and scores, then checks its index, its complaints and the
 * sound itself. Bake writes a shared file and a recipe file and returns what the baker said, empty
 * on success. BakeScore bakes a score with the real sound font and has sox decode the clip into
 * samples, which LeftOverRight compares by side.
 */
#include <cmath>
#include <cstring>

#include "platform/core/data_file.h"
#include "tools/baking.h"

namespace morvane {
namespace {

using testing::HasSubstr;

struct BakeAudio : Baking {
  /// Bakes recipes that start on line 3 of their file. Gives what the baker complained of.
  std::string Bake(const std::string& recipes) const {
    // These are the only kind, room and shared recipe there are, so the tests can provoke errors
    // with names such as loud, cave and boop.
    folder.Write("common.toml",
                 "quality = 3\n"
                 "[kinds]\neffect = { loudness = -17, window = 0.2, ceiling = -11 }\n"
                 "[rooms]\nsmall = 'reverb 30 50 40'\n"
                 "[beep]\nsynth = '0.2 sine 440'\n");
    folder.Write("sounds.toml", "# Sounds.\n\n" + recipes);
    // Only scores are played through the sound font, and these recipes have none.
    return Run("morvane-bake-audio", "none.sf3 common.toml sounds.toml index.toml");
  }

  /// Bakes a score, and gives the samples of its clip.
  std::vector<float> BakeScore(const std::string& notes) const {
    folder.Write("common.toml", "[kinds]\nmusic = { loudness = -19, ceiling = -7 }\n");
    folder.Write("side.abc", "X:1\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n%%MIDI program 0\n" + notes);
    // EXPECT rather than ASSERT, because a fatal check cannot be used in a function that returns a
    // value.
    EXPECT_EQ(Run("morvane-bake-audio", MORVANE_SOUND_FONT " common.toml side.abc index.toml"), "");
    const std::string command = "cd '" + folder.path.string() + "' && sox MusicSide.ogg -t f32 side.raw";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string bytes = Read("side.raw");
    // The raw file is bare 32-bit floats, left and right in turn. Whole samples alone are counted,
    // so the copy never reads past the bytes.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
  }
};

TEST_F(BakeAudio, ListsEachClipWithItsLengthAndWhetherItLoops) {
  ASSERT_EQ(Bake("[Beep]\nuse = 'beep'\nroom = 'small'\n"
                 "[Hum]\nsynth = '1.5 sine 220'\nloop = 1\n"
                 "[ingredient]\nsynth = '0.1 sine 880'\n"),
            "");

  const Data index = Data::Load(folder.path / "index.toml");
  EXPECT_EQ(index.Entries().size(), 2) << "only names with a capital are clips";
  // The recipe makes 1.5 s of sound, yet its loop of 1 sets the length of the clip.
  EXPECT_NEAR(index["Hum"]["seconds"].Double(), 1, 0.001) << "a loop lasts as long as it says";
  EXPECT_TRUE(index["Hum"]["loop"].Bool());
  EXPECT_GT(index["Beep"]["seconds"].Double(), 0.2) << "the room rings on";
  EXPECT_FALSE(index["Beep"]["loop"].Bool());
  // The recipe names no kind, so this is the group it gets by default.
  EXPECT_EQ(index["Beep"]["group"].Text(), "effects");
  for (const char* clip : {"Beep.ogg", "Hum.ogg"}) EXPECT_TRUE(exists(folder.path / clip)) << clip;
}

// In decibels, between two times in seconds.
double LeftOverRight(const std::vector<float>& samples, double from, double to) {
  double left = 0, right = 0;
  // Seconds become whole frames before doubling, so i is even and points at a left sample: 4 s
  // starts at 352800. Nothing here checks the end, so the samples must reach it.
  for (auto i = static_cast<std::size_t>(from * 44100) * 2; i < static_cast<std::size_t>(to * 44100) * 2;
       i += 2) {
    left += samples[i] * samples[i];
    right += samples[i + 1] * samples[i + 1];
  }
  // Equal energy gives 0, and twice as much on the left about 3.
  return 10 * std::log10(left / right);
}

TEST_F(BakeAudio, PutsEveryStretchOfAScoreInTheMiddleWhereverItsInstrumentsSit) {
  // Eight bars of two seconds on the left, then eight on the right.
  std::string bars;
  // Four quarter notes at 120 a minute last 2 s, so each half of the score takes 16 s.
  for (int bar = 0; bar < 8; ++bar) bars += "C2 E2 G2 c2 |";
  // Controller 10 is the MIDI pan, with 64 in the middle; 16 and 112 lie 48 to either side of it.
  const std::vector<float> samples =
      BakeScore("%%MIDI control 10 16\n" + bars + "\n%%MIDI control 10 112\n" + bars + "\n");
  ASSERT_EQ(samples.size(), 32 * 44100 * 2);
  // Each half is measured alone, since over the whole score a lean to the left and one to the
  // right would cancel out. Both stretches keep 4 s away from the change at 16 s and from the
  // ends.
  EXPECT_NEAR(LeftOverRight(samples, 4, 12), 0, 0.5) << "decibels more on the left, while it is on the left";
  EXPECT_NEAR(LeftOverRight(samples, 20, 28), 0, 0.5) << "and while it is on the right";
}

// The line is that of the clip's heading, 3 in every case, even where the faulty key stands a line
// or two below it.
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
