// Runs many independent tasks on a few threads of the standard library.
#pragma once

#include <cstddef>
#include <functional>

namespace TavoCalc {

// The number of threads the machine runs at the same time (at least 1).
unsigned int MachineThreads();

// Runs task(0) .. task(count - 1), each once, on up to `threads` threads: the
// calling thread and up to threads - 1 threads started for the call. The tasks
// are taken in index order, each by the first thread that is free. Returns
// when every task has finished and every started thread has ended. When a
// thread cannot be started, the tasks are shared among those that run. task
// must not throw.
void RunOnThreads(std::size_t count, unsigned int threads, const std::function<void(std::size_t)>& task);

}  // namespace TavoCalc
