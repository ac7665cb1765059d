#include "dict_writer.hpp"

#include <cstring>
#include <string>
#include <unordered_map>

namespace vorund {
namespace {

PyRef make_text(std::string_view text) {
    return PyRef(PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size())));
}

// Member keys come from the records' declarations, whose texts live as long
// as the program: each thread keeps one interned string per key, looked up
// by address and checked by content.
struct CachedKey {
    std::string text;
    PyObject* object;  // kept for the life of the process
};

PyRef key_object(std::string_view key) {
    thread_local std::unordered_map<const char*, CachedKey> cache;
    auto found = cache.find(key.data());
    if (found != cache.end() && found->second.text == key) return PyRef::borrowed(found->second.object);
    PyObject* object = PyUnicode_FromStringAndSize(key.data(), static_cast<Py_ssize_t>(key.size()));
    if (object == nullptr) return PyRef();
    PyUnicode_InternInPlace(&object);
    if (cache.size() < 4096) {
        Py_INCREF(object);
        if (found != cache.end()) {
            PyObject* old = found->second.object;
            found->second = CachedKey{std::string(key), object};
            Py_DECREF(old);
        } else {
            cache.emplace(key.data(), CachedKey{std::string(key), object});
        }
    }
    return PyRef(object);
}

}  // namespace

PyRef json_to_python(const velk_core::json::Value& value) {
    using Kind = velk_core::json::Value::Kind;
    switch (value.kind()) {
        case Kind::Null: return PyRef::borrowed(Py_None);
        case Kind::Bool: return PyRef::borrowed(value.as_bool() ? Py_True : Py_False);
        case Kind::UInt: return PyRef(PyLong_FromUnsignedLongLong(value.as_uint()));
        case Kind::Int: return PyRef(PyLong_FromLongLong(value.as_int()));
        case Kind::Float: return PyRef(PyFloat_FromDouble(value.as_float()));
        case Kind::String: return make_text(value.as_string());
        case Kind::Array: {
            const auto& items = value.as_array();
            PyRef list(PyList_New(static_cast<Py_ssize_t>(items.size())));
            if (!list) return list;
            for (std::size_t i = 0; i < items.size(); ++i) {
                PyRef item = json_to_python(items[i]);
                if (!item) return item;
                PyList_SET_ITEM(list.get(), static_cast<Py_ssize_t>(i), item.release());
            }
            return list;
        }
        case Kind::Object: {
            PyRef dict(PyDict_New());
            if (!dict) return dict;
            for (const auto& [key, member] : value.as_object()) {
                PyRef name = make_text(key);
                if (!name) return name;
                PyRef item = json_to_python(member);
                if (!item) return item;
                if (PyDict_SetItem(dict.get(), name.get(), item.get()) < 0) return PyRef();
            }
            return dict;
        }
    }
    return PyRef::borrowed(Py_None);
}

void DictWriter::open(PyRef container) {
    if (!failed_ && !container) failed_ = true;
    open_.push_back(Open{std::move(container), 0, std::move(pending_key_)});
}

void DictWriter::close() {
    Open done = std::move(open_.back());
    open_.pop_back();
    pending_key_ = std::move(done.key_in_parent);
    put(std::move(done.container));
}

void DictWriter::begin_object(std::size_t) { open(failed_ ? PyRef() : PyRef(PyDict_New())); }

void DictWriter::key(std::string_view key) {
    if (failed_) return;
    pending_key_ = key_object(key);
    failed_ = !pending_key_;
}

void DictWriter::end_object() { close(); }

void DictWriter::begin_array(std::size_t size) {
    open(failed_ ? PyRef() : PyRef(PyList_New(static_cast<Py_ssize_t>(size))));
}

void DictWriter::end_array() { close(); }

void DictWriter::null() { put(PyRef::borrowed(Py_None)); }
void DictWriter::boolean(bool value) { put(PyRef::borrowed(value ? Py_True : Py_False)); }
void DictWriter::integer(std::int64_t value) { put(PyRef(PyLong_FromLongLong(value))); }
void DictWriter::number(double value) { put(PyRef(PyFloat_FromDouble(value))); }
void DictWriter::text(std::string_view value) { put(make_text(value)); }

void DictWriter::position(const velk_core::schema2::Position& value) {
    if (failed_) return;
    put(PyRef(Py_BuildValue("(ddd)", value[0], value[1], value[2])));
}

void DictWriter::free_form(const velk_core::json::Value& value) {
    if (failed_) return;
    put(json_to_python(value));
}

void DictWriter::put(PyRef value) {
    if (failed_) return;
    if (!value) {
        failed_ = true;
        return;
    }
    if (open_.empty()) {
        result_ = std::move(value);
        return;
    }
    Open& top = open_.back();
    if (PyList_Check(top.container.get())) {
        PyList_SET_ITEM(top.container.get(), top.next_index++, value.release());
        return;
    }
    if (PyDict_SetItem(top.container.get(), pending_key_.get(), value.get()) < 0) failed_ = true;
}

PyRef DictWriter::take() && {
    if (failed_) return PyRef();
    return std::move(result_);
}

PyRef event_to_dict(const velk_core::schema2::JournalEvent& event) {
    DictWriter writer;
    event.serialize(writer);
    return std::move(writer).take();
}

}  // namespace vorund
