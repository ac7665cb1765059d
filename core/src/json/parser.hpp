#pragma once
// The JSON syntax reader: a recursive-descent reader over bytes in memory
// that reports errors with the line and column texts that callers show to
// users. It knows nothing of events or records. Its callers read a value
// whole (`parse_value`, `skip_value`) or walk it entry by entry with the
// array and object steps below, which make the same syntax checks in the
// same order, so every caller reports the same error at the same place.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/number.hpp"
#include "json/value.hpp"
#include "util/result.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velk_core::json {

// A journal line is read as text; a companion file as a byte stream. The two
// read the same values and differ only in where some errors are placed: a
// stream cannot put back a byte it has looked at, so such a byte counts as
// taken in.
enum class InputForm { text, stream };

class Parser {
public:
    static constexpr int kEndOfInput = -1;
    // At most 127 arrays and objects may be open at once.
    static constexpr int kNestingAllowance = 128;

    Parser(std::string_view input, InputForm form);
    // Reads a part of `outer`'s input that `outer` has read once already
    // (its errors are found), sharing the scratch space of `outer`'s thread.
    Parser(std::string_view part, const Parser& outer);

    // Skips whitespace and returns the next byte without taking it in.
    [[gnu::always_inline]] int skip_whitespace() {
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
        return kEndOfInput;
    }
    [[gnu::always_inline]] int peek() {
        if (position_ >= input_.size()) return kEndOfInput;
        looked_ = true;
        return static_cast<unsigned char>(input_[position_]);
    }
    [[gnu::always_inline]] void take() { ++position_; looked_ = false; }
    // After an opening quote: takes in the rest of the string when it is
    // exactly `text`, which holds no quote, backslash or control byte.
    [[gnu::always_inline]] bool take_string_if(std::string_view text) {
        const std::size_t size = text.size();
        const std::size_t end = position_ + size;
        if (end >= input_.size() || input_[end] != '"' || !same_bytes(input_.data() + position_, text.data(), size))
            return false;
        position_ = end + 1;
        looked_ = false;
        return true;
    }
    std::size_t position() const { return position_; }
    std::string_view input() const { return input_; }
    // Whether the input outlives what is read from it, so that a value may
    // keep a view of it; and whether `text` lies in the input.
    bool input_outlives_values() const { return input_outlives_values_; }
    void set_input_outlives_values() { input_outlives_values_ = true; }
    bool holds(std::string_view text) const {
        const auto start = reinterpret_cast<std::uintptr_t>(input_.data());
        const auto at = reinterpret_cast<std::uintptr_t>(text.data());
        return at >= start && at - start + text.size() <= input_.size();
    }

    // Whole values: into a value tree, or checked and passed over.
    Status parse_value(Value& out);
    Status skip_value();

    // Scalars. The string readers start after the opening quote and take
    // in the closing one; `read_string_view` gives a view of the input
    // itself when the string holds no escape, else of a scratch text that
    // the next escaped string overwrites.
    Status parse_string(std::string& out);
    [[gnu::always_inline]] Status read_string_view(std::string_view& out) {
#if defined(__SSE2__)
        // The usual string, short and plain ASCII, at a glance.
        if (input_.size() - position_ >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(input_.data() + position_));
            const auto quotes = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'))));
            const __m128i control = _mm_cmpeq_epi8(_mm_max_epu8(bytes, _mm_set1_epi8(0x1F)), _mm_set1_epi8(0x1F));
            const __m128i backslash = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'));
            // Backslashes, control bytes and bytes with the high bit set.
            const auto others = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(control, backslash), bytes)));
            if (quotes != 0 && (others & ((quotes & (0u - quotes)) - 1)) == 0) {
                const auto length = static_cast<std::size_t>(std::countr_zero(quotes));
                out = input_.substr(position_, length);
                position_ += length + 1;
                looked_ = false;
                return {};
            }
        }
#endif
        return read_string_view_run(out);
    }
    Status parse_number(Number& out) {
        if (read_plain_number(out)) return {};
        return parse_number_in_full(out);
    }
    // Reads the rest of `true`, `false` or `null` after its first letter.
    Status parse_word_rest(std::string_view rest);

    // Arrays, item by item. `begin_array` stands on "[" and tells whether
    // an item follows; after each item `next_item` tells whether another
    // does. Once they tell none, the closing bracket is taken in.
    [[gnu::always_inline]] Status begin_array(bool& has_item) {
        if (auto status = enter(); !status) return status;
        take();
        const int c = skip_whitespace();
        if (c == ']') return close(has_item);
        if (c == kEndOfInput) return fail_after_peek(Fault::eof_in_list);
        has_item = true;
        return {};
    }
    [[gnu::always_inline]] Status next_item(bool& has_item) {
        int c = skip_whitespace();
        if (c == ']') return close(has_item);
        if (c != ',') return fail_after_peek(c == kEndOfInput ? Fault::eof_in_list : Fault::no_comma_in_list);
        take();
        c = skip_whitespace();
        if (c == ']' || c == kEndOfInput) return fail_after_peek(c == ']' ? Fault::trailing_comma : Fault::eof_in_value);
        has_item = true;
        return {};
    }
    // Objects, member by member, likewise. Each member is its key
    // (`read_member_key`, which stands on the key's first byte), the colon
    // (`read_colon`) and its value.
    [[gnu::always_inline]] Status begin_object(bool& has_member) {
        if (auto status = enter(); !status) return status;
        take();
        if (skip_whitespace() == '}') return close(has_member);
        has_member = true;
        return {};
    }
    Status read_member_key(std::string_view& key) {
        const int c = peek();
        if (c != '"') return fail_after_peek(c == kEndOfInput ? Fault::eof_in_object : Fault::key_not_a_string);
        take();
        return read_string_view(key);
    }
    [[gnu::always_inline]] Status read_colon() {
        const int c = skip_whitespace();
        if (c != ':') return fail_after_peek(c == kEndOfInput ? Fault::eof_in_object : Fault::no_colon);
        take();
        return {};
    }
    [[gnu::always_inline]] Status next_member(bool& has_member) {
        int c = skip_whitespace();
        if (c == '}') return close(has_member);
        if (c != ',') return fail_after_peek(c == kEndOfInput ? Fault::eof_in_object : Fault::no_comma_in_object);
        take();
        c = skip_whitespace();
        if (c == '}' || c == kEndOfInput) return fail_after_peek(c == '}' ? Fault::trailing_comma : Fault::eof_in_value);
        has_member = true;
        return {};
    }

    // Nesting: `enter` fails on the bracket that would use up the allowance.
    [[gnu::always_inline]] Status enter() {
        if (--allowance_ == 0) {
            ++allowance_;
            return fail_after_peek(Fault::too_deep);
        }
        return {};
    }
    void leave() { ++allowance_; }

    // Errors placed after the byte just looked at (or at the end of input).
    Error error_after_peek(std::string_view message) const;
    // Errors placed after what has been taken in.
    Error error_after_taken(std::string_view message) const;

    // Members and items of the objects and arrays still being read,
    // innermost last: each gathers its entries here and takes them in one
    // allocation when it closes. Shared by all parsers of the thread.
    struct Scratch {
        std::vector<Member> members;
        std::vector<Value> items;
        std::string text;  // the unescaped text of the last escaped string read as a view
    };
    Scratch& scratch() { return *scratch_; }

private:
    // The syntax faults of the array and object steps, whose texts and
    // error building stay out of line.
    enum class Fault : std::uint8_t {
        eof_in_value, eof_in_list, eof_in_object, no_comma_in_list, no_comma_in_object, no_colon,
        key_not_a_string, trailing_comma, too_deep,
    };
    Error fail_after_peek(Fault fault) const;
    // Takes in a closing bracket or brace.
    [[gnu::always_inline]] Status close(bool& has_entry) {
        take();
        leave();
        has_entry = false;
        return {};
    }

    Status parse_array(Value& out);
    Status parse_object(Value& out);
    bool skip_plain_run();
    Status parse_escape(std::string& out);
    Status read_hex4(unsigned& out);
    Error error_at(std::size_t index, std::string_view message) const;
    Status read_string_view_run(std::string_view& out);
    bool read_plain_number(Number& out);
    Status parse_number_in_full(Number& out);

    // Short texts compare faster a word at a time than through memcmp.
    // (Where inlining makes one text a known short literal, GCC warns about
    // the word loads of branches that such a length never takes.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
    [[gnu::always_inline]] static bool same_bytes(const char* a, const char* b, std::size_t size) {
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8)
            if (load<std::uint64_t>(a + i) != load<std::uint64_t>(b + i)) return false;
        if (i + 4 <= size) {
            if (load<std::uint32_t>(a + i) != load<std::uint32_t>(b + i)) return false;
            i += 4;
        }
        for (; i < size; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
#pragma GCC diagnostic pop
    template <class Word>
    static Word load(const char* bytes) {
        Word word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }

    std::string_view input_;
    InputForm form_;
    std::size_t position_ = 0;
    // Whether the byte at `position_` has been looked at (matters for streams).
    bool looked_ = false;
    int allowance_ = kNestingAllowance;
    bool input_outlives_values_ = false;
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
        if (base_ == 0 && stack_.capacity() > kRetainedCapacity) std::vector<T>().swap(stack_);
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
    static constexpr std::size_t kRetainedCapacity = 4096;
    std::vector<T>& stack_;
    std::size_t base_;
};

}  // namespace velk_core::json
