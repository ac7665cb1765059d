#pragma once
// The JSON syntax reader under the event envelope: a recursive-descent reader
// over bytes in memory that builds generic values and reports errors with the
// line and column texts that callers show to users.

#include <cstddef>
#include <string>
#include <string_view>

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

    Parser(std::string_view input, InputForm form) : input_(input), form_(form) {}

    // Reads any JSON value at the current position.
    Status parse_value(Value& out);

    // Skips whitespace and returns the next byte without taking it in.
    int skip_whitespace();
    int peek();
    void take() { ++position_; looked_ = false; }

    Status parse_string(std::string& out);
    Status parse_number(Value& out);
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

private:
    Status parse_array(Value& out);
    Status parse_object(Value& out);
    Status parse_escape(std::string& out);
    Status read_hex4(unsigned& out);
    Error error_at(std::size_t index, std::string_view message) const;

    std::string_view input_;
    InputForm form_;
    std::size_t position_ = 0;
    // Whether the byte at `position_` has been looked at (matters for streams).
    bool looked_ = false;
    int allowance_ = nesting_allowance;
};

}  // namespace velk_core::json
