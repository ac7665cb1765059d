/*
 * Builds a Python value from a stream of calls that open lists, name keys, put values and close
 * containers. A stack of open containers is kept for this. Known keys come from a RecordKeys tree,
 * reused by member index, and the tree tells which keys apply to nested values. The first failure
 * latches: later calls add nothing, though the stack is still kept balanced. take() then yields
 * null.
 */
#include "dict_sink.hpp"

#include <utility>

namespace vorund {

DictSink::DictSink(const RecordKeys& record_keys, std::string_view event_name_text, PyObject* event_name)
    : record_keys_(&record_keys), event_name_text_(event_name_text), event_name_(event_name) {
    open_.reserve(8);
}

// At top level the record's keys apply. Inside a list, the list's own keys apply to each element.
// Inside a dict, the nested keys chosen by the last key() apply.
const RecordKeys* DictSink::keys_of_next_value() const {
    if (open_.empty()) return record_keys_;
    const Open& top = open_.back();
    return top.is_list ? top.keys : pending_nested_;
}

void DictSink::open(PyRef container, const RecordKeys* keys, bool is_list) {
    // A null container still gets pushed, so the matching close() pops evenly. The pending key is
    // saved so that close() can insert the container under it.
    if (!failed_ && !container) failed_ = true;
    open_.push_back(Open{std::move(container), keys, is_list, 0, std::move(pending_key_)});
}

void DictSink::close() {
    Open done = std::move(open_.back());
    open_.pop_back();
    pending_key_ = std::move(done.key_in_parent);
    put(std::move(done.container));
}

// A known member index reuses the cached key object and its nested keys. Other keys become new
// text objects, with no nested keys.
void DictSink::key(std::size_t member_index, std::string_view key) {
    if (failed_) return;
    const RecordKeys* keys = open_.back().keys;
    if (keys != nullptr && member_index < keys->keys.size()) {
        pending_key_ = PyRef::borrowed(keys->keys[member_index].get());
        pending_nested_ = keys->nested[member_index];
        return;
    }
    pending_key_ = text_value(key);
    pending_nested_ = nullptr;
    failed_ = !pending_key_;
}

void DictSink::begin_array(std::size_t size) {
    const RecordKeys* element_keys = keys_of_next_value();
    // The list is created at full size and filled by index in put().
    open(failed_ ? PyRef() : PyRef(PyList_New(static_cast<Py_ssize_t>(size))), element_keys, true);
}

void DictSink::event_name(std::string_view value) {
    // Reuses the supplied name object when the text matches, instead of creating a new string.
    put(value == event_name_text_ ? PyRef::borrowed(event_name_) : text_value(value));
}

void DictSink::put(PyRef value) {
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
    if (top.is_list) {
        // SET_ITEM takes over the reference, hence the release().
        PyList_SET_ITEM(top.container.get(), top.next_index++, value.release());
        return;
    }
    // SetItem adds its own references, so `value` keeps and later drops its own.
    if (PyDict_SetItem(top.container.get(), pending_key_.get(), value.get()) < 0) failed_ = true;
}

PyRef DictSink::take() && {
    if (failed_) return PyRef();
    return std::move(result_);
}

}  // namespace vorund
