/*
 * Implements the out-of-line steps of the syntax reader: reading and skipping whole values,
 * strings with their escapes and UTF-8 check, and the placing of errors. `parse_value` dispatches
 * on the first byte after whitespace and recurses for arrays and objects. Those gather their
 * entries on the thread's scratch stacks through `PendingEntries` and move them into an exact-size
 * vector when they close. String reading passes over a plain run sixteen, eight or one byte at a
 * time, then handles the byte that ended the run. Every error goes through `error_at`, which turns
 * a byte index into a line and a column.
 */
#include "json/parser.hpp"

#include <bit>
#include <cstdint>
#include <cstring>

#include "json/messages.hpp"
#include "json/utf8.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velk_core::json {

namespace {

bool is_digit(int c) { return c >= '0' && c <= '9'; }
// Only a minus sign or a digit can start a number, so "+1" and ".5" fail as `expected value`.
bool starts_number(int c) { return c == '-' || is_digit(c); }

// Gives -1 for any byte that is not a hex digit, which `read_hex4` turns into an escape error.
int hex_value(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Bytes that end the plain run of a string: quote, backslash, control bytes.
constexpr bool ends_plain_run(unsigned char c) { return c == '"' || c == '\\' || c < 0x20; }

// Multiplying this by a byte value copies that byte into all eight lanes of a word.
constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// Marks (with its high bit) each byte of `word` that is zero. The lowest
// mark is always exact: a false mark can only sit above a true one.
constexpr std::uint64_t zero_bytes(std::uint64_t word) { return (word - kEveryByte) & ~word & kHighBits; }

// Marks the bytes of eight string bytes that end a plain run; exact for the
// first one in memory order on a little-endian machine.
constexpr std::uint64_t run_ends(std::uint64_t word) {
    // XOR with a copied quote or backslash turns matching bytes to zero, so `zero_bytes` marks
    // them. The third term marks bytes below 0x20, and `~word` keeps bytes with the high bit set
    // out. Borrows can add marks only above a true one, so the lowest mark stays exact.
    return zero_bytes(word ^ (kEveryByte * '"')) | zero_bytes(word ^ (kEveryByte * '\\')) |
           ((word - kEveryByte * 0x20) & ~word & kHighBits);
}

// The word scan needs little-endian order, because only then does the lowest set bit belong to the
// first byte in memory.
constexpr bool kScanByWord = std::endian::native == std::endian::little;

// The thread's scratch stacks, reused by every parser on the thread.
thread_local Parser::Scratch thread_scratch;

}  // namespace

// Every parser built on an input of its own shares the scratch stacks of its thread.
Parser::Parser(std::string_view input, InputForm form)
    : input_(input), form_(form), scratch_(&thread_scratch) {}

// Always text form, with its own position from zero, so its errors count from the start of `part`.
// It keeps `outer`'s outlives flag and scratch.
Parser::Parser(std::string_view part, const Parser& outer)
    : input_(part), form_(InputForm::text), input_outlives_values_(outer.input_outlives_values_),
      scratch_(outer.scratch_) {}

Error Parser::error_at(std::size_t index, std::string_view message) const {
    std::uint64_t line = 1;
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        if (input_[i] == '\n') {
            ++line;
            line_start = i + 1;
        }
    }
    return Error{std::string(message), line, index - line_start};
}

Error Parser::error_after_peek(std::string_view message) const {
    // One past the looked-at byte while it lies in the input, else at the end: in "[1 2" standing
    // on '2' at index 3, the error sits at index 4.
    return error_at(position_ < input_.size() ? position_ + 1 : input_.size(), message);
}

Error Parser::fail_after_peek(Fault fault) const {
    switch (fault) {
        case Fault::eof_in_value: return error_after_peek(message::eof_while_parsing_value);
        case Fault::eof_in_list: return error_after_peek(message::eof_while_parsing_list);
        case Fault::eof_in_object: return error_after_peek(message::eof_while_parsing_object);
        case Fault::no_comma_in_list: return error_after_peek(message::expected_list_comma_or_end);
        case Fault::no_comma_in_object: return error_after_peek(message::expected_object_comma_or_end);
        case Fault::no_colon: return error_after_peek(message::expected_colon);
        case Fault::key_not_a_string: return error_after_peek(message::key_must_be_a_string);
        case Fault::trailing_comma: return error_after_peek(message::trailing_comma);
        // Too deep falls through to the one text left after the switch.
        case Fault::too_deep: break;
    }
    return error_after_peek(message::recursion_limit_exceeded);
}

Error Parser::error_after_taken(std::string_view message) const {
    // A stream counts a byte it has looked at but not taken as taken, so the error moves one
    // further; text input never does.
    const bool counts_looked = form_ == InputForm::stream && looked_ && position_ < input_.size();
    return error_at(position_ + (counts_looked ? 1 : 0), message);
}

// Each scalar case sets `out` to the value's kind before reading the rest, so `out` holds a
// partial value when reading fails.
Status Parser::parse_value(Value& out) {
    const int c = skip_whitespace();
    switch (c) {
        case kEndOfInput: return error_after_peek(message::eof_while_parsing_value);
        case '[': return parse_array(out);
        case '{': return parse_object(out);
        case '"':
            take();
            out = Value(std::string());
            return parse_string(out.as_string());
        case 't':
            take();
            out = Value(true);
            return parse_word_rest("rue");
        case 'f':
            take();
            out = Value(false);
            return parse_word_rest("alse");
        case 'n':
            take();
            out = Value(nullptr);
            return parse_word_rest("ull");
        default: {
            // Any other byte that cannot start a number fails here, placed after that byte.
            if (!starts_number(c)) return error_after_peek(message::expected_value);
            Number number;
            if (auto status = parse_number(number); !status) return status;
            out.set(number);
            return {};
        }
    }
}

// Makes the same checks in the same order as `parse_value` and so reports the same errors, but
// builds nothing; keys and strings are read as views and dropped.
Status Parser::skip_value() {
    const int c = skip_whitespace();
    switch (c) {
        case kEndOfInput: return error_after_peek(message::eof_while_parsing_value);
        case '[': {
            bool has_item = false;
            if (auto status = begin_array(has_item); !status) return status;
            while (has_item) {
                if (auto status = skip_value(); !status) return status;
                if (auto status = next_item(has_item); !status) return status;
            }
            return {};
        }
        case '{': {
            bool has_member = false;
            if (auto status = begin_object(has_member); !status) return status;
            while (has_member) {
                std::string_view key;
                if (auto status = read_member_key(key); !status) return status;
                if (auto status = read_colon(); !status) return status;
                if (auto status = skip_value(); !status) return status;
                if (auto status = next_member(has_member); !status) return status;
            }
            return {};
        }
        case '"': {
            take();
            std::string_view text;
            return read_string_view(text);
        }
        case 't': take(); return parse_word_rest("rue");
        case 'f': take(); return parse_word_rest("alse");
        case 'n': take(); return parse_word_rest("ull");
        default: {
            if (!starts_number(c)) return error_after_peek(message::expected_value);
            Number number;
            return parse_number(number);
        }
    }
}

// Each byte is taken before it is compared, so "trx" reports `expected ident` after the 'x', while
// "tr" at the end of input reports EOF at the end.
Status Parser::parse_word_rest(std::string_view rest) {
    for (char expected : rest) {
        if (position_ >= input_.size()) return error_after_peek(message::eof_while_parsing_value);
        const char c = input_[position_];
        take();
        if (c != expected) return error_after_taken(message::expected_ident);
    }
    return {};
}





Status Parser::parse_array(Value& out) {
    bool has_item = false;
    if (auto status = begin_array(has_item); !status) return status;
    // Nested arrays push their items above this one's base on the shared stack; an early return
    // leaves them to the destructor of `items`.
    PendingEntries<Value> items(scratch_->items);
    while (has_item) {
        Value item;
        if (auto status = parse_value(item); !status) return status;
        items.push(std::move(item));
        if (auto status = next_item(has_item); !status) return status;
    }
    out = Value(items.take());
    return {};
}

Status Parser::parse_object(Value& out) {
    bool has_member = false;
    if (auto status = begin_object(has_member); !status) return status;
    PendingEntries<Member> members(scratch_->members);
    while (has_member) {
        std::string_view key;
        if (auto status = read_member_key(key); !status) return status;
        // The key is copied before the value is read, since an escaped key is a view of scratch
        // text that the next escaped string read as a view overwrites.
        std::string owned_key(key);
        if (auto status = read_colon(); !status) return status;
        Value value;
        if (auto status = parse_value(value); !status) return status;
        members.push(std::move(owned_key), std::move(value));
        if (auto status = next_member(has_member); !status) return status;
    }
    out = Value(members.take());
    return {};
}

// Moves `position_` to the first byte at or after it that ends a plain run
// (or to the end); tells whether the bytes passed over may hold non-ASCII.
inline bool Parser::skip_plain_run() {
    const std::size_t size = input_.size();
    const char* data = input_.data();
    std::size_t position = position_;
    std::uint64_t seen = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: quote, backslash and control bytes end the
    // run; the high bits tell of non-ASCII bytes before its end.
    while (position + 16 <= size) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + position));
        const __m128i quote = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'));
        const __m128i backslash = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'));
        // Unsigned max with 0x1F equals 0x1F only for bytes 0x00 to 0x1F, which stands in for an
        // unsigned "less than space" test.
        const __m128i below_space = _mm_cmpeq_epi8(_mm_max_epu8(bytes, _mm_set1_epi8(0x1F)), _mm_set1_epi8(0x1F));
        const auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(quote, backslash), below_space)));
        // The movemask of the raw bytes gives their high bits, one per non-ASCII byte.
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(bytes));
        if (ends != 0) {
            const int length = std::countr_zero(ends);
            // Only the bytes before the end count: an end at byte 5 keeps the mask bits 0x1F.
            seen |= high & ((1u << length) - 1);
            position += static_cast<std::size_t>(length);
            position_ = position;
            return seen != 0;
        }
        seen |= high;
        position += 16;
    }
#endif
    if constexpr (kScanByWord) {
        while (position + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, data + position, sizeof word);
            const std::uint64_t ends = run_ends(word);
            if (ends != 0) {
                // Each mark is the high bit of its byte, so the bit index divided by eight gives
                // the byte: a mark at bit 23 is byte 2.
                const int length = std::countr_zero(ends) / 8;
                // Only the bytes before the end count.
                seen |= word & kHighBits & ((std::uint64_t{1} << (8 * length)) - 1);
                position += static_cast<std::size_t>(length);
                position_ = position;
                return seen != 0;
            }
            seen |= word & kHighBits;
            position += 8;
        }
    }
    // The tail, and every byte on big-endian machines without SSE2, is scanned one byte at a time.
    while (position < size) {
        const auto c = static_cast<unsigned char>(data[position]);
        if (ends_plain_run(c)) break;
        seen |= c & 0x80;
        ++position;
    }
    position_ = position;
    return seen != 0;
}

// Called after the opening quote; takes in the closing quote.
Status Parser::parse_string(std::string& out) {
    out.clear();
    const std::size_t size = input_.size();
    while (true) {
        const std::size_t run_start = position_;
        const bool maybe_non_ascii = skip_plain_run();
        const std::string_view run = input_.substr(run_start, position_ - run_start);
        // The scan moved the position without looking at the new byte, so a stream error placed
        // after it must not count it.
        looked_ = false;
        // Only runs with a high byte need the UTF-8 check; pure ASCII is always valid.
        if (maybe_non_ascii && !is_valid_utf8(run)) {
            // Reported once the whole string is read, like any other bad text.
            while (position_ < size && input_[position_] != '"') {
                // A backslash also passes over the byte after it, so an escaped quote does not end
                // the skip; the error lands after the closing quote.
                if (input_[position_] == '\\') ++position_;
                ++position_;
            }
            if (position_ >= size) return error_after_peek(message::eof_while_parsing_string);
            take();
            return error_after_taken(message::invalid_unicode_code_point);
        }
        out.append(run);
        if (position_ >= size) return error_after_peek(message::eof_while_parsing_string);
        const char c = input_[position_];
        take();
        if (c == '"') return {};
        if (c == '\\') {
            if (auto status = parse_escape(out); !status) return status;
            continue;
        }
        // The run ended on neither a quote nor a backslash, so the byte was a control byte.
        return error_after_taken(message::control_character_in_string);
    }
}

Status Parser::read_string_view_run(std::string_view& out) {
    const std::size_t start = position_;
    // The view is taken only for an all-ASCII run ending at a quote; valid non-ASCII text also
    // goes the full way, since the scan cannot tell it from invalid text.
    if (!skip_plain_run() && position_ < input_.size() && input_[position_] == '"') {
        out = input_.substr(start, position_ - start);
        take();
        return {};
    }
    // An escape, a text to check, or a fault: the full reading.
    position_ = start;
    if (auto status = parse_string(scratch_->text); !status) return status;
    out = scratch_->text;
    return {};
}

Status Parser::read_hex4(unsigned& out) {
    out = 0;
    for (int i = 0; i < 4; ++i) {
        if (position_ >= input_.size()) return error_after_peek(message::eof_while_parsing_string);
        const int digit = hex_value(static_cast<unsigned char>(input_[position_]));
        take();
        if (digit < 0) return error_after_taken(message::invalid_escape);
        // Each digit is taken before it is checked, so a bad digit's error falls after it; "00e9"
        // gives 0xE9.
        out = out * 16 + static_cast<unsigned>(digit);
    }
    return {};
}

// Called after the backslash.
Status Parser::parse_escape(std::string& out) {
    if (position_ >= input_.size()) return error_after_peek(message::eof_while_parsing_string);
    const char c = input_[position_];
    take();
    switch (c) {
        case '"': out += '"'; return {};
        case '\\': out += '\\'; return {};
        case '/': out += '/'; return {};
        case 'b': out += '\b'; return {};
        case 'f': out += '\f'; return {};
        case 'n': out += '\n'; return {};
        case 'r': out += '\r'; return {};
        case 't': out += '\t'; return {};
        case 'u': break;
        default: return error_after_taken(message::invalid_escape);
    }
    unsigned first = 0;
    if (auto status = read_hex4(first); !status) return status;
    // A trailing surrogate may not come first.
    if (first >= 0xDC00 && first <= 0xDFFF) return error_after_taken(message::lone_leading_surrogate);
    // Code points outside the surrogate range are written as UTF-8 at once.
    if (first < 0xD800 || first > 0xDBFF) {
        append_utf8(out, static_cast<char32_t>(first));
        return {};
    }
    // A leading surrogate: a trailing one must follow at once. The fault
    // is placed after the byte at which it is found, in both input forms.
    for (char expected : {'\\', 'u'}) {
        // `peek` rather than `take`, so the looked-at byte places the error the same in text and
        // stream form.
        const int next = peek();
        if (next == kEndOfInput) return error_after_peek(message::eof_while_parsing_string);
        if (next != expected) return error_after_peek(message::unexpected_end_of_hex_escape);
        take();
    }
    unsigned second = 0;
    if (auto status = read_hex4(second); !status) return status;
    if (second < 0xDC00 || second > 0xDFFF) return error_after_taken(message::lone_leading_surrogate);
    // Joins the pair: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    append_utf8(out, static_cast<char32_t>(0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00)));
    return {};
}

}  // namespace velk_core::json
