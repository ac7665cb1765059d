#pragma once
// An owned (strong) reference to a Python object, released when dropped.
//
// A thread that the interpreter ends while it shuts down unwinds with no
// thread state; a reference dropped on that way out is left alone, since the
// count may only change with a thread state attached.
#include <Python.h>

#include <utility>

namespace vorund {

class PyRef {
public:
    PyRef() = default;
    // Takes over a new reference (nullptr when the call that made it failed).
    explicit PyRef(PyObject* owned) : object_(owned) {}
    static PyRef borrowed(PyObject* object) {
        Py_XINCREF(object);
        return PyRef(object);
    }

    PyRef(PyRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    PyRef& operator=(PyRef&& other) noexcept {
        if (this != &other) {
            Py_XDECREF(object_);
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    PyRef(const PyRef&) = delete;
    PyRef& operator=(const PyRef&) = delete;
    ~PyRef() {
        if (object_ != nullptr && PyThreadState_GetUnchecked() != nullptr) Py_DECREF(object_);
    }

    PyObject* get() const { return object_; }
    // Hands the reference to the caller.
    PyObject* release() { return std::exchange(object_, nullptr); }
    explicit operator bool() const { return object_ != nullptr; }

private:
    PyObject* object_ = nullptr;
};

}  // namespace vorund
