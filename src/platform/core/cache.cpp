/*
 * Orders things by the last scene that used them, oldest at the front, so eviction can stop at the
 * first one the running scene holds. The unheld total follows each hold, scene load and eviction.
 */
#include "platform/core/cache.h"

namespace morvane {

void Cache::Add(const void* thing, std::int64_t bytes, std::function<void()> evict) {
  byThing[thing] = entries.insert(entries.end(), {thing, bytes, std::move(evict), scene});
}

void Cache::Hold(const void* thing) {
  const auto entry = byThing.at(thing);
  if (entry->lastScene == scene) return;
  entry->lastScene = scene;
  // Reached once per scene, so the bytes are not subtracted twice. Splicing keeps the iterator in
  // byThing valid.
  unheldBytes -= entry->bytes;
  entries.splice(entries.end(), entries, entry);
}

void Cache::OnSceneLoaded() {
  // 30 bytes unheld and 70 held become 100 unheld.
  unheldBytes += HeldBytes();
  ++scene;
  framesInScene = 0;
}

void Cache::Frame() {
  constexpr int settledAfter = 180;  // by then the scene has taken over what it needs
  if (++framesInScene == settledAfter && mode == Mode::Enabled) Collect();
}

std::int64_t Cache::HeldBytes() const {
  std::int64_t all = 0;
  for (const Entry& entry : entries) all += entry.bytes;
  return all - unheldBytes;
}

void Cache::Collect() {
  while (EvictOldest()) {
  }
}

void Cache::CollectIncremental(std::chrono::nanoseconds budget) {
  const auto end = std::chrono::steady_clock::now() + budget;
  while (EvictOldest() && std::chrono::steady_clock::now() < end) {
  }
}

bool Cache::EvictOldest() {
  if (mode == Mode::Disabled || entries.empty() || entries.front().lastScene == scene) return false;
  // Moved out first, since evict lives in the entry that is about to go.
  const Entry oldest = std::move(entries.front());
  entries.pop_front();
  byThing.erase(oldest.thing);
  unheldBytes -= oldest.bytes;
  oldest.evict();
  return true;
}

}  // namespace morvane
