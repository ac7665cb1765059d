/*
 * Reads values from a json::Value tree held by reference, mapping its kinds onto SourceKind. Each
 * array element or object member is wrapped in a fresh ValueSource over the same tree. Its reads
 * report no errors of their own, and its typed accessors expect the caller to have checked kind()
 * first, as the value rules do. The tree must outlive the source. Because
 * read_string(std::string&) and take_free_form leave their node moved from, each node is read at
 * most once.
 */
#pragma once
// A source (source.hpp) over a buffered value tree. Strings are moved out
// of the tree, which the reading consumes.

#include <string>
#include <string_view>

#include "json/number.hpp"
#include "json/value.hpp"
#include "schema2/messages.hpp"
#include "schema2/source.hpp"
#include "util/result.hpp"

namespace velk_core::schema2 {

class ValueSource {
public:
    explicit ValueSource(json::Value& value) : value_(value) {}

    SourceKind kind() const {
        switch (value_.kind()) {
            case json::Value::Kind::Null: return SourceKind::null;
            case json::Value::Kind::Bool: return SourceKind::boolean;
            case json::Value::Kind::UInt:
            case json::Value::Kind::Int:
            case json::Value::Kind::Float: return SourceKind::number;
            case json::Value::Kind::String: return SourceKind::string;
            case json::Value::Kind::Array: return SourceKind::array;
            case json::Value::Kind::Object: return SourceKind::object;
        }
        return SourceKind::invalid;
    }

    Status type_error(std::string_view expected) const {
        return message::invalid_type(message::unexpected_text(value_), expected);
    }

    Status read_string(std::string& out) {
        out = std::move(value_.as_string());
        return {};
    }
    // Assigning a view makes the Text copy the bytes into storage it owns, so the result does not
    // point into the tree.
    Status read_string(Text& out) {
        out = std::string_view(value_.as_string());
        return {};
    }
    Status read_text(std::string_view& out) const {
        out = value_.as_string();
        return {};
    }
    Status read_number(json::Number& out) const {
        switch (value_.kind()) {
            // Exactly one of the three Number fields is set, matching kind. Any kind other than
            // UInt or Int is read as a float, and after the kind() check only Float reaches that
            // branch.
            case json::Value::Kind::UInt: out = {json::Number::Kind::UInt, value_.as_uint(), 0, 0}; break;
            case json::Value::Kind::Int: out = {json::Number::Kind::Int, 0, value_.as_int(), 0}; break;
            default: out = {json::Number::Kind::Float, 0, 0, value_.as_float()}; break;
        }
        return {};
    }
    Status read_bool(bool& out) const {
        out = value_.as_bool();
        return {};
    }
    Status read_null() const { return {}; }
    // The tree already holds the whole value, so nothing needs to be passed over.
    Status skip() const { return {}; }
    Status take_free_form(json::Value& out) {
        out = std::move(value_);
        return {};
    }

    template <class F>
    Status for_each_element(F&& read_element) {
        for (auto& item : value_.as_array()) {
            ValueSource element(item);
            if (auto status = read_element(element); !status) return status;
        }
        return {};
    }

    template <class Keys, class F>
    Status for_each_member(F&& read_member) {
        for (auto& [key, value] : value_.as_object()) {
            ValueSource member(value);
            // Keys::find gives the key's place in Keys, or -1 when it has none, and members arrive
            // in the tree's stored order.
            if (auto status = read_member(Keys::find(key), std::string_view(key), member); !status) return status;
        }
        return {};
    }

private:
    json::Value& value_;
};

}  // namespace velk_core::schema2
