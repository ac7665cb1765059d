#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "json/number.hpp"

namespace velk_core::json {

class Value;
// Declared ahead of the aliases below, whose names two of its values share.
enum class ValueKind : std::uint8_t { Null, Bool, UInt, Int, Float, String, Array, Object };
using Array = std::vector<Value>;
using Member = std::pair<std::string, Value>;
// Members in the order they were read, repeated keys kept. Objects of a
// written value tree and free-form objects are kept sorted by key, unique.
using Object = std::vector<Member>;

// A dynamic JSON value. Integers keep their class: a non-negative integer
// that fits 64 unsigned bits is UInt, a negative one that fits 64 signed
// bits is Int, every other number is Float.
class Value {
public:
    using Kind = ValueKind;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : data_(b) {}
    Value(std::uint64_t u) : data_(u) {}
    Value(std::int64_t i) {
        if (i >= 0) data_ = static_cast<std::uint64_t>(i); else data_ = i;
    }
    Value(int i) : Value(static_cast<std::int64_t>(i)) {}
    Value(double d) : data_(d) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(std::string_view s) : data_(std::string(s)) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(Array a) : data_(std::move(a)) {}
    Value(Object o) : data_(std::move(o)) {}
    // A number in the class the reader found it in.
    explicit Value(const Number& number) { set(number); }

    void set(const Number& number) {
        switch (number.kind) {
            case Number::Kind::UInt: data_.emplace<std::uint64_t>(number.unsigned_value); break;
            case Number::Kind::Int: data_.emplace<std::int64_t>(number.signed_value); break;
            case Number::Kind::Float: data_.emplace<double>(number.real_value); break;
        }
    }

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool is_null() const { return kind() == Kind::Null; }
    bool is_string() const { return kind() == Kind::String; }
    bool is_array() const { return kind() == Kind::Array; }
    bool is_object() const { return kind() == Kind::Object; }
    bool is_number() const {
        auto k = kind();
        return k == Kind::UInt || k == Kind::Int || k == Kind::Float;
    }

    bool as_bool() const { return std::get<bool>(data_); }
    std::uint64_t as_uint() const { return std::get<std::uint64_t>(data_); }
    std::int64_t as_int() const { return std::get<std::int64_t>(data_); }
    double as_float() const { return std::get<double>(data_); }
    const std::string& as_string() const { return std::get<std::string>(data_); }
    std::string& as_string() { return std::get<std::string>(data_); }
    const Array& as_array() const { return std::get<Array>(data_); }
    Array& as_array() { return std::get<Array>(data_); }
    const Object& as_object() const { return std::get<Object>(data_); }
    Object& as_object() { return std::get<Object>(data_); }

    // The value of `key` in an object, or nullptr (first match).
    const Value* find(std::string_view key) const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, bool, std::uint64_t, std::int64_t, double, std::string, Array, Object> data_;
};

// Sorts an object's members by key (byte order) and keeps the later of
// repeated keys, at every depth: the shape of free-form objects and of
// objects in a written value tree.
void sort_keys_keep_last(Value& value);

// Compact JSON text of a value (for tests and diagnostics).
std::string to_string(const Value& value);

}  // namespace velk_core::json
