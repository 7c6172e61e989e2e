/*
 * Declares the functions that fill a given scene with a front-end screen.
 */
#pragma once

#include "platform/core/scene.h"

namespace morvane {

void BuildSplash(Scene& scene);
void BuildSecondSplash(Scene& scene);
void BuildTitleIntro(Scene& scene);
void BuildStartMenu(Scene& scene);

}  // namespace morvane
