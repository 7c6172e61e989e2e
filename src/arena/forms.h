#pragma once

#include "arena/form_names.h"
#include "shared/zombie/form.h"

namespace morvane {

using FormTable = Form (*)(int level, bool girl);

Form PlayerForm(int level, bool girl);
Form RivalForm(int level, bool girl);

/// What eating a zombie of that level is worth.
constexpr int PointsFor(int level) { return 100 * level; }

/// The yeti's look and colliders, over the rest of a level's form.
Form YetiForm(Form ofLevel, bool isPlayer);

}  // namespace morvane
