#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>

namespace morvane {

/// Keeps track of what the platform can rebuild: textures, rasterised text and decoded sounds. What the
/// running scene has used is held; the rest is the managed heap, which collections free.
class Cache {
 public:
  enum class Mode { Disabled, Enabled, Manual };
  /// Disabled never frees; Manual frees on request; Enabled also collects soon after each scene load.
  Mode mode = Mode::Enabled;

  void Add(const void* thing, std::int64_t bytes, std::function<void()> evict);
  void Hold(const void* thing);
  void OnSceneLoaded();
  void Frame();

  /// The size of the managed heap.
  std::int64_t UsedBytes() const { return unheldBytes; }
  /// The size of what the running scene has used.
  std::int64_t HeldBytes() const;
  void Collect();
  /// Frees the longest unused thing, and more while the budget lasts.
  void CollectIncremental(std::chrono::nanoseconds budget);

 private:
  struct Entry {
    const void* thing;
    std::int64_t bytes;
    std::function<void()> evict;
    int lastScene;
  };
  bool EvictOldest();

  std::list<Entry> entries;  // longest unused first
  std::unordered_map<const void*, std::list<Entry>::iterator> byThing;
  std::int64_t unheldBytes = 0;
  int scene = 0;
  std::int64_t framesInScene = 0;
};

}  // namespace morvane
