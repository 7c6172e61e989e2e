#pragma once

#include <array>
#include <atomic>
#include <deque>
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
  /// The voice fades out: a sound cut off anywhere but at a zero clicks.
  void Stop(const void* voice);
  void SetMuffle(float amount) { muffle = amount; }
  void Suspend(bool suspended);
  /// Fades the whole mix out, and waits until it has, so that everything can be cut. It comes back with the
  /// next frame.
  void FadeOut();
  /// Ends what has faded out.
  void Frame();

 private:
  struct Stream;
  /// A gain that slides to its target over a few milliseconds. The device's thread slides it.
  struct Fade {
    explicit Fade(int rate);
    void Apply(float* samples, int count);
    std::atomic<float> target = 1, gain = 0;
    float step;
    bool IsClosed() const { return target == 0 && gain == 0; }
  };
  void Polish(float* samples, int count);
  void Dip();

  Cache& cache;
  int rate;
  std::map<const AudioClip*, std::shared_future<std::shared_ptr<Mix_Chunk>>> decoded;
  std::vector<const void*> channels;
  std::deque<Fade> channelFades;  // a deque, since the device holds their addresses
  std::unique_ptr<Stream> stream;
  std::atomic<float> muffle = 0;
  Fade mix;
  bool hushed = false;  // the mix stays out until the next frame
  // Only the device's thread touches these.
  std::array<float, 2> lowPassed{};
  float limiter = 1;
};

}  // namespace morvane
