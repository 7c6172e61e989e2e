/*
 * Works out how long a score lasts from the bytes of its MIDI file. MidiSeconds walks the chunks
 * and hands each to ReadTrack, which adds up the waits between events. The tempo may sit in a
 * track without notes, so it is picked up before such a track is skipped. All reading goes through
 * Reader, which throws if the bytes run out.
 */
#include "midi.h"

#include <stdexcept>
#include <string>

namespace morvane {
namespace {

struct Reader {
  std::string_view bytes;

  std::string_view Take(std::size_t count) {
    if (count > bytes.size()) throw std::runtime_error("its MIDI file is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
  }

  unsigned Number(std::size_t size) {
    unsigned number = 0;
    // A char may be signed, and 0xff would then set all the higher bits.
    for (char byte : Take(size)) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
  }

  unsigned VariableNumber() {
    unsigned number = 0, byte = 0x80;
    while (byte & 0x80) {
      byte = Number(1);
      // Seven bits a byte, high ones first: 0x81 0x48 is 1 * 128 + 72 = 200.
      number = number << 7 | (byte & 0x7f);
    }
    return number;
  }
};

struct Track {
  unsigned ticks = 0;
  unsigned microsecondsPerBeat = 0;
  bool hasNotes = false;
};

// abc2midi gives every event its status byte.
Track ReadTrack(Reader events) {
  constexpr unsigned meta = 0xff, tempo = 0x51, noteOn = 0x9, program = 0xc, pressure = 0xd;
  Track track;
  while (!events.bytes.empty()) {
    // Counted for every event, so a rest before the end-of-track event is part of the length.
    track.ticks += events.VariableNumber();
    const unsigned status = events.Number(1), message = status >> 4;
    if (status == meta) {
      const unsigned type = events.Number(1);
      Reader data{events.Take(events.VariableNumber())};
      if (type == tempo) track.microsecondsPerBeat = data.Number(3);
    } else {
      events.Take(message == program || message == pressure ? 1 : 2);
      track.hasNotes |= message == noteOn;
    }
  }
  return track;
}

}  // namespace

double MidiSeconds(std::string_view bytes) {
  Reader file{bytes};
  file.Take(12);
  const unsigned ticksPerBeat = file.Number(2);
  if (ticksPerBeat == 0) throw std::runtime_error("the score has no beat");

  unsigned beats = 0, microsecondsPerBeat = 0;
  while (!file.bytes.empty()) {
    file.Take(4);
    const Track track = ReadTrack({file.Take(file.Number(4))});
    if (track.microsecondsPerBeat) microsecondsPerBeat = track.microsecondsPerBeat;
    if (!track.hasNotes) continue;
    // Rounds to the nearest beat: at 480 ticks a beat, 7673 gives (7673 + 240) / 480 = 16.
    const unsigned trackBeats = (track.ticks + ticksPerBeat / 2) / ticksPerBeat;
    if (beats && trackBeats != beats) {
      throw std::runtime_error("one voice lasts " + std::to_string(beats) + " quarter notes and another " +
                               std::to_string(trackBeats));
    }
    beats = trackBeats;
  }
  return beats * (microsecondsPerBeat / 1e6);
}

}  // namespace morvane
