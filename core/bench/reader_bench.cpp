// Full event reading (journal line to typed record) over a generated journal,
// beside simdjson's DOM parse of the same lines as the yardstick. Prints the
// ratio of the two speeds after the table.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>
#include <string>
#include <vector>

#include "journal_sample.hpp"
#include "json/parser.hpp"
#include "schema2/journal_event.hpp"

#ifdef VELK_HAVE_SIMDJSON
#include <simdjson.h>
#endif

namespace {

using velk_core::schema2::JournalEvent;

constexpr std::size_t sample_line_count = 20000;

const std::vector<std::string>& sample() {
    static const auto lines = journal_sample_lines(sample_line_count);
    return lines;
}

std::size_t total_bytes() {
    static const std::size_t bytes = [] {
        std::size_t sum = 0;
        for (const auto& line : sample()) sum += line.size();
        return sum;
    }();
    return bytes;
}

void count_bytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * total_bytes()));
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(state.iterations() * sample().size()),
                                                   benchmark::Counter::kIsRate);
}

// What start-up replay does per line: envelope, record, and the end check.
void BM_ReadEvents(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& line : sample()) {
            auto event = JournalEvent::deserialize(line);
            if (!event) {
                state.SkipWithError(event.error().text().c_str());
                return;
            }
            benchmark::DoNotOptimize(event);
        }
    }
    count_bytes(state);
}
BENCHMARK(BM_ReadEvents);

// The JSON syntax alone, into the generic value tree: how much of the full
// reading is the syntax and how much the records.
void BM_JsonValueTree(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& line : sample()) {
            velk_core::json::Parser parser(line, velk_core::json::InputForm::text);
            velk_core::json::Value value;
            auto status = parser.parse_value(value);
            benchmark::DoNotOptimize(status);
            benchmark::DoNotOptimize(value);
        }
    }
    count_bytes(state);
}
BENCHMARK(BM_JsonValueTree);

#ifdef VELK_HAVE_SIMDJSON
void BM_SimdjsonDom(benchmark::State& state) {
    simdjson::dom::parser parser;
    std::vector<simdjson::padded_string> padded;
    padded.reserve(sample().size());
    for (const auto& line : sample()) padded.emplace_back(line);
    for (auto _ : state) {
        for (const auto& line : padded) {
            auto doc = parser.parse(line);
            if (doc.error()) {
                state.SkipWithError(simdjson::error_message(doc.error()));
                return;
            }
            benchmark::DoNotOptimize(doc);
        }
    }
    count_bytes(state);
}
BENCHMARK(BM_SimdjsonDom);
#endif

// Keeps the bytes per second of each run for the closing ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            auto found = run.counters.find("bytes_per_second");
            if (found != run.counters.end()) speeds[run.run_name.function_name].push_back(found->second.value);
        }
    }

    // The median speed of a benchmark's runs, or 0.
    double median(const std::string& name) const {
        auto found = speeds.find(name);
        if (found == speeds.end() || found->second.empty()) return 0;
        auto values = found->second;
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }

private:
    std::map<std::string, std::vector<double>> speeds;
};

// Every line must read: a failing line would measure an error path.
bool sample_reads() {
    for (std::size_t i = 0; i < sample().size(); ++i) {
        auto event = JournalEvent::deserialize(sample()[i]);
        if (!event) {
            std::fprintf(stderr, "line %zu does not read: %s\n%s\n", i, event.error().text().c_str(),
                         sample()[i].c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Unless told otherwise: five runs of each, interleaved, so that a busy
    // machine slows both sides of the ratio alike.
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    auto given = [&](std::string_view flag) {
        return std::any_of(arguments.begin(), arguments.end(),
                           [&](const char* argument) { return std::string_view(argument).starts_with(flag); });
    };
    if (!given("--benchmark_repetitions")) arguments.push_back(repetitions.data());
    if (!given("--benchmark_enable_random_interleaving")) arguments.push_back(interleaving.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    if (!sample_reads()) return 1;
    std::printf("sample: %zu lines, %zu bytes, %.0f bytes per line\n", sample().size(), total_bytes(),
                static_cast<double>(total_bytes()) / static_cast<double>(sample().size()));

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double events = reporter.median("BM_ReadEvents");
    const double tree = reporter.median("BM_JsonValueTree");
    const double yardstick = reporter.median("BM_SimdjsonDom");
    std::printf("medians (MB = 10^6 bytes): full event reading %.0f MB/s, JSON value tree %.0f MB/s, "
                "simdjson DOM %.0f MB/s\n",
                events / 1e6, tree / 1e6, yardstick / 1e6);
    if (events > 0 && yardstick > 0)
        std::printf("full event reading / simdjson DOM = %.3f (target at least 0.25)\n", events / yardstick);
    return 0;
}
