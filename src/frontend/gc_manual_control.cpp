/*
 * Collects the cache in steps after each 8 MiB of growth, and in full in each frame that finds it
 * above 128 MiB.
 */
#include "frontend/gc_manual_control.h"

#include "platform/game.h"

namespace morvane {

GCManualControl::GCManualControl(Object& object) : Component(object) {
  game.cache.mode = Cache::Mode::Enabled;
}

void GCManualControl::OnFrame() {
  const std::int64_t memory = game.cache.UsedBytes();
  // A drop from 60 to 40 MiB moves the next step to 48.
  if (memory < lastFrameMemory) nextCollectAt = memory + kCollectAfterAllocating;
  if (memory > kHighWater) {
    game.cache.Collect();
  } else if (memory >= nextCollectAt) {
    game.cache.CollectIncremental(100ns);
    nextCollectAt = memory + kCollectAfterAllocating;
  }
  lastFrameMemory = memory;
}

}  // namespace morvane
