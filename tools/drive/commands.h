#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace morvane {

/// Runs one command a line and answers each with a line of JSON. Returns false at the first bad one.
bool RunScript(Driver& driver, std::istream& script, std::ostream& answers);

}  // namespace morvane
