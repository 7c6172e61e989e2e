#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/random.h"
#include "shared/tags.h"

namespace morvane {

/// Decides who eats whom when two zombies touch.
enum class Layer : std::uint8_t { Default = 0, Red = 8, Cyan = 9, Green = 10, Super = 14, Poisoned = 15 };

enum class Team { Red, Cyan, Green };
inline constexpr std::array allTeams{Team::Red, Team::Cyan, Team::Green};

namespace colors {
inline constexpr Color red{1, 0, 0, 1}, cyan{0, 1, 1, 1}, green{0, 1, 0, 1};
inline constexpr Color purple{0.78f, 0.25f, 1, 1};
inline constexpr Color poisonColor{0.72f, 0.68f, 0.16f, 1};
/// Of a score that is counting up.
inline constexpr Color yellow{1, 0.92156863f, 0.015686275f, 1};
}  // namespace colors

struct TeamTraits {
  std::string_view name;
  Color color;
  Layer layer;
  Tag barrel;
  Team eats;
};

inline constexpr std::array<TeamTraits, 3> teamTraits{{
    {"Red", colors::red, Layer::Red, Tag::ColorBarrelRed, Team::Green},
    {"Cyan", colors::cyan, Layer::Cyan, Tag::ColorBarrelCyan, Team::Red},
    {"Green", colors::green, Layer::Green, Tag::ColorBarrelGreen, Team::Cyan},
}};

constexpr const TeamTraits& Traits(Team team) { return teamTraits[static_cast<std::size_t>(team)]; }

/// The team with that trait, as in `TeamWith(&TeamTraits::barrel, other.tag)`.
template <class T>
constexpr std::optional<Team> TeamWith(T TeamTraits::*trait, const std::type_identity_t<T>& value) {
  for (const Team team : allTeams) {
    if (Traits(team).*trait == value) return team;
  }
  return std::nullopt;
}

constexpr std::optional<Team> TeamOf(Color color) { return TeamWith(&TeamTraits::color, color); }
constexpr std::optional<Team> TeamOf(Layer layer) { return TeamWith(&TeamTraits::layer, layer); }

/// The colour cycle, and the super state that eats all three teams.
constexpr bool Eats(Layer eater, Layer prey) {
  const auto hunter = TeamOf(eater), hunted = TeamOf(prey);
  return hunted && (eater == Layer::Super || (hunter && Traits(*hunter).eats == *hunted));
}

/// Either of the two other teams, with equal chance.
inline Team AnotherTeam(Team team, Random& random) {
  return allTeams[(static_cast<std::size_t>(team) + 1 + random.Range(0, 2)) % allTeams.size()];
}

}  // namespace morvane
