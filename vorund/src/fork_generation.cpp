#include "fork_generation.hpp"

#include <pthread.h>

#include <atomic>

namespace vorund {
namespace {

std::atomic<std::uint64_t> generation{0};

// Runs in the child, before fork returns there.
void after_fork_in_child() { generation.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

bool count_forks() {
    static const bool registered = pthread_atfork(nullptr, nullptr, &after_fork_in_child) == 0;
    return registered;
}

std::uint64_t fork_generation() { return generation.load(std::memory_order_relaxed); }

}  // namespace vorund
