#include "drive/autopilot.h"

namespace morvane {

AutopilotMove Autopilot(Scene& /*scene*/) { return {}; }

}  // namespace morvane
