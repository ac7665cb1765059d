// Any bytes, read as a journal line and as a companion file, must give an
// event or an error, never a crash; what reads must also write.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "json/utf8.hpp"
#include "schema2/journal_event.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    using velk_core::schema2::JournalEvent;
    if (auto event = JournalEvent::deserialize_stream(bytes)) (void)event->serialize();
    // Journal lines reach the reader only once known to be valid UTF-8.
    if (velk_core::json::is_valid_utf8(bytes)) {
        if (auto event = JournalEvent::deserialize(bytes)) (void)event->serialize();
    }
    return 0;
}
