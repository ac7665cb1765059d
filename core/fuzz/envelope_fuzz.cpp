// Any bytes, read as a journal line and as a companion file, must give an
// event or an error, never a crash; and the two readings, direct (straight
// from the text) and buffered (through a value tree), must give the same
// event (as written back) or the same error. Any difference aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "json/utf8.hpp"
#include "json/value.hpp"
#include "schema2/envelope_reader.hpp"
#include "schema2/journal_event.hpp"

namespace {

using velk_core::json::InputForm;
using velk_core::schema2::JournalEvent;

std::string outcome(const velk_core::Result<JournalEvent>& event) {
    if (!event) return "error: " + event.error().text();
    return std::string(event->name()) + " " + velk_core::json::to_string(event->serialize());
}

void compare(std::string_view bytes, InputForm form) {
    const auto direct = form == InputForm::text ? JournalEvent::deserialize(bytes) : JournalEvent::deserialize_stream(bytes);
    const auto buffered = velk_core::schema2::read_event_buffered(bytes, form);
    const std::string direct_outcome = outcome(direct);
    const std::string buffered_outcome = outcome(buffered);
    if (direct_outcome != buffered_outcome) {
        std::fprintf(stderr, "the two readings differ (%s)\n  direct:   %s\n  buffered: %s\n",
                     form == InputForm::text ? "text" : "stream", direct_outcome.c_str(), buffered_outcome.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    compare(bytes, InputForm::stream);
    // Journal lines reach the reader only once known to be valid UTF-8.
    if (velk_core::json::is_valid_utf8(bytes)) compare(bytes, InputForm::text);
    return 0;
}
