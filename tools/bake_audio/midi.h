#pragma once

#include <string_view>

namespace morvane {

// The length of a MIDI file of one tempo, to the nearest quarter note. Throws if its voices differ in length.
double MidiSeconds(std::string_view bytes);

}  // namespace morvane
