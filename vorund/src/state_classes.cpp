/*
 * Builds the Python classes that stand for game-state values. Each class comes from a PyType_Spec
 * whose tp_dealloc destroys any held C++ value, frees the object and drops the reference that an
 * instance of a heap type holds to its class. EngineerProgress is a non-instantiable base with two
 * subclasses, Ranked and Progress. Python can build these subclasses from positional or keyword
 * arguments, read them by field or index, and match them by position. state_classes lists the
 * classes with their builders. game_state_to_python moves a snapshot into a new object of the
 * GameState class kept in the module state.
 */
#include "state_classes.hpp"

#include <array>
#include <span>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "arguments.hpp"
#include "class_helpers.hpp"
#include "panic.hpp"

namespace vorund {
namespace {

using velk_core::state::EngineerProgress;

// A Python object that owns one C++ value.
template <class T>
struct Holder {
    // tp_alloc only zeroes the memory after the header, so `value` must be constructed with
    // placement new before use.
    PyObject_HEAD
    T value;
};

// The type is read before tp_free, because self is gone afterwards, and the type is released last.
template <class T>
void release_holder(PyObject* self) {
    PyTypeObject* type = Py_TYPE(self);
    reinterpret_cast<Holder<T>*>(self)->value.~T();
    type->tp_free(self);
    Py_DECREF(type);
}

// For classes whose objects hold nothing past the header.
void release_plain(PyObject* self) {
    PyTypeObject* type = Py_TYPE(self);
    type->tp_free(self);
    Py_DECREF(type);
}

// "builtins." gives the class that module name, as Python code sees it.
std::string spec_name(const char* name) { return std::string("builtins.") + name; }

// A class without a constructor: calling it raises TypeError.
template <class T>
PyRef make_opaque_class(PyObject* module, const char* name) {
    PyType_Slot slots[] = {{Py_tp_dealloc, reinterpret_cast<void*>(&release_holder<T>)}, {0, nullptr}};
    const std::string full_name = spec_name(name);
    // The basic size covers the header and the value; DISALLOW_INSTANTIATION makes calling the
    // class raise TypeError.
    PyType_Spec layout{full_name.c_str(), static_cast<int>(sizeof(Holder<T>)), 0,
                       Py_TPFLAGS_DEFAULT | Py_TPFLAGS_DISALLOW_INSTANTIATION, slots};
    return new_class(module, layout);
}

// Objects of these classes are just a header.
PyRef make_empty_class(PyObject* module, const char* name) {
    PyType_Slot slots[] = {{Py_tp_dealloc, reinterpret_cast<void*>(&release_plain)}, {0, nullptr}};
    const std::string full_name = spec_name(name);
    PyType_Spec layout{full_name.c_str(), static_cast<int>(sizeof(PyObject)), 0,
                       Py_TPFLAGS_DEFAULT | Py_TPFLAGS_DISALLOW_INSTANTIATION, slots};
    return new_class(module, layout);
}

// ---- EngineerProgress and its alternatives ---------------------------------

using ProgressHolder = Holder<EngineerProgress>;

// Throws if the held EngineerProgress is not the Ranked alternative.
const EngineerProgress::Ranked& ranked_of(PyObject* self) {
    const auto* ranked = reinterpret_cast<ProgressHolder*>(self)->value.ranked();
    if (ranked == nullptr) throw std::logic_error("a Ranked object holds another alternative");
    return *ranked;
}

const EngineerProgress::Progress& progress_of(PyObject* self) {
    const auto* progress = reinterpret_cast<ProgressHolder*>(self)->value.progress();
    if (progress == nullptr) throw std::logic_error("a Progress object holds another alternative");
    return *progress;
}

// Allocation happens before the value is moved in, so a failed tp_alloc returns nullptr with
// MemoryError set and constructs nothing.
PyObject* new_progress_object(PyTypeObject* type, EngineerProgress value) {
    PyObject* self = type->tp_alloc(type, 0);
    if (self == nullptr) return nullptr;
    new (&reinterpret_cast<ProgressHolder*>(self)->value) EngineerProgress(std::move(value));
    return self;
}

// A result of -1 is ambiguous, so PyErr_Occurred tells a real -1 from a failure. For example,
// 2**31 raises OverflowError, which is then prefixed with the parameter name.
bool to_i32(PyObject* value, const char* parameter, std::int32_t& out) {
    const int converted = PyLong_AsInt(value);
    if (converted == -1 && PyErr_Occurred()) {
        prefix_argument_error(parameter);
        return false;
    }
    out = converted;
    return true;
}

// The index of a subscript: a non-negative int.
bool to_index(PyObject* value, std::size_t& out) {
    // The -1 placeholder for a non-int lets the single error check below handle both a TypeError
    // and a failed conversion.
    const size_t converted = PyLong_Check(value) ? PyLong_AsSize_t(value) : static_cast<size_t>(-1);
    if (!PyLong_Check(value)) {
        PyErr_Format(PyExc_TypeError, "'%s' object cannot be interpreted as an integer", Py_TYPE(value)->tp_name);
    }
    // A negative index such as -1 makes PyLong_AsSize_t raise OverflowError, so negative indices
    // end here rather than counting from the end.
    if (converted == static_cast<size_t>(-1) && PyErr_Occurred()) {
        prefix_argument_error("idx");
        return false;
    }
    out = converted;
    return true;
}

// Uses the same message that a tuple gives.
PyObject* index_error() {
    PyErr_SetString(PyExc_IndexError, "tuple index out of range");
    return nullptr;
}

// These names serve both as keyword names when binding and as __match_args__.
constexpr std::array<const char*, 2> ranked_params{"_0", "_1"};
constexpr std::array<const char*, 1> progress_params{"_0"};

// Both arguments are converted before any allocation, so a bad argument builds no object.
PyObject* ranked_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
    return guarded<PyObject*>(type, nullptr, [&]() -> PyObject* {
        std::array<PyObject*, 2> bound{};
        if (!bind_arguments(Signature{"Ranked.__new__()", ranked_params}, args, kwargs, bound)) return nullptr;
        EngineerProgress::Ranked ranked;
        // The || short-circuits, so _1 is not converted once _0 has failed.
        if (!to_i32(bound[0], "_0", ranked.rank) || !to_i32(bound[1], "_1", ranked.rank_progress)) return nullptr;
        return new_progress_object(type, EngineerProgress(ranked));
    });
}

PyObject* progress_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
    return guarded<PyObject*>(type, nullptr, [&]() -> PyObject* {
        std::array<PyObject*, 1> bound{};
        if (!bind_arguments(Signature{"Progress.__new__()", progress_params}, args, kwargs, bound)) return nullptr;
        // PyUnicode_Check also accepts str subclasses.
        if (!PyUnicode_Check(bound[0])) {
            PyErr_Format(PyExc_TypeError, "'%s' object cannot be converted to 'PyString'", Py_TYPE(bound[0])->tp_name);
            prefix_argument_error("_0");
            return nullptr;
        }
        Py_ssize_t size = 0;
        // The UTF-8 buffer belongs to the str; it is copied with its size, so an embedded NUL
        // survives. A lone surrogate makes this fail.
        const char* text = PyUnicode_AsUTF8AndSize(bound[0], &size);
        if (text == nullptr) return nullptr;
        return new_progress_object(
            type, EngineerProgress(EngineerProgress::Progress{std::string(text, static_cast<std::size_t>(size))}));
    });
}

// Each getter reads the alternative anew, so a holder of the other alternative throws in ranked_of
// or progress_of.
PyObject* ranked_rank(PyObject* self, void*) {
    return guarded<PyObject*>(Py_TYPE(self), nullptr, [&] { return PyLong_FromLong(ranked_of(self).rank); });
}
PyObject* ranked_progress(PyObject* self, void*) {
    return guarded<PyObject*>(Py_TYPE(self), nullptr, [&] { return PyLong_FromLong(ranked_of(self).rank_progress); });
}
// Built with its length, so a NUL inside the text is kept.
PyObject* progress_text(PyObject* self, void*) {
    return guarded<PyObject*>(Py_TYPE(self), nullptr, [&] {
        const auto& text = progress_of(self).progress;
        return PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size()));
    });
}

// The lengths match the field counts, so len(Ranked(1, 2)) is 2 and len(Progress("x")) is 1.
Py_ssize_t ranked_length(PyObject*) { return 2; }
Py_ssize_t progress_length(PyObject*) { return 1; }

// Index 0 gives rank, index 1 gives rank_progress, and any other index, such as 2, raises
// IndexError.
PyObject* ranked_item(PyObject* self, PyObject* key) {
    std::size_t index = 0;
    if (!to_index(key, index)) return nullptr;
    if (index == 0) return ranked_rank(self, nullptr);
    if (index == 1) return ranked_progress(self, nullptr);
    return index_error();
}

PyObject* progress_item(PyObject* self, PyObject* key) {
    std::size_t index = 0;
    if (!to_index(key, index)) return nullptr;
    if (index == 0) return progress_text(self, nullptr);
    return index_error();
}

// With no setters, both fields are read-only.
PyGetSetDef ranked_getset[] = {
    {"_0", ranked_rank, nullptr, nullptr, nullptr},
    {"_1", ranked_progress, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};
PyGetSetDef progress_getset[] = {
    {"_0", progress_text, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

// __qualname__ makes the class show as EngineerProgress.Ranked, and __match_args__ lets `case
// Ranked(r, p)` bind by position.
bool set_class_attributes(PyObject* type, const char* qualname, std::span<const char* const> match_args) {
    PyRef name(PyUnicode_FromString(qualname));
    if (!name || PyObject_SetAttrString(type, "__qualname__", name.get()) < 0) return false;
    PyRef args(PyTuple_New(static_cast<Py_ssize_t>(match_args.size())));
    if (!args) return false;
    Py_ssize_t i = 0;
    for (const char* arg : match_args) {
        PyObject* text = PyUnicode_FromString(arg);
        if (text == nullptr) return false;
        // SET_ITEM steals `text`; if a later name fails, dropping `args` frees the partly filled
        // tuple.
        PyTuple_SET_ITEM(args.get(), i++, text);
    }
    return PyObject_SetAttrString(type, "__match_args__", args.get()) == 0;
}

// One alternative of EngineerProgress: a class derived from it whose objects
// Python builds, reads by field and by index, and matches by position.
struct AlternativeClass {
    // Becomes the class's module-qualified name.
    const char* spec_name;   // "builtins.Ranked"
    const char* attribute;   // its name on EngineerProgress
    // The qualified name that set_class_attributes sets.
    const char* qualname;
    const char* doc;         // the text signature only
    // Installed as tp_new.
    newfunc construct;
    PyGetSetDef* fields;
    // The length and item functions fill the mapping slots behind len() and subscripts.
    lenfunc length;
    binaryfunc item;
    // The field names, in the order positional patterns bind them.
    std::span<const char* const> match_args;
};

const AlternativeClass kRankedClass{
    "builtins.Ranked", "Ranked", "EngineerProgress.Ranked", "Ranked(_0, _1)\n--\n\n",
    &ranked_new, ranked_getset, &ranked_length, &ranked_item, ranked_params,
};

const AlternativeClass kProgressClass{
    "builtins.Progress", "Progress", "EngineerProgress.Progress", "Progress(_0)\n--\n\n",
    &progress_new, progress_getset, &progress_length, &progress_item, progress_params,
};

// Each subclass shares the base's object layout, sizeof(ProgressHolder), so
// release_holder<EngineerProgress> fits both. It lacks BASETYPE, so it cannot be subclassed again.
PyRef make_alternative_class(PyObject* module, PyObject* base, const AlternativeClass& alternative) {
    PyType_Slot slots[] = {
        {Py_tp_doc, const_cast<char*>(alternative.doc)},
        {Py_tp_new, reinterpret_cast<void*>(alternative.construct)},
        {Py_tp_dealloc, reinterpret_cast<void*>(&release_holder<EngineerProgress>)},
        {Py_tp_getset, alternative.fields},
        {Py_mp_length, reinterpret_cast<void*>(alternative.length)},
        {Py_mp_subscript, reinterpret_cast<void*>(alternative.item)},
        {0, nullptr},
    };
    PyType_Spec layout{alternative.spec_name, static_cast<int>(sizeof(ProgressHolder)), 0, Py_TPFLAGS_DEFAULT, slots};
    PyRef type = without_docstring(new_class(module, layout, base));
    if (!type || !set_class_attributes(type.get(), alternative.qualname, alternative.match_args)) return PyRef();
    // Makes the subclass reachable as an attribute of the base, for example
    // EngineerProgress.Ranked.
    if (PyObject_SetAttrString(base, alternative.attribute, type.get()) < 0) return PyRef();
    return type;
}

// BASETYPE lets the alternatives derive from the base, and DISALLOW_INSTANTIATION keeps
// EngineerProgress() itself from being called.
PyRef make_engineer_progress_class(PyObject* module, const char* name) {
    PyType_Slot slots[] = {{Py_tp_dealloc, reinterpret_cast<void*>(&release_holder<EngineerProgress>)}, {0, nullptr}};
    const std::string full_name = spec_name(name);
    PyType_Spec layout{full_name.c_str(), static_cast<int>(sizeof(ProgressHolder)), 0,
                       Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE | Py_TPFLAGS_DISALLOW_INSTANTIATION, slots};
    PyRef type = new_class(module, layout);
    if (!type) return type;
    // Ranked is made before Progress; if either fails, the base is dropped and nullptr is returned
    // with the error set.
    for (const AlternativeClass* alternative : {&kRankedClass, &kProgressClass})
        if (!make_alternative_class(module, type.get(), *alternative)) return PyRef();
    return type;
}

namespace state = velk_core::state;

// Only GameState is stored in the module state; the other entries leave kept_as null.
constexpr StateClass kStateClasses[] = {
    {"GameState", &make_opaque_class<state::StateSnapshot>, &ModuleState::game_state_type},
    {"EngineerProgress", &make_engineer_progress_class, nullptr},
    {"PowerplayInfo", &make_opaque_class<state::PowerplayInfo>, nullptr},
    {"BackpackContents", &make_opaque_class<state::BackpackContents>, nullptr},
    {"SuitLoadout", &make_empty_class, nullptr},
    {"Suit", &make_empty_class, nullptr},
    {"Module", &make_opaque_class<state::Module>, nullptr},
    {"FuelTanks", &make_opaque_class<state::FuelTanks>, nullptr},
    {"ModuleEngineering", &make_opaque_class<state::ModuleEngineering>, nullptr},
    {"ModuleModifier", &make_opaque_class<state::ModuleModifier>, nullptr},
};

}  // namespace

std::span<const StateClass> state_classes() { return kStateClasses; }

// The class comes from the module state, so a cleared slot raises RuntimeError instead of
// allocating.
PyRef game_state_to_python(const ModuleState& module, velk_core::state::StateSnapshot state) {
    auto* type = reinterpret_cast<PyTypeObject*>(module.game_state_type);
    if (type == nullptr) {
        PyErr_SetString(PyExc_RuntimeError, "the module _native_watcher has been unloaded");
        return PyRef();
    }
    PyObject* self = type->tp_alloc(type, 0);
    if (self == nullptr) return PyRef();
    // The snapshot is moved in, so the caller's copy ends up moved-from.
    new (&reinterpret_cast<Holder<velk_core::state::StateSnapshot>*>(self)->value)
        velk_core::state::StateSnapshot(std::move(state));
    return PyRef(self);
}

}  // namespace vorund
