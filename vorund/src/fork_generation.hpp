#pragma once
// Tells a forked child from the process that made an object. The child has
// only the thread that called fork: the worker threads, and any lock that
// one of them held at that moment, are left behind, so an object made before
// the fork must not be used or dropped there.
#include <cstdint>

namespace vorund {

// Starts counting forks (once per process); false when the fork handler
// cannot be registered, for want of memory.
bool count_forks();

// The forks counted so far in this line of processes: an object records it
// when made, after count_forks(), and a different value later means that the
// caller is a forked child.
std::uint64_t fork_generation();

}  // namespace vorund
