#pragma once

#include <filesystem>
#include <string>

#include "sound.h"

namespace morvane {

// The outside programs that make and shape sound, and the scratch folder that they work in.
class Studio {
 public:
  static constexpr int drumKit = -1;  // an instrument beside the General MIDI programs

  Studio(std::filesystem::path soundFont, std::filesystem::path scratch);
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;
  ~Studio();

  Sound Synthesise(const std::string& synth) const;
  Sound Speak(const std::string& text, const std::string& voice) const;
  Sound PlayPhrase(const std::string& notes, int instrument, int tempo) const;
  Sound PlayLoop(const std::filesystem::path& score) const;
  Sound Apply(Sound sound, const std::string& effects) const;
  void Encode(const Sound& sound, int quality, const std::filesystem::path& ogg) const;

 private:
  using Arguments = std::vector<std::string>;

  // Returns what the program printed; throws with it if the program fails.
  std::string Run(Arguments arguments) const;
  Sound Play(const std::filesystem::path& score, const std::string& settings) const;
  Sound Sox(const Arguments& input, std::size_t channels, const std::string& effects) const;
  Arguments SoxInput(const Sound& sound) const;

  std::filesystem::path soundFont;
  std::filesystem::path scratch;
};

}  // namespace morvane
