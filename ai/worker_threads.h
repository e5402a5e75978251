// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Long work shared out over threads, as the trainer and the engine's game runs share it: the
// workers take their items from a common counter, so any number of them gives the same result,
// and the number is what the system lets start. An exception of a worker (memory running out)
// reaches the caller once every worker has stopped, never ending the program from a thread of
// its own.

#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace vexlo {

// Runs `work(worker)` for workers 0..count-1: worker 0 on this thread, each other on a thread of
// its own for as many as start (a system out of threads or memory starts fewer, and the workers
// started do all the work). Returns the number of workers that ran; throws the first exception a
// worker threw, after all have stopped.
template <class Work> int32_t runWorkers(int32_t count, const Work& work) {
    std::mutex mutex;
    std::exception_ptr failure;
    const auto guarded = [&](int32_t worker) {
        try {
            work(worker);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(mutex);
            if (!failure) {
                failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(count > 1 ? static_cast<size_t>(count - 1) : 0);
    for (int32_t worker = 1; worker < count; ++worker) {
        try {
            pool.emplace_back(guarded, worker);
        } catch (...) {
            break; // no more threads: those started share the work
        }
    }
    guarded(0);
    for (std::thread& thread : pool) {
        thread.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    return static_cast<int32_t>(pool.size()) + 1;
}

} // namespace vexlo
