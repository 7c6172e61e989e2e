#pragma once

#include <array>
#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/mixer.h"

struct Mix_Chunk;

namespace morvane {

/// The sound device. A voice is whatever address its owner names it by.
class Speaker {
 public:
  /// Null if there is no device.
  static std::unique_ptr<Speaker> Open(Cache& cache);
  Speaker(Cache& cache, int rate);
  ~Speaker();

  /// Starts decoding the clip in the background.
  void Prepare(const AudioClip& clip);
  void Start(const void* voice, const AudioClip& clip, Seconds position, float gain);
  void SetGain(const void* voice, float gain);
  void Stop(const void* voice);
  void SetMuffle(float amount) { muffle = amount; }
  void Suspend(bool suspended);

 private:
  struct Stream;
  void Polish(float* samples, int count);

  Cache& cache;
  int rate;
  std::map<const AudioClip*, std::shared_future<std::shared_ptr<Mix_Chunk>>> decoded;
  std::vector<const void*> channels;
  std::unique_ptr<Stream> stream;
  std::atomic<float> muffle = 0;
  // Only the device's thread touches these.
  std::array<float, 2> lowPassed{};
  float limiter = 1;
};

}  // namespace morvane
