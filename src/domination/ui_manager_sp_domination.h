#pragma once

#include "arena/hud/ui_manager_sp.h"

namespace morvane {

/// The laboratory shows a match as every other map does.
using UIManagerSPDomination = UIManagerSP;

}  // namespace morvane
