#pragma once
// Class objects built once per process on first use and kept for good.
// Guarded by a PyMutex, which lets the waiting thread detach from the
// interpreter, so a build that runs Python code cannot deadlock the lock.
#include <Python.h>

#include <map>
#include <string>

#include "py_ref.hpp"

namespace vorund {

class TypeCache {
public:
    template <class Build>
    PyRef get(const std::string& name, Build&& build) {
        PyMutex_Lock(&mutex_);
        auto found = types_.find(name);
        if (found != types_.end()) {
            PyRef type = PyRef::borrowed(found->second);
            PyMutex_Unlock(&mutex_);
            return type;
        }
        PyRef type = build();
        if (type) types_.emplace(name, PyRef::borrowed(type.get()).release());
        PyMutex_Unlock(&mutex_);
        return type;
    }

private:
    PyMutex mutex_{};
    std::map<std::string, PyObject*> types_;
};

}  // namespace vorund
