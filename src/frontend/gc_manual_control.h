#pragma once

#include <cstdint>

#include "platform/core/component.h"

namespace morvane {

/// The memory policy: decides in each frame whether the cache should free what no scene is using.
class GCManualControl : public Component {
 public:
  static constexpr std::int64_t kCollectAfterAllocating = 8 << 20;
  static constexpr std::int64_t kHighWater = 128 << 20;

  explicit GCManualControl(Object& object);

  void OnFrame() override;

 private:
  std::int64_t lastFrameMemory = 0, nextCollectAt = 0;
};

}  // namespace morvane
