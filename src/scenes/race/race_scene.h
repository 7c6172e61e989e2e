/*
 * Gives the scene list the function that fills the race scene.
 */
#pragma once

#include "platform/core/scene.h"

namespace morvane {

void BuildRace(Scene& scene);

}  // namespace morvane
