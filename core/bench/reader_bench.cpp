// Full event reading (JSON text to typed record) over a generated journal,
// beside simdjson's DOM parse of the same lines as the yardstick.
#include <benchmark/benchmark.h>

#include "journal_sample.hpp"
#include "schema2/journal_event.hpp"

#ifdef VELK_HAVE_SIMDJSON
#include <simdjson.h>
#endif

namespace {

const std::vector<std::string>& sample() {
    static const auto lines = journal_sample_lines(4096);
    return lines;
}

std::size_t total_bytes() {
    std::size_t bytes = 0;
    for (const auto& line : sample()) bytes += line.size();
    return bytes;
}

void BM_ReadEvents(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& line : sample()) {
            auto event = velk_core::schema2::JournalEvent::deserialize(line);
            if (!event) state.SkipWithError(event.error().text().c_str());
            benchmark::DoNotOptimize(event);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * total_bytes()));
}
BENCHMARK(BM_ReadEvents);

#ifdef VELK_HAVE_SIMDJSON
void BM_SimdjsonDom(benchmark::State& state) {
    simdjson::dom::parser parser;
    std::vector<simdjson::padded_string> padded;
    for (const auto& line : sample()) padded.emplace_back(line);
    for (auto _ : state) {
        for (const auto& line : padded) {
            auto doc = parser.parse(line);
            benchmark::DoNotOptimize(doc);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * total_bytes()));
}
BENCHMARK(BM_SimdjsonDom);
#endif

}  // namespace

BENCHMARK_MAIN();
