/*
 * Spreads numbered tasks over the calling thread and helper threads, which all draw their next
 * index from one shared atomic counter until it reaches the count.
 */
#include "platform/WorkerThreads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace TavoCalc {

unsigned int MachineThreads() { return std::max(1u, std::thread::hardware_concurrency()); }

void RunOnThreads(std::size_t count, unsigned int threads, const std::function<void(std::size_t)>& task) {
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next.fetch_add(1, std::memory_order_relaxed); i < count;
         i = next.fetch_add(1, std::memory_order_relaxed)) {
      task(i);
    }
  };

  // The caller works too, so 8 threads and 3 tasks start 2 helpers.
  const std::size_t helpers = std::min<std::size_t>(threads > 0 ? threads - 1 : 0, count > 0 ? count - 1 : 0);
  std::vector<std::thread> started;
  started.reserve(helpers);
  for (std::size_t h = 0; h < helpers; ++h) {
    try {
      started.emplace_back(work);
    } catch (const std::exception&) {
      break;  // no more threads to be had: the ones running share the tasks
    }
  }
  work();
  // The helpers use this call's locals by reference, so they must end before it returns.
  for (std::thread& thread : started) thread.join();
}

}  // namespace TavoCalc
