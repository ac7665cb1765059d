#pragma once
// The type of a record's text members. A text read from a journal line
// that needed no unescaping is a view of that line, which the event holds
// for as long as it holds the record (journal_event.hpp): reading it costs
// no allocation. Any other text owns a copy of its bytes.
//
// A copy always owns its bytes, so a text copied out of an event outlives
// it. A move keeps a view a view: records are moved only while they are
// read (a list growing) and within their event; moving a record out of an
// event that then goes away would leave such a text dangling.

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace velk_core::schema2 {

class Text {
public:
    Text() = default;
    Text(std::string_view text) { copy_from(text); }
    Text(const char* text) : Text(std::string_view(text)) {}
    Text(const std::string& text) : Text(std::string_view(text)) {}

    // A view of bytes that outlive the text: the line of the event that will
    // hold the record, or a text of static storage.
    static Text viewing(std::string_view text, bool is_static = false) {
        Text result;
        result.data_ = text.data();
        result.size_ = text.size();
        result.holding_ = is_static ? Holding::fixed : Holding::line;
        return result;
    }

    Text(const Text& other) {
        if (other.holding_ == Holding::fixed) {
            data_ = other.data_;
            size_ = other.size_;
            holding_ = Holding::fixed;
        } else {
            copy_from(other.view());
        }
    }
    Text(Text&& other) noexcept
        : data_(std::exchange(other.data_, "")), size_(std::exchange(other.size_, 0)),
          holding_(std::exchange(other.holding_, Holding::fixed)) {}
    Text& operator=(const Text& other) {
        if (this != &other) Text(other).swap(*this);
        return *this;
    }
    Text& operator=(Text&& other) noexcept {
        Text(std::move(other)).swap(*this);
        return *this;
    }
    Text& operator=(std::string_view text) {
        Text(text).swap(*this);
        return *this;
    }
    Text& operator=(const char* text) { return *this = std::string_view(text); }
    Text& operator=(const std::string& text) { return *this = std::string_view(text); }
    ~Text() {
        if (holding_ == Holding::owned) free_copy(data_);
    }

    void swap(Text& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(holding_, other.holding_);
    }

    std::string_view view() const { return {data_, size_}; }
    operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(view()); }

    const char* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    friend bool operator==(const Text& a, const Text& b) { return a.view() == b.view(); }
    friend bool operator==(const Text& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const Text& a, const char* b) { return a.view() == std::string_view(b); }
    friend bool operator==(const Text& a, const std::string& b) { return a.view() == std::string_view(b); }
    friend std::ostream& operator<<(std::ostream& out, const Text& text) { return out << text.view(); }

private:
    enum class Holding : unsigned char { fixed, line, owned };

    void copy_from(std::string_view text) {
        if (text.empty()) return;
        data_ = make_copy(text);
        size_ = text.size();
        holding_ = Holding::owned;
    }
    // Out of line: where a text is known to view a literal, the compiler
    // would otherwise warn of a free on a path that never runs.
    static const char* make_copy(std::string_view text);
    static void free_copy(const char* bytes) noexcept;

    const char* data_ = "";
    std::size_t size_ = 0;
    Holding holding_ = Holding::fixed;
};

}  // namespace velk_core::schema2
