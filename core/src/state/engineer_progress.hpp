#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace velk_core::state {

// The commander's standing with one engineer: a rank with the progress
// towards the next one, or, while no rank is known, the journal's stage text
// ("Known", "Invited", ...).
class EngineerProgress {
public:
    struct Ranked {
        std::int32_t rank{};
        std::int32_t rank_progress{};
        bool operator==(const Ranked&) const = default;
    };
    struct Progress {
        std::string progress;
        bool operator==(const Progress&) const = default;
    };

    EngineerProgress(Ranked ranked) : value_(ranked) {}
    EngineerProgress(Progress progress) : value_(std::move(progress)) {}

    const Ranked* ranked() const { return std::get_if<Ranked>(&value_); }
    const Progress* progress() const { return std::get_if<Progress>(&value_); }
    const std::variant<Ranked, Progress>& value() const { return value_; }

    bool operator==(const EngineerProgress&) const = default;

private:
    std::variant<Ranked, Progress> value_;
};

}  // namespace velk_core::state
