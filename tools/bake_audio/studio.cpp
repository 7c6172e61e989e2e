/*
 * Makes sounds by running espeak-ng, abc2midi, fluidsynth and sox as child processes and reading
 * back the samples that they leave in the scratch folder. Samples travel to sox through in.raw and
 * back through out.raw, while a score passes from abc2midi to fluidsynth as score.mid. These names
 * are fixed, so a later call overwrites what an earlier one left, and two calls on one Studio must
 * not overlap. A program that cannot start or that fails ends the call with an exception.
 */
#include "studio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "midi.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

Arguments operator+(Arguments left, const Arguments& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

// Splits at white space and knows no quotes, so text and paths that may hold a space are passed as
// Arguments of their own.
Arguments Words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

// -R seeds the noise, so that a bake repeats exactly.
Arguments SoxCommand() { return Words("sox -R -V1"); }

// Raw samples carry no header, so sox has to be told their type, rate and channels, for an input
// and an output alike.
Arguments RawFile(const fs::path& path, std::size_t channels) {
  return {"-t", "f32", "-r", std::to_string(sampleRate), "-c", std::to_string(channels), path};
}

std::string ReadFile(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return std::move(bytes).str();
}

// Takes whole floats only: 4102 bytes give 1025 samples, and the two bytes left over are dropped.
Sound ReadRaw(const fs::path& path, std::size_t channels) {
  const std::string bytes = ReadFile(path);
  Sound sound{std::vector<float>(bytes.size() / sizeof(float)), channels};
  std::memcpy(sound.samples.data(), bytes.data(), sound.samples.size() * sizeof(float));
  return sound;
}

}  // namespace

Studio::Studio(fs::path soundFontFile, fs::path scratchFolder)
    : soundFont(std::move(soundFontFile)), scratch(std::move(scratchFolder)) {
  fs::create_directories(scratch);
}

// Everything in the folder goes, so it must hold nothing worth keeping. The error code takes a
// failure that would otherwise throw out of a destructor.
Studio::~Studio() {
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
}

Sound Studio::Synthesise(const std::string& synth) const {
  return Sox({"-r", std::to_string(sampleRate), "-n"}, 1, "synth " + synth);
}

Sound Studio::Speak(const std::string& text, const std::string& voice) const {
  const fs::path wave = scratch / "speech.wav";
  Run(Arguments{"espeak-ng", "-z", "-a", "50", "-w", wave, "-v"} + Words("en+" + voice) + Arguments{text});
  Sound speech = Sox({wave}, 1, "");
  TrimStart(speech);
  TrimEnd(speech);
  return speech;
}

Sound Studio::PlayPhrase(const std::string& notes, int instrument, int tempo) const {
  const fs::path score = scratch / "phrase.abc";
  // The stream is a temporary, closed at the end of this statement, so the score is complete
  // before abc2midi reads it. At tempo 120 a quarter lasts 0.5 s, and a plain note, an eighth,
  // 0.25 s.
  std::ofstream(score) << "X:1\nM:none\nL:1/8\nQ:1/4=" << tempo << "\nK:C\n%%MIDI beat 110 110 110 1\n%%MIDI "
                       << (instrument == drumKit ? "channel 10" : "program " + std::to_string(instrument))
                       << '\n'
                       << notes << '\n';
  Sound phrase = Sox(SoxInput(Play(score, "-R 0")), 1, "");
  TrimEnd(phrase);
  return phrase;
}

Sound Studio::PlayLoop(const fs::path& score) const {
  Sound music =
      Play(score, "-o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 -o synth.reverb.level=0.7");
  // The MIDI file that Play left behind tells how long one round of the score lasts.
  Wrap(music, MidiSeconds(ReadFile(scratch / "score.mid")));
  return music;
}

// The level is not restored: an input that peaks at 0.8 is scaled by 0.3125 to 0.25, and the
// effects work from there.
Sound Studio::Apply(Sound sound, const std::string& effects) const {
  // sox clips at full scale and ends with its input, so it gets room above and silence to ring on in.
  Scale(sound, 0.25 / Peak(sound));
  Sound result = Sox(SoxInput(sound), sound.channels, "pad 0 3 " + effects);
  TrimEnd(result);
  return result;
}

void Studio::Encode(const Sound& sound, int quality, const fs::path& ogg) const {
  Run(SoxCommand() + SoxInput(sound) + Arguments{"-C", std::to_string(quality), "--comment", "", ogg});
}

std::string Studio::Run(Arguments arguments) const {
  // The pointers lead into the strings of arguments, which must stay unchanged until the spawn. A
  // null pointer ends the list.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const fs::path log = scratch / "log";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // This has to follow the opening of the log, since it makes standard error a copy of what
  // standard output is by then.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error) throw std::runtime_error("cannot run " + arguments[0] + ": " + std::strerror(error));

  int status = 0;
  // A status other than 0 covers death by a signal as well as a failing exit code.
  if (waitpid(child, &status, 0) < 0 || status != 0) {
    throw std::runtime_error(arguments[0] + " failed\n" + ReadFile(log));
  }
  return ReadFile(log);
}

Sound Studio::Play(const fs::path& score, const std::string& settings) const {
  const fs::path midi = scratch / "score.mid", raw = scratch / "score.raw";
  // abc2midi succeeds whatever it finds, even a bar of the wrong length.
  const std::string remarks = Run({"abc2midi", score, "-o", midi});
  if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos) {
    throw std::runtime_error(remarks);
  }
  // The raw type, the float format and the rate have to agree with what ReadRaw and Sound take for
  // granted.
  Run(Words("fluidsynth -niq -C 0 -T raw -O float -o synth.dynamic-sample-loading=1 " + settings) +
      Arguments{"-r", std::to_string(sampleRate), "-F", raw, soundFont, midi});
  return ReadRaw(raw, 2);
}

Sound Studio::Sox(const Arguments& input, std::size_t channels, const std::string& effects) const {
  const fs::path raw = scratch / "out.raw";
  Run(SoxCommand() + input + RawFile(raw, channels) + Words(effects));
  return ReadRaw(raw, channels);
}

// Writes in.raw as a side effect, so the arguments returned describe this sound only until the
// next call.
Arguments Studio::SoxInput(const Sound& sound) const {
  const fs::path raw = scratch / "in.raw";
  std::ofstream(raw, std::ios::binary)
      .write(reinterpret_cast<const char*>(sound.samples.data()),
             static_cast<std::streamsize>(sound.samples.size() * sizeof(float)));
  return RawFile(raw, sound.channels);
}

}  // namespace morvane
