#include "state_classes.hpp"

#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "arguments.hpp"
#include "panic.hpp"
#include "type_cache.hpp"

namespace vorund {
namespace {

using velk_core::state::EngineerProgress;

// A Python object that owns one C++ value.
template <class T>
struct Holder {
    PyObject_HEAD
    T value;
};

template <class T>
void release_holder(PyObject* self) {
    PyTypeObject* type = Py_TYPE(self);
    reinterpret_cast<Holder<T>*>(self)->value.~T();
    type->tp_free(self);
    Py_DECREF(type);
}

void release_plain(PyObject* self) {
    PyTypeObject* type = Py_TYPE(self);
    type->tp_free(self);
    Py_DECREF(type);
}

// A class without a constructor: calling it raises TypeError.
template <class T>
PyRef make_opaque_class(const char* name) {
    PyType_Slot slots[] = {{Py_tp_dealloc, reinterpret_cast<void*>(&release_holder<T>)}, {0, nullptr}};
    // "builtins." gives the class that module name: it belongs to no module.
    const std::string full_name = std::string("builtins.") + name;
    PyType_Spec layout{full_name.c_str(), static_cast<int>(sizeof(Holder<T>)), 0,
                     Py_TPFLAGS_DEFAULT | Py_TPFLAGS_DISALLOW_INSTANTIATION, slots};
    return PyRef(PyType_FromSpec(&layout));
}

PyRef make_empty_class(const char* name) {
    PyType_Slot slots[] = {{Py_tp_dealloc, reinterpret_cast<void*>(&release_plain)}, {0, nullptr}};
    // "builtins." gives the class that module name: it belongs to no module.
    const std::string full_name = std::string("builtins.") + name;
    PyType_Spec layout{full_name.c_str(), static_cast<int>(sizeof(PyObject)), 0,
                     Py_TPFLAGS_DEFAULT | Py_TPFLAGS_DISALLOW_INSTANTIATION, slots};
    return PyRef(PyType_FromSpec(&layout));
}

// ---- EngineerProgress and its alternatives ---------------------------------

using ProgressHolder = Holder<EngineerProgress>;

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

PyObject* new_progress_object(PyTypeObject* type, EngineerProgress value) {
    PyObject* self = type->tp_alloc(type, 0);
    if (self == nullptr) return nullptr;
    new (&reinterpret_cast<ProgressHolder*>(self)->value) EngineerProgress(std::move(value));
    return self;
}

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
    const size_t converted = PyLong_Check(value) ? PyLong_AsSize_t(value) : static_cast<size_t>(-1);
    if (!PyLong_Check(value)) {
        PyErr_Format(PyExc_TypeError, "'%s' object cannot be interpreted as an integer", Py_TYPE(value)->tp_name);
    }
    if (converted == static_cast<size_t>(-1) && PyErr_Occurred()) {
        prefix_argument_error("idx");
        return false;
    }
    out = converted;
    return true;
}

PyObject* index_error() {
    PyErr_SetString(PyExc_IndexError, "tuple index out of range");
    return nullptr;
}

constexpr std::array<const char*, 2> ranked_params{"_0", "_1"};
constexpr std::array<const char*, 1> progress_params{"_0"};

PyObject* ranked_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
    return guarded<PyObject*>(nullptr, [&]() -> PyObject* {
        std::array<PyObject*, 2> bound{};
        if (!bind_arguments(Signature{"Ranked.__new__()", ranked_params}, args, kwargs, bound)) return nullptr;
        EngineerProgress::Ranked ranked;
        if (!to_i32(bound[0], "_0", ranked.rank) || !to_i32(bound[1], "_1", ranked.rank_progress)) return nullptr;
        return new_progress_object(type, EngineerProgress(ranked));
    });
}

PyObject* progress_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
    return guarded<PyObject*>(nullptr, [&]() -> PyObject* {
        std::array<PyObject*, 1> bound{};
        if (!bind_arguments(Signature{"Progress.__new__()", progress_params}, args, kwargs, bound)) return nullptr;
        if (!PyUnicode_Check(bound[0])) {
            PyErr_Format(PyExc_TypeError, "'%s' object cannot be converted to 'PyString'", Py_TYPE(bound[0])->tp_name);
            prefix_argument_error("_0");
            return nullptr;
        }
        Py_ssize_t size = 0;
        const char* text = PyUnicode_AsUTF8AndSize(bound[0], &size);
        if (text == nullptr) return nullptr;
        return new_progress_object(
            type, EngineerProgress(EngineerProgress::Progress{std::string(text, static_cast<std::size_t>(size))}));
    });
}

PyObject* ranked_rank(PyObject* self, void*) {
    return guarded<PyObject*>(nullptr, [&] { return PyLong_FromLong(ranked_of(self).rank); });
}
PyObject* ranked_progress(PyObject* self, void*) {
    return guarded<PyObject*>(nullptr, [&] { return PyLong_FromLong(ranked_of(self).rank_progress); });
}
PyObject* progress_text(PyObject* self, void*) {
    return guarded<PyObject*>(nullptr, [&] {
        const auto& text = progress_of(self).progress;
        return PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size()));
    });
}

Py_ssize_t ranked_length(PyObject*) { return 2; }
Py_ssize_t progress_length(PyObject*) { return 1; }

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

PyGetSetDef ranked_getset[] = {
    {"_0", ranked_rank, nullptr, nullptr, nullptr},
    {"_1", ranked_progress, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};
PyGetSetDef progress_getset[] = {
    {"_0", progress_text, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

bool set_class_attributes(PyObject* type, const char* qualname, std::initializer_list<const char*> match_args) {
    PyRef name(PyUnicode_FromString(qualname));
    if (!name || PyObject_SetAttrString(type, "__qualname__", name.get()) < 0) return false;
    PyRef args(PyTuple_New(static_cast<Py_ssize_t>(match_args.size())));
    if (!args) return false;
    Py_ssize_t i = 0;
    for (const char* arg : match_args) {
        PyObject* text = PyUnicode_FromString(arg);
        if (text == nullptr) return false;
        PyTuple_SET_ITEM(args.get(), i++, text);
    }
    return PyObject_SetAttrString(type, "__match_args__", args.get()) == 0;
}

PyRef make_alternative_class(PyObject* base, bool ranked) {
    PyType_Slot ranked_slots[] = {
        {Py_tp_doc, const_cast<char*>("Ranked(_0, _1)\n--\n\n")},
        {Py_tp_new, reinterpret_cast<void*>(&ranked_new)},
        {Py_tp_dealloc, reinterpret_cast<void*>(&release_holder<EngineerProgress>)},
        {Py_tp_getset, ranked_getset},
        {Py_mp_length, reinterpret_cast<void*>(&ranked_length)},
        {Py_mp_subscript, reinterpret_cast<void*>(&ranked_item)},
        {0, nullptr},
    };
    PyType_Slot progress_slots[] = {
        {Py_tp_doc, const_cast<char*>("Progress(_0)\n--\n\n")},
        {Py_tp_new, reinterpret_cast<void*>(&progress_new)},
        {Py_tp_dealloc, reinterpret_cast<void*>(&release_holder<EngineerProgress>)},
        {Py_tp_getset, progress_getset},
        {Py_mp_length, reinterpret_cast<void*>(&progress_length)},
        {Py_mp_subscript, reinterpret_cast<void*>(&progress_item)},
        {0, nullptr},
    };
    PyType_Spec layout{ranked ? "builtins.Ranked" : "builtins.Progress", static_cast<int>(sizeof(ProgressHolder)), 0, Py_TPFLAGS_DEFAULT,
                     ranked ? ranked_slots : progress_slots};
    PyRef type = without_docstring(PyRef(PyType_FromSpecWithBases(&layout, base)));
    if (!type) return type;
    const bool ok = ranked ? set_class_attributes(type.get(), "EngineerProgress.Ranked", {"_0", "_1"})
                           : set_class_attributes(type.get(), "EngineerProgress.Progress", {"_0"});
    if (!ok) return PyRef();
    return type;
}

PyRef make_engineer_progress_class() {
    PyType_Slot slots[] = {{Py_tp_dealloc, reinterpret_cast<void*>(&release_holder<EngineerProgress>)}, {0, nullptr}};
    PyType_Spec layout{"builtins.EngineerProgress", static_cast<int>(sizeof(ProgressHolder)), 0,
                     Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE | Py_TPFLAGS_DISALLOW_INSTANTIATION, slots};
    PyRef type = PyRef(PyType_FromSpec(&layout));
    if (!type) return type;
    PyRef ranked = make_alternative_class(type.get(), true);
    if (!ranked || PyObject_SetAttrString(type.get(), "Ranked", ranked.get()) < 0) return PyRef();
    PyRef progress = make_alternative_class(type.get(), false);
    if (!progress || PyObject_SetAttrString(type.get(), "Progress", progress.get()) < 0) return PyRef();
    return type;
}

PyRef build_state_class(std::string_view name) {
    namespace state = velk_core::state;
    if (name == "GameState") return make_opaque_class<state::StateSnapshot>("GameState");
    if (name == "EngineerProgress") return make_engineer_progress_class();
    if (name == "PowerplayInfo") return make_opaque_class<state::PowerplayInfo>("PowerplayInfo");
    if (name == "BackpackContents") return make_opaque_class<state::BackpackContents>("BackpackContents");
    if (name == "SuitLoadout") return make_empty_class("SuitLoadout");
    if (name == "Suit") return make_empty_class("Suit");
    if (name == "Module") return make_opaque_class<state::Module>("Module");
    if (name == "FuelTanks") return make_opaque_class<state::FuelTanks>("FuelTanks");
    if (name == "ModuleEngineering") return make_opaque_class<state::ModuleEngineering>("ModuleEngineering");
    if (name == "ModuleModifier") return make_opaque_class<state::ModuleModifier>("ModuleModifier");
    throw std::logic_error("no state class named " + std::string(name));
}

TypeCache state_classes;

}  // namespace

PyRef state_class(const char* name) {
    return state_classes.get(name, [&] { return build_state_class(name); });
}

PyRef game_state_to_python(velk_core::state::StateSnapshot state) {
    PyRef type = state_class("GameState");
    if (!type) return type;
    auto* python_type = reinterpret_cast<PyTypeObject*>(type.get());
    PyObject* self = python_type->tp_alloc(python_type, 0);
    if (self == nullptr) return PyRef();
    new (&reinterpret_cast<Holder<velk_core::state::StateSnapshot>*>(self)->value)
        velk_core::state::StateSnapshot(std::move(state));
    return PyRef(self);
}

}  // namespace vorund
