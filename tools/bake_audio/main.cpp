// Bakes one recipe file or score into Ogg clips, and lists them in an index beside them.

#include <cctype>
#include <fstream>
#include <iostream>

#include "level.h"
#include "recipe.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// race_end.abc is MusicRaceEnd.
std::string ClipOfScore(const fs::path& score) {
  std::string name = "Music";
  // Treats the start as if it followed an underscore, so the first letter is raised too.
  char previous = '_';
  for (char letter : score.stem().string()) {
    if (letter != '_') name += previous == '_' ? static_cast<char>(std::toupper(letter)) : letter;
    previous = letter;
  }
  return name;
}

// Bakes one source into `folder` and gathers an entry in `index` for each clip. Both ways in end
// in Master, but a score skips Finish, and with it the mastering effects and the fades.
struct Baker {
  const Studio& studio;
  toml::table common;
  fs::path folder;
  toml::table index{};

  void BakeScore(const fs::path& score) {
    Sound music = studio.PlayLoop(score);
    Centre(music);
    Master(ClipOfScore(score), std::move(music), "music", true);
  }

  void BakeRecipes(const toml::table& file) {
    Recipes recipes{studio, file, common};
    for (const auto& [key, node] : file) {
      const std::string name(key.str());
      // Names without a capital are building blocks, rendered when another recipe refers to them
      // through `use`.
      if (!std::isupper(name[0])) continue;
      try {
        // A copy, since a later recipe may `use` the rendered sound and must get it without this
        // clip's finishing.
        Sound clip = recipes.Named(name);
        const double loop = file[name]["loop"].value_or(0.0);
        Finish(clip, loop);
        Master(name, std::move(clip), file[name]["kind"].value_or("effect"), loop > 0);
      } catch (const std::runtime_error& error) {
        throw std::runtime_error(name + ", line " + std::to_string(node.source().begin.line) + ": " +
                                 error.what());
      }
    }
  }

  // The mastering effects come first, so that any tail they add to a loop is folded onto its start
  // by Wrap. A loop is neither trimmed nor faded, as that would shift it or leave a dip at its
  // seam.
  void Finish(Sound& clip, double loop) const {
    clip = studio.Apply(clip, common["mastering"].value_or(""));
    if (loop > 0) return Wrap(clip, loop);
    TrimStart(clip);
    Fade(clip, 0.002, 0.02);
  }

  void Master(const std::string& name, Sound clip, const std::string& kindName, bool loops) {
    const auto kind = common["kinds"][kindName];
    if (!kind) throw std::runtime_error("there is no kind `" + kindName + "`");
    // A kind without a window has the whole clip measured as one stretch.
    Level(clip, kind["loudness"].value_or(0.0), kind["window"].value_or(clip.Seconds()),
          kind["ceiling"].value_or(0.0));
    studio.Encode(clip, common["quality"].value_or(3), folder / (name + ".ogg"));
    index.insert(name, toml::table{{"seconds", clip.Seconds()},
                                   {"loop", loops},
                                   {"group", kind["group"].value_or("effects")},
                                   {"stream", kind["stream"].value_or(false)}});
  }
};

void Bake(const fs::path& soundFont, const fs::path& common, const fs::path& source, const fs::path& index) {
  const Studio studio(soundFont, index.string() + ".scratch");
  Baker baker{studio, toml::parse_file(common.string()), index.parent_path()};
  if (source.extension() == ".abc") {
    baker.BakeScore(source);
  } else {
    baker.BakeRecipes(toml::parse_file(source.string()));
  }
  // Written last, so a bake that throws leaves the index untouched. The flush in std::endl makes a
  // failed write show in the stream's state.
  if (!(std::ofstream(index) << baker.index << std::endl))
    throw std::runtime_error("cannot write " + index.string());
}

}  // namespace
}  // namespace morvane

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: morvane-bake-audio SOUND_FONT COMMON SOURCE INDEX\n";
    return 2;
  }
  try {
    morvane::Bake(argv[1], argv[2], argv[3], argv[4]);
    return 0;
  } catch (const toml::parse_error& error) {
    // A toml::parse_error is itself a std::exception, so this handler has to stand before the
    // general one.
    std::cerr << error << '\n';
  } catch (const std::exception& error) {
    std::cerr << argv[3] << ": " << error.what() << '\n';
  }
  return 1;
}
