#pragma once
// The JSON syntax reader under the event envelope: a recursive-descent reader
// over bytes in memory that builds generic values and reports errors with the
// line and column texts that callers show to users.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/value.hpp"
#include "util/result.hpp"

namespace velk_core::json {

// A journal line is read as text; a companion file as a byte stream. The two
// read the same values and differ only in where some errors are placed: a
// stream cannot put back a byte it has looked at, so such a byte counts as
// taken in.
enum class InputForm { text, stream };

class Parser {
public:
    static constexpr int end_of_input = -1;
    // At most 127 arrays and objects may be open at once.
    static constexpr int nesting_allowance = 128;

    Parser(std::string_view input, InputForm form);

    // Reads any JSON value at the current position.
    Status parse_value(Value& out);

    // Skips whitespace and returns the next byte without taking it in.
    int skip_whitespace() {
        const std::size_t size = input_.size();
        const char* data = input_.data();
        for (std::size_t position = position_; position < size; ++position) {
            const char c = data[position];
            if (c != ' ' && c != '\n' && c != '\t' && c != '\r') {
                position_ = position;
                looked_ = true;
                return static_cast<unsigned char>(c);
            }
        }
        position_ = size;
        looked_ = false;
        return end_of_input;
    }
    int peek() {
        if (position_ >= input_.size()) return end_of_input;
        looked_ = true;
        return static_cast<unsigned char>(input_[position_]);
    }
    void take() { ++position_; looked_ = false; }

    Status parse_string(std::string& out);
    // Reads a string like `parse_string` into a view: of the input itself
    // when the string holds no escape, else of `buffer`. False where
    // `parse_string` would fail; for keys and other texts only looked at.
    bool read_key(std::string& buffer, std::string_view& key);
    Status parse_number(Value& out);
    // A number as its class and value, as `Value` would hold it.
    struct Number {
        enum class Kind { UInt, Int, Float } kind = Kind::UInt;
        std::uint64_t unsigned_value = 0;
        std::int64_t signed_value = 0;  // negative
        double real_value = 0;
    };
    Status parse_number(Number& out);
    // Reads the rest of `true`, `false` or `null` after its first letter.
    Status parse_word_rest(std::string_view rest);
    // Reads a value that is not an array or object, starting at `first`
    // (already peeked): used where such a value is the wrong type.
    Status parse_scalar(int first, Value& out);

    // Nesting: `enter` fails on the bracket that would use up the allowance.
    Status enter();
    void leave() { ++allowance_; }

    // Errors placed after the byte just looked at (or at the end of input).
    Error error_after_peek(std::string_view message) const;
    // Errors placed after what has been taken in.
    Error error_after_taken(std::string_view message) const;

    std::size_t position() const { return position_; }
    bool at_end() const { return position_ >= input_.size(); }

    // Members and items of the objects and arrays still being read,
    // innermost last: each gathers its entries here and takes them in one
    // allocation when it closes. Shared by all parsers of the thread.
    struct Scratch {
        std::vector<Member> members;
        std::vector<Value> items;
        std::string key;  // an escaped key or text that a record reader looks at
    };
    Scratch& scratch() { return *scratch_; }

private:
    Status parse_array(Value& out);
    Status parse_object(Value& out);
    bool skip_plain_run();
    Status parse_escape(std::string& out);
    Status read_hex4(unsigned& out);
    Error error_at(std::size_t index, std::string_view message) const;

    std::string_view input_;
    InputForm form_;
    std::size_t position_ = 0;
    // Whether the byte at `position_` has been looked at (matters for streams).
    bool looked_ = false;
    int allowance_ = nesting_allowance;
    Scratch* scratch_;
};

// The entries of one open object or array on a scratch stack: `take` hands
// them over in a vector of their exact size; an early return drops them.
template <class T>
class PendingEntries {
public:
    explicit PendingEntries(std::vector<T>& stack) : stack_(stack), base_(stack.size()) {}
    ~PendingEntries() {
        stack_.resize(base_);
        // A huge input leaves no huge stack behind on the thread.
        if (base_ == 0 && stack_.capacity() > retained_capacity) std::vector<T>().swap(stack_);
    }
    PendingEntries(const PendingEntries&) = delete;
    PendingEntries& operator=(const PendingEntries&) = delete;

    template <class... Args>
    void push(Args&&... args) { stack_.emplace_back(std::forward<Args>(args)...); }

    std::vector<T> take() {
        std::vector<T> entries;
        entries.reserve(stack_.size() - base_);
        for (std::size_t i = base_; i < stack_.size(); ++i) entries.push_back(std::move(stack_[i]));
        stack_.resize(base_);
        return entries;
    }

private:
    static constexpr std::size_t retained_capacity = 4096;
    std::vector<T>& stack_;
    std::size_t base_;
};

}  // namespace velk_core::json
