#pragma once
// What the worker would build on first use behind a lock - a function-local
// static, a std::call_once, ICU's own once-only set-up - stays locked in a
// child forked while a worker was halfway through it: fork copies the held
// lock but not the thread that would release it, so the child waits for it
// for good. Tables that the compiler can build are constants instead (the
// kind -> rules table, the kind list of an error text); what can only be
// built at run time is built here, on the thread that starts the watcher,
// before any worker runs. Anything new that the worker builds on first use
// belongs here too.

namespace velk_core::watcher {

// Builds ICU's case-mapping tables and the compiled journal-name pattern;
// does the work once per process.
void fork_safe_warm_up();

}  // namespace velk_core::watcher
