/*
 * Gives Python the Watcher class, which wraps a JournalWatcher and the receiving end of an
 * unbounded channel whose sender the watcher holds. Construction checks the paths, makes the
 * channel and adds each path. `__enter__` starts the watcher, `watch` waits for one result and
 * returns a (GameState, dict) tuple or the str "stop" or "timeout", and `__exit__` stops it. A
 * BorrowFlag keeps enter and exit exclusive against a running watch. The fork generation stamped
 * at construction makes the three methods refuse, and deallocation leak, in a forked child.
 */
#include "watcher_class.hpp"

#include <array>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "arguments.hpp"
#include "borrow_flag.hpp"
#include "class_helpers.hpp"
#include "concurrency/channel.hpp"
#include "event_dicts.hpp"
#include "fork_generation.hpp"
#include "panic.hpp"
#include "py_text.hpp"
#include "result_wait.hpp"
#include "state_classes.hpp"
#include "watcher/journal_watcher.hpp"

namespace vorund {
namespace {

using velk_core::journal::WatchResult;
using Receiver = ResultReceiver;

// Each field after the header is constructed in place in watcher_new and destroyed by hand in
// watcher_dealloc.
struct WatcherObject {
    PyObject_HEAD
    velk_core::watcher::JournalWatcher watcher;
    // Receives what the watcher's sender puts into the channel.
    Receiver receiver;
    // Held shared by watch and exclusively by enter and exit.
    BorrowFlag borrow;
    std::uint64_t made_in;  // the fork generation of the process that made it
};

WatcherObject* as_watcher(PyObject* self) { return reinterpret_cast<WatcherObject*>(self); }

// A forked child holds a copy of the Watcher without its worker, and maybe
// with a lock that a thread of the parent held at the fork.
bool in_forked_child(PyObject* self) { return as_watcher(self)->made_in != fork_generation(); }

PyObject* forked_child_error() {
    raise_text(PyExc_RuntimeError, "Watcher cannot be used in a forked child process");
    return nullptr;
}

// "paths": any sequence of str, but not a str itself.
bool to_paths(PyObject* value, std::vector<std::string>& out) {
    // A str is itself a sequence of str, so without this check "abc" would become three paths.
    if (PyUnicode_Check(value)) {
        PyErr_SetString(PyExc_TypeError, "Can't extract `str` to `Vec`");
        return false;
    }
    if (!PySequence_Check(value)) {
        PyErr_Format(PyExc_TypeError, "'%s' object cannot be converted to 'Sequence'", Py_TYPE(value)->tp_name);
        return false;
    }
    // Copying into a list gives a fixed item count and lets the loop read items without fetching
    // them again.
    PyRef items(PySequence_List(value));
    if (!items) return false;
    const Py_ssize_t count = PyList_GET_SIZE(items.get());
    for (Py_ssize_t i = 0; i < count; ++i) {
        PyObject* item = PyList_GET_ITEM(items.get(), i);
        // str subclasses pass; any other item makes the whole call fail.
        if (!PyUnicode_Check(item)) {
            PyErr_Format(PyExc_TypeError, "'%s' object cannot be converted to 'PyString'", Py_TYPE(item)->tp_name);
            return false;
        }
        Py_ssize_t size = 0;
        const char* text = PyUnicode_AsUTF8AndSize(item, &size);
        if (text == nullptr) return false;
        // The path is appended before the NUL check, but a failure returns false and the vector is
        // discarded.
        out.emplace_back(text, static_cast<std::size_t>(size));
        // The system would end the path at its first NUL and follow another
        // one; refuse it as Python's own file functions do.
        if (out.back().find('\0') != std::string::npos) {
            PyErr_SetString(PyExc_ValueError, "embedded null byte");
            return false;
        }
    }
    return true;
}

constexpr std::array<const char*, 1> new_params{"paths"};
constexpr std::array<const char*, 2> watch_params{"timeout_ms", "stop_event"};
constexpr std::array<const char*, 3> exit_params{"_exc_type", "_exc_value", "_traceback"};

// All argument checks come before any allocation, so a bad `paths` builds no object.
PyObject* watcher_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
    return guarded<PyObject*>(type, nullptr, [&]() -> PyObject* {
        std::array<PyObject*, 1> bound{};
        if (!bind_arguments(Signature{"Watcher.__new__()", new_params}, args, kwargs, bound)) return nullptr;
        std::vector<std::string> paths;
        if (!to_paths(bound[0], paths)) {
            prefix_argument_error("paths");
            return nullptr;
        }
        // A false return is reported as MemoryError.
        if (!count_forks()) return PyErr_NoMemory();
        PyObject* self = type->tp_alloc(type, 0);
        if (self == nullptr) return nullptr;
        // The sender is moved into the watcher, so the receiver stays connected as long as the
        // watcher lives.
        auto [sender, receiver] = velk_core::concurrency::Channel<WatchResult>::unbounded();
        auto* object = as_watcher(self);
        new (&object->watcher) velk_core::watcher::JournalWatcher(std::move(sender));
        new (&object->receiver) Receiver(std::move(receiver));
        new (&object->borrow) BorrowFlag();
        // Stamped before any use, so in_forked_child compares against the generation of the making
        // process.
        object->made_in = fork_generation();
        // Paths are added in the order given, before start runs in __enter__.
        for (auto& path : paths) object->watcher.add_impl(path);
        return self;
    });
}

void watcher_dealloc(PyObject* self) {
    PyTypeObject* type = Py_TYPE(self);
    auto* object = as_watcher(self);
    // In a forked child the watcher's parts are leaked, not dropped: dropping
    // them would take locks that a thread left behind may hold for good.
    if (!in_forked_child(self)) {
        // Dropping the watcher may wait for the worker's locks briefly.
        Py_BEGIN_ALLOW_THREADS
        object->watcher.~JournalWatcher();
        // The receiver is also destroyed with the thread detached.
        object->receiver.~Receiver();
        Py_END_ALLOW_THREADS
        object->borrow.~BorrowFlag();
    }
    type->tp_free(self);
    Py_DECREF(type);
}

PyObject* already_borrowed() {
    PyErr_SetString(PyExc_RuntimeError, "Already borrowed");
    return nullptr;
}

// Fails while a watch holds the shared borrow, for example one running on another thread while the
// wait has detached.
PyObject* watcher_enter(PyObject* self, PyObject*) {
    return guarded<PyObject*>(Py_TYPE(self), nullptr, [&]() -> PyObject* {
        ExclusiveBorrow borrow(as_watcher(self)->borrow);
        if (!borrow) return already_borrowed();
        if (auto started = as_watcher(self)->watcher.start(); !started) {
            // The system refused inotify or a thread: an error the caller can handle.
            raise_text(PyExc_RuntimeError, started.error().text());
            return nullptr;
        }
        // Returns a new reference to self, so `with Watcher(...) as w` binds the watcher.
        return Py_NewRef(self);
    });
}

// The three arguments are bound only so that the signature is checked; their values go unused.
PyObject* watcher_exit(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    return guarded<PyObject*>(Py_TYPE(self), nullptr, [&]() -> PyObject* {
        std::array<PyObject*, 3> bound{};
        if (!bind_arguments(Signature{"Watcher.__exit__()", exit_params}, args, nargs, kwnames, bound))
            return nullptr;
        // Arguments are checked first, so a bad call raises TypeError even in a forked child.
        if (in_forked_child(self)) return forked_child_error();
        ExclusiveBorrow borrow(as_watcher(self)->borrow);
        if (!borrow) return already_borrowed();
        as_watcher(self)->watcher.stop(false);
        Py_RETURN_NONE;
    });
}

// watcher_enter does no fork check of its own, so this wrapper is the slot Python calls.
PyObject* enter_unless_forked(PyObject* self, PyObject* args) {
    return in_forked_child(self) ? forked_child_error() : watcher_enter(self, args);
}

// Asks the stop event once; -1 with the error set, else its truth value.
int stop_requested(PyObject* stop_event) {
    // None means there is no stop event; any other object needs a callable is_set, such as a
    // threading.Event.
    if (stop_event == Py_None) return 0;
    PyRef is_set(PyObject_GetAttrString(stop_event, "is_set"));
    if (!is_set) return -1;
    PyRef answer(PyObject_CallNoArgs(is_set.get()));
    if (!answer) return -1;
    // PyObject_IsTrue gives -1, 0 or 1, which the caller reads as error, no or yes.
    return PyObject_IsTrue(answer.get());
}

// "timeout_ms": an int from 0 to 2**64 - 1.
bool to_timeout(PyObject* value, std::uint64_t& out) {
    // PyNumber_Index accepts any object with __index__, so True counts as 1; a float raises
    // TypeError.
    PyRef index(PyNumber_Index(value));
    if (!index) return false;
    const unsigned long long converted = PyLong_AsUnsignedLongLong(index.get());
    // The -1 result is also the valid value 2**64 - 1, so only PyErr_Occurred marks a failure; a
    // negative value raises OverflowError.
    if (converted == static_cast<unsigned long long>(-1) && PyErr_Occurred()) return false;
    out = converted;
    return true;
}

// A WatchError becomes RuntimeError. Otherwise the state is moved into a GameState object and the
// event becomes a dict.
PyObject* result_to_python(const ModuleState& module, WatchResult&& result) {
    if (auto* failure = std::get_if<velk_core::journal::WatchError>(&result)) {
        raise_text(PyExc_RuntimeError, failure->message);
        return nullptr;
    }
    auto& pair = std::get<velk_core::journal::StateAndEvent>(result);
    PyRef state = game_state_to_python(module, std::move(pair.state));
    if (!state) return nullptr;
    PyRef dict = event_to_dict(module, pair.event);
    if (!dict) return nullptr;
    // PyTuple_Pack takes its own references, and the two PyRefs drop theirs.
    return PyTuple_Pack(2, state.get(), dict.get());
}

// METH_METHOD supplies the defining class, which leads to the module state needed for the result.
PyObject* watcher_watch(PyObject* self, PyTypeObject* defining_class, PyObject* const* args, Py_ssize_t nargs,
                        PyObject* kwnames) {
    return guarded<PyObject*>(defining_class, nullptr, [&]() -> PyObject* {
        std::array<PyObject*, 2> bound{};
        if (!bind_arguments(Signature{"Watcher.watch()", watch_params}, args, nargs, kwnames, bound))
            return nullptr;
        std::uint64_t timeout_ms = 0;
        if (!to_timeout(bound[0], timeout_ms)) {
            prefix_argument_error("timeout_ms");
            return nullptr;
        }
        // Checked after the arguments, so argument errors take precedence even in a forked child.
        if (in_forked_child(self)) return forked_child_error();
        auto* object = as_watcher(self);
        SharedBorrow borrow(object->borrow);
        if (!borrow) {
            PyErr_SetString(PyExc_RuntimeError, "Already mutably borrowed");
            return nullptr;
        }
        // The stop event is asked once, before the wait; setting it during the wait does not cut
        // that wait short.
        const int stop = stop_requested(bound[1]);
        if (stop < 0) return nullptr;
        if (stop > 0) return text_object("stop").release();

        WaitEnd waited = wait_for_result(object->receiver, timeout_ms);
        if (waited.result) return result_to_python(*static_cast<ModuleState*>(PyType_GetModuleState(defining_class)),
                                                   std::move(*waited.result));
        // A signal handler raised, for example KeyboardInterrupt from Ctrl-C, and its exception
        // propagates.
        if (waited.raised) return nullptr;
        // Also the answer for timeout_ms 0 when nothing was already queued.
        return text_object("timeout").release();
    });
}

// watch and __exit__ have fast-call signatures, so they are stored through a generic function
// pointer type as PyCFunction.
PyMethodDef watcher_methods[] = {
    {"watch", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&watcher_watch)),
     METH_METHOD | METH_FASTCALL | METH_KEYWORDS, "watch($self, timeout_ms, stop_event)\n--\n\n"},
    {"__enter__", &enter_unless_forked, METH_NOARGS, "__enter__($self)\n--\n\n"},
    {"__exit__", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&watcher_exit)),
     METH_FASTCALL | METH_KEYWORDS, "__exit__($self, _exc_type, _exc_value, _traceback)\n--\n\n"},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

// Without BASETYPE the class cannot be subclassed; tp_doc carries only the text signature.
PyRef make_watcher_class(PyObject* module) {
    PyType_Slot slots[] = {
        {Py_tp_doc, const_cast<char*>("Watcher(paths)\n--\n\n")},
        {Py_tp_new, reinterpret_cast<void*>(&watcher_new)},
        {Py_tp_dealloc, reinterpret_cast<void*>(&watcher_dealloc)},
        {Py_tp_methods, watcher_methods},
        {0, nullptr},
    };
    PyType_Spec layout{"builtins.Watcher", static_cast<int>(sizeof(WatcherObject)), 0, Py_TPFLAGS_DEFAULT, slots};
    return without_docstring(new_class(module, layout));
}

}  // namespace vorund
