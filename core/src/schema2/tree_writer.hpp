#pragma once
#include <vector>

#include "json/value.hpp"
#include "schema2/writer.hpp"

namespace velk_core::schema2 {

// Writes a record into a JSON value tree, whose objects keep their keys in
// byte order; a non-negative integer is held as the unsigned kind.
class TreeWriter final : public Writer {
public:
    void begin_object(std::size_t member_count_hint) override;
    void key(std::string_view key) override;
    void end_object() override;
    void begin_array(std::size_t size) override;
    void end_array() override;
    void null() override;
    void boolean(bool value) override;
    void integer(std::int64_t value) override;
    void number(double value) override;
    void text(std::string_view value) override;
    void position(const Position& value) override;
    void free_form(const json::Value& value) override;

    // The finished value.
    json::Value take() &&;

private:
    void put(json::Value value);

    std::vector<json::Value> open_;   // objects and arrays being filled
    std::vector<std::string> keys_;   // pending key of each open object
    json::Value result_;
};

}  // namespace velk_core::schema2
