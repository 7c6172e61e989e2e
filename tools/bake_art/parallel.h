#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace morvane::bake {

// Calls `work` with 0 to count - 1 on all cores, and rethrows what a call threw.
template <class Work>
void InParallel(std::size_t count, Work work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers;
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  while (workers.size() < std::min(count, cores)) {
    workers.push_back(std::async(std::launch::async, [&] {
      for (std::size_t job = next++; job < count; job = next++) work(job);
    }));
  }
  for (auto& worker : workers) worker.get();
}

}  // namespace morvane::bake
