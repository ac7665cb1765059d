#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

#include "json/value.hpp"
#include "schema2/event_kind.hpp"
#include "schema2/event_ops.hpp"
#include "schema2/writer.hpp"
#include "time/timestamp.hpp"
#include "util/result.hpp"

namespace velk_core::schema2 {

// One journal event: the kind and the record of that kind, owned, and the
// bytes it was read from, which the record's texts may view (text.hpp).
// Events are moved from holder to holder, never copied.
class JournalEvent {
public:
    // One journal line (valid UTF-8, its line feed included).
    static Result<JournalEvent> deserialize(std::string_view text);
    // A companion file's bytes, read as the byte stream they came from.
    static Result<JournalEvent> deserialize_stream(std::string_view bytes);

    // Wraps a record built in code (the synthesised start-up event).
    template <Record R>
    static JournalEvent from_record(R record) {
        return JournalEvent(&event_ops_of(static_cast<const R*>(nullptr)), new R(std::move(record)));
    }

    // Takes ownership of a record made by one of the readers of `ops`.
    static JournalEvent adopt(const EventOps* ops, void* record) { return JournalEvent(ops, record); }

    // Holds `bytes` (`size` of them) for as long as the record, which was
    // read from them.
    void keep_source(std::unique_ptr<char[]> bytes, std::size_t size) {
        source_ = std::move(bytes);
        source_size_ = size;
    }
    // How many bytes the event was read from: about the memory it holds.
    std::size_t source_size() const { return source_size_; }

    JournalEvent(JournalEvent&& other) noexcept
        : ops_(other.ops_),
          record_(std::exchange(other.record_, nullptr)),
          source_(std::move(other.source_)),
          source_size_(std::exchange(other.source_size_, 0)) {}
    JournalEvent& operator=(JournalEvent&& other) noexcept {
        if (this != &other) {
            release();
            ops_ = other.ops_;
            record_ = std::exchange(other.record_, nullptr);
            source_ = std::move(other.source_);
            source_size_ = std::exchange(other.source_size_, 0);
        }
        return *this;
    }
    JournalEvent(const JournalEvent&) = delete;
    JournalEvent& operator=(const JournalEvent&) = delete;
    ~JournalEvent() { release(); }

    EventKind kind() const { return ops_->kind; }
    std::string_view name() const { return event_kind_name(kind()); }
    Timestamp timestamp() const { return ops_->timestamp(record_); }

    // The record, when the event is of kind R.
    template <Record R>
    const R* get_if() const {
        return ops_ == &event_ops_of(static_cast<const R*>(nullptr)) ? static_cast<const R*>(record_) : nullptr;
    }
    template <Record R>
    R* get_if() {
        return ops_ == &event_ops_of(static_cast<const R*>(nullptr)) ? static_cast<R*>(record_) : nullptr;
    }

    // Writes the record to any sink; to a JSON value tree.
    void serialize(Writer& out) const { ops_->write(record_, out); }
    json::Value serialize() const;

private:
    JournalEvent(const EventOps* ops, void* record) : ops_(ops), record_(record) {}
    void release() {
        if (record_) ops_->destroy(record_);
        record_ = nullptr;
    }

    const EventOps* ops_;
    void* record_;
    std::unique_ptr<char[]> source_;  // freed after the record, whose texts may view it
    std::size_t source_size_ = 0;
};

}  // namespace velk_core::schema2
