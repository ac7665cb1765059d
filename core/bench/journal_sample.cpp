/*
 * Generates `count` journal-style JSON lines by cycling through six printf templates. Each line
 * ends in a line feed, and the same count always gives the same lines.
 */
#include "journal_sample.hpp"

#include <array>

std::vector<std::string> journal_sample_lines(std::size_t count) {
    // Kinds whose records are built early; the mix mirrors a play session:
    // mostly short events, some long ones with nested lists.
    static const std::array<const char*, 6> templates = {
        R"({ "timestamp":"2024-05-01T10:00:%02dZ", "event":"Music", "MusicTrack":"Exploration" })",
        R"({ "timestamp":"2024-05-01T10:00:%02dZ", "event":"Friends", "Status":"Online", "Name":"Cmdr Example %d" })",
        R"({ "timestamp":"2024-05-01T10:00:%02dZ", "event":"ReceiveText", "From":"$npc_name_decorated_%d;", "From_Localised":"Pilot", "Message":"$Pirate_OnStartScanCargo07;", "Message_Localised":"Nice cargo you have there, shame if something happened to it.", "Channel":"npc" })",
        R"({ "timestamp":"2024-05-01T10:00:%02dZ", "event":"Music", "MusicTrack":"Supercruise%d" })",
        R"({ "timestamp":"2024-05-01T10:00:%02dZ", "event":"Commander", "FID":"F%07d", "Name":"Example" })",
        R"({ "timestamp":"2024-05-01T10:00:%02dZ", "event":"Reputation", "Empire":%d.5, "Federation":-12.25, "Independent":0.0, "Alliance":78.125 })",
    };
    std::vector<std::string> lines;
    lines.reserve(count);
    char buffer[1024];
    for (std::size_t i = 0; i < count; ++i) {
        std::snprintf(buffer, sizeof buffer, templates[i % templates.size()], static_cast<int>(i % 60),
                      static_cast<int>(i));
        lines.emplace_back(buffer);
        // The line feed is added after the text is stored, so every returned string ends in
        // exactly one.
        lines.back() += '\n';
    }
    return lines;
}
