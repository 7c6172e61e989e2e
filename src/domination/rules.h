#pragma once

#include "arena/arena_zombie.h"

namespace morvane {

/// The size rule: a zombie eats any of a lower level, and one of its own only if it alone is in turbo.
bool Outsizes(const ArenaZombie& eater, const ArenaZombie& prey);

/// The classic forms, at speeds that differ less from level to level.
Form DominationPlayerForm(int level, bool girl);
Form DominationRivalForm(int level, bool girl);

}  // namespace morvane
