#include "frontend/gc_manual_control.h"

#include <thread>

#include "support.h"

namespace morvane {
namespace {

struct MemoryPolicy : testing::Test, EmptyGame {
  MemoryPolicy() { scene.Create("Policy").Add<GCManualControl>(); }

  /// Leaves that many things of 4 MiB in the cache with nothing holding them, and runs some frames.
  void Abandon(int count) {
    for (int i = 0; i < count; ++i) game.cache.Add(&things.at(added++), 4 << 20, [this] { Evict(); });
    game.cache.mode = Cache::Mode::Manual;
    game.cache.OnSceneLoaded();
    Wait(0.1s);
  }

  void Evict() {
    ++evicted;
    std::this_thread::sleep_for(1us);  // uses up the budget of an incremental step
  }

  std::array<char, 64> things{};
  int added = 0, evicted = 0;
};

TEST_F(MemoryPolicy, FreesALittleAtFirstAndThenOnlyAfterEightMoreMebibytes) {
  Abandon(3);
  EXPECT_EQ(evicted, 1);
  Abandon(1);
  EXPECT_EQ(evicted, 1);
  Abandon(1);
  EXPECT_EQ(evicted, 2);
}

TEST_F(MemoryPolicy, FreesEverythingOnlyAboveTheHighWater) {
  Abandon(32);
  EXPECT_EQ(evicted, 1);
  Abandon(2);
  EXPECT_EQ(game.cache.UsedBytes(), 0);
}

}  // namespace
}  // namespace morvane
