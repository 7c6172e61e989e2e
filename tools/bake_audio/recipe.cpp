/*
 * Renders recipes by recursion: Render asks Source for raw sound, shapes and levels it, and has
 * Place repeat it. Source may call Named for `use` or Render for each of the `layers`, so one
 * recipe can be built out of others. Named keeps what it has rendered, which saves work and also
 * shows up a recipe that leads back to itself. Bad recipes end in a std::runtime_error.
 */
#include "recipe.h"

#include <algorithm>
#include <array>
#include <random>

#include "level.h"

namespace morvane {
namespace {

// A misspelt key stops the bake instead of being ignored, so a new key must be added here too.
// `kind` and `loop` are read by the Baker.
constexpr auto knownKeys = std::to_array<std::string_view>(
    {"synth",  "say",  "voice", "notes", "instrument", "tempo", "drums", "use",     "layers", "glide",
     "length", "fade", "fx",    "room",  "at",         "pitch", "gain",  "scatter", "kind",   "loop"});

// A key may hold one number or a list of them.
std::vector<double> Numbers(const toml::table& recipe, std::string_view key,
                            std::vector<double> otherwise = {}) {
  const toml::node* node = recipe.get(key);
  if (!node) return otherwise;
  if (node->is_number()) return {node->value_or(0.0)};

  const toml::array* list = node->as_array();
  // An empty list is refused because callers take its front or divide by its size.
  if (!list || list->empty() ||
      !std::all_of(list->begin(), list->end(), [](auto& n) { return n.is_number(); })) {
    throw std::runtime_error("`" + std::string(key) + "` takes numbers");
  }
  std::vector<double> numbers;
  for (const toml::node& number : *list) numbers.push_back(number.value_or(0.0));
  return numbers;
}

// Sounds the sound once for each `at`, or as often as `scatter` says.
Sound Place(const Sound& sound, const toml::table& recipe) {
  const auto times = Numbers(recipe, "at", {0}), pitches = Numbers(recipe, "pitch", {0});
  const auto gains = Numbers(recipe, "gain", {0}), scatter = Numbers(recipe, "scatter");
  // FramesIn would turn a negative time into a huge unsigned count.
  if (std::ranges::min(times) < 0) throw std::runtime_error("`at` cannot be negative");

  Sound mix;
  const auto play = [&](double time, double pitch, double gain) {
    MixInto(mix, pitch == 0 ? sound : Glide(sound, {pitch}), time, FromDecibels(gain));
  };
  // The times set the number of plays, and shorter lists start over: three times with gains 0 and
  // -6 give 0, -6, 0.
  if (scatter.empty()) {
    for (std::size_t i = 0; i < times.size(); ++i)
      play(times[i], pitches[i % pitches.size()], gains[i % gains.size()]);
    return mix;
  }

  if (scatter.size() != 3) throw std::runtime_error("`scatter` takes a count, seconds and semitones");
  const double count = scatter[0], seconds = scatter[1], semitones = scatter[2];
  // The seed comes from the recipe's own numbers, so each bake scatters alike: 8, 2 and 3 give
  // 823. Changing the order of the draws below would change the sound.
  std::mt19937 generator(static_cast<unsigned>(count * 100 + seconds * 10 + semitones));
  const auto random = [&] { return static_cast<double>(generator()) / std::mt19937::max(); };
  for (int i = 0; i < count; ++i) {
    // Each play falls in its own slice: with 4 over 2 seconds, the second starts 0.5 to 1 second
    // after the first `at`.
    const double time = times[0] + (i + random()) * seconds / count;
    const double pitch = pitches[0] + (2 * random() - 1) * semitones;
    play(time, pitch, gains[0] - 9 * random());
  }
  return mix;
}

}  // namespace

const Sound& Recipes::Named(const std::string& name) {
  // The empty entry goes in before rendering, so a recipe that comes round to itself finds it
  // still empty and throws below. References handed out earlier stay good, as a std::map does not
  // move its entries.
  const auto [entry, isNew] = rendered.try_emplace(name);
  if (isNew) {
    const toml::table* recipe = file.contains(name) ? file[name].as_table() : common[name].as_table();
    if (!recipe) throw std::runtime_error("there is no recipe `" + name + "`");
    entry->second = Render(*recipe);
  }
  if (entry->second.samples.empty()) throw std::runtime_error("`" + name + "` uses itself");
  return entry->second;
}

Sound Recipes::Render(const toml::table& recipe) {
  for (const auto& [key, value] : recipe) {
    if (std::ranges::find(knownKeys, key.str()) == knownKeys.end()) {
      throw std::runtime_error("unknown key `" + std::string(key.str()) + "`");
    }
  }

  Sound sound = Source(recipe);
  if (recipe.contains("glide")) sound = Glide(sound, Numbers(recipe, "glide"));
  // Cuts the sound or pads it with silence, after the glide, which changes the length, and before
  // the fade, which must end where the sound does.
  if (const auto length = recipe["length"].value<double>()) sound.samples.resize(FramesIn(*length));
  const auto fade = Numbers(recipe, "fade", {0});
  Fade(sound, fade.front(), fade.back());
  if (std::string effects = Effects(recipe); !effects.empty()) sound = studio.Apply(sound, effects);

  // Layers start out equally loud, so that `gain` alone states their balance.
  Scale(sound, FromDecibels(-20 - Loudness(sound, 0.1)));
  // Comes after the levelling, which would otherwise cancel out `gain`.
  return Place(sound, recipe);
}

Sound Recipes::Source(const toml::table& recipe) {
  const auto text = [&](std::string_view key) { return recipe[key].value<std::string>(); };
  const int tempo = recipe["tempo"].value_or(120);

  // The first source key found wins, in the order of these tests, and the others are ignored.
  if (const auto synth = text("synth")) return studio.Synthesise(*synth);
  if (const auto say = text("say")) return studio.Speak(*say, text("voice").value_or("m3"));
  if (const auto notes = text("notes"))
    return studio.PlayPhrase(*notes, recipe["instrument"].value_or(0), tempo);
  if (const auto drums = text("drums")) return studio.PlayPhrase(*drums, Studio::drumKit, tempo);
  if (const auto use = text("use")) return Named(*use);

  const toml::array* layers = recipe["layers"].as_array();
  if (!layers || !layers->is_array_of_tables()) {
    throw std::runtime_error("a recipe needs `synth`, `say`, `notes`, `drums`, `use` or `layers`");
  }
  Sound mix;
  // Render has already applied the layer's own `at` and `gain`, so it goes in unshifted and
  // unscaled.
  for (const toml::node& layer : *layers) MixInto(mix, Render(*layer.as_table()), 0, 1);
  return mix;
}

std::string Recipes::Effects(const toml::table& recipe) const {
  std::string effects = recipe["fx"].value_or("");
  const auto room = recipe["room"].value<std::string>();
  if (!room) return effects;
  const auto reverb = common["rooms"][*room].value<std::string>();
  if (!reverb) throw std::runtime_error("there is no room `" + *room + "`");
  return effects + " " + *reverb;
}

}  // namespace morvane
