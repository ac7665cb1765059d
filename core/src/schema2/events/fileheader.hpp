#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::fileheader {

// The header entry of a journal file: the game's version, build and language.
struct Fileheader {
    Text build;
    Text event;
    Text gameversion;
    Text language;
    bool Odyssey{};
    std::int64_t part{};
    Timestamp timestamp;
};
VELK_RECORD(Fileheader, strict,
    VELK_REQUIRED(build),
    VELK_EVENT_NAME,
    VELK_REQUIRED(gameversion),
    VELK_REQUIRED(language),
    VELK_REQUIRED(Odyssey),
    VELK_REQUIRED(part),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Fileheader)

}  // namespace velk_core::schema2::fileheader
