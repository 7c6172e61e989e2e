#pragma once

#include "sound.h"

namespace morvane {

// The loudness of the loudest stretch of `window` seconds, in LUFS, as played on two speakers.
double Loudness(const Sound& sound, double window);

// Makes both speakers equally loud, however the score placed its instruments, in every stretch of a few
// seconds: a voice that comes in on one side does not pull the whole score over.
void Centre(Sound& sound);

// Brings a sound to a loudness, and ducks the peaks that would then pass the ceiling (dBFS).
void Level(Sound& sound, double loudness, double window, double ceiling);

}  // namespace morvane
