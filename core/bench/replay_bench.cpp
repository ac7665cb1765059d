// Start-up replay and event reading over a journal file, beside simdjson over
// the same lines as the yardstick, in MB/s (MB = 10^6 bytes of line text,
// line ends included):
//   * reading alone: `JournalEvent::deserialize` per line;
//   * replay: what `Journal::init` does with the directory's newest journal
//     file (read its lines, read each event, apply it through the state
//     tracker);
//   * simdjson DOM, and simdjson On-Demand with a visit of every value;
//   * line reading alone, as the replay does it (large reads, each line a
//     view into the reader's buffer), beside the earlier way (8 KB reads,
//     each line copied out and checked for UTF-8 as a whole).
// The medians and the ratios to simdjson DOM follow the table.
//
// The journal file comes from tools/sample_journal.py, given by
// --journal=FILE or the environment variable VELK_BENCH_JOURNAL.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "concurrency/channel.hpp"
#include "journal/journal.hpp"
#include "journal/line_reader.hpp"
#include "json/utf8.hpp"
#include "schema2/journal_event.hpp"

#ifdef VELK_HAVE_SIMDJSON
#include <simdjson.h>
#endif

namespace {

namespace fs = std::filesystem;
using velk_core::schema2::JournalEvent;

// The name the replay finds the sample under.
constexpr const char* journal_file_name = "Journal.2024-05-01T180411.01.log";

struct Sample {
    std::string text;                     // the whole file
    std::vector<std::string_view> lines;  // each with its line end, as the replay reads them
    fs::path dir;                         // a directory holding the file alone
};

Sample& sample() {
    static Sample instance;
    return instance;
}

void count_bytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample().text.size()));
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(state.iterations() * sample().lines.size()),
                                                   benchmark::Counter::kIsRate);
}

void BM_ReadEvents(benchmark::State& state) {
    for (auto _ : state) {
        for (std::string_view line : sample().lines) {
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
BENCHMARK(BM_ReadEvents)->Unit(benchmark::kMillisecond);

// A fresh journal replays the file each time. Its process root is an empty
// directory: the search for a running game after the replay is not timed.
void BM_Replay(benchmark::State& state) {
    const fs::path no_processes = sample().dir / "proc";
    for (auto _ : state) {
        auto [sender, receiver] = velk_core::concurrency::Channel<velk_core::journal::WatchResult>::unbounded();
        velk_core::journal::Journal journal(sample().dir, std::chrono::seconds(5), std::move(sender), no_processes);
        journal.init();
        if (!journal.initialised()) {
            state.SkipWithError("the journal directory was not replayed");
            return;
        }
        benchmark::DoNotOptimize(journal);
        state.PauseTiming();  // freeing the state is not start-up work
        { auto ended = std::move(journal); }
        state.ResumeTiming();
    }
    count_bytes(state);
}
BENCHMARK(BM_Replay)->Unit(benchmark::kMillisecond);

void BM_ReadLines(benchmark::State& state) {
    const fs::path file = sample().dir / journal_file_name;
    for (auto _ : state) {
        auto reader = velk_core::journal::LineReader::open(file);
        if (!reader) {
            state.SkipWithError("cannot open the journal file");
            return;
        }
        std::string_view line;
        std::size_t bytes = 0;
        while (reader->read_line(line) == velk_core::journal::LineReader::Outcome::Line) bytes += line.size();
        benchmark::DoNotOptimize(bytes);
    }
    count_bytes(state);
}
BENCHMARK(BM_ReadLines)->Unit(benchmark::kMillisecond);

// The yardstick: lines read as before, through 8 KB reads, each copied into
// a string of its own and checked for UTF-8 before it is read.
void BM_ReadLinesByCopy(benchmark::State& state) {
    const fs::path file = sample().dir / journal_file_name;
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        char buffer[8192];
        std::string partial;
        std::string line;
        std::size_t bytes = 0;
        for (ssize_t count; (count = ::read(fd, buffer, sizeof buffer)) > 0;) {
            for (std::size_t begin = 0; begin < static_cast<std::size_t>(count);) {
                const std::size_t left = static_cast<std::size_t>(count) - begin;
                const void* feed = std::memchr(buffer + begin, '\n', left);
                if (feed == nullptr) {
                    partial.append(buffer + begin, left);
                    break;
                }
                const std::size_t length = static_cast<const char*>(feed) - (buffer + begin) + 1;
                line.assign(partial).append(buffer + begin, length);
                partial.clear();
                begin += length;
                if (velk_core::json::is_valid_utf8(line)) bytes += line.size();
            }
        }
        ::close(fd);
        benchmark::DoNotOptimize(bytes);
    }
    count_bytes(state);
}
BENCHMARK(BM_ReadLinesByCopy)->Unit(benchmark::kMillisecond);

#ifdef VELK_HAVE_SIMDJSON
const std::vector<simdjson::padded_string>& padded_lines() {
    static const auto padded = [] {
        std::vector<simdjson::padded_string> lines;
        lines.reserve(sample().lines.size());
        for (std::string_view line : sample().lines) lines.emplace_back(line);
        return lines;
    }();
    return padded;
}

void BM_SimdjsonDom(benchmark::State& state) {
    simdjson::dom::parser parser;
    for (auto _ : state) {
        for (const auto& line : padded_lines()) {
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
BENCHMARK(BM_SimdjsonDom)->Unit(benchmark::kMillisecond);

// Every value is taken in its own type: strings unescaped, numbers converted.
simdjson::error_code visit(simdjson::ondemand::value value, std::size_t& sink) {
    using simdjson::ondemand::json_type;
    json_type type;
    if (auto error = value.type().get(type)) return error;
    switch (type) {
        case json_type::object: {
            simdjson::ondemand::object object;
            if (auto error = value.get_object().get(object)) return error;
            for (auto field : object) {
                std::string_view key;
                if (auto error = field.unescaped_key().get(key)) return error;
                sink += key.size();
                if (auto error = visit(field.value(), sink)) return error;
            }
            return simdjson::SUCCESS;
        }
        case json_type::array: {
            simdjson::ondemand::array array;
            if (auto error = value.get_array().get(array)) return error;
            for (auto element : array) {
                simdjson::ondemand::value item;
                if (auto error = element.get(item)) return error;
                if (auto error = visit(item, sink)) return error;
            }
            return simdjson::SUCCESS;
        }
        case json_type::string: {
            std::string_view text;
            if (auto error = value.get_string().get(text)) return error;
            sink += text.size();
            return simdjson::SUCCESS;
        }
        case json_type::number: {
            simdjson::ondemand::number number;
            if (auto error = value.get_number().get(number)) return error;
            sink += static_cast<std::size_t>(number.get_number_type());
            return simdjson::SUCCESS;
        }
        case json_type::boolean: {
            bool flag;
            if (auto error = value.get_bool().get(flag)) return error;
            sink += flag;
            return simdjson::SUCCESS;
        }
        case json_type::null: {
            bool null;
            if (auto error = value.is_null().get(null)) return error;
            sink += null;
            return simdjson::SUCCESS;
        }
    }
    return simdjson::SUCCESS;
}

void BM_SimdjsonOndemandVisit(benchmark::State& state) {
    simdjson::ondemand::parser parser;
    std::size_t sink = 0;
    for (auto _ : state) {
        for (const auto& line : padded_lines()) {
            simdjson::ondemand::document doc;
            simdjson::ondemand::value root;
            auto error = parser.iterate(line).get(doc);
            if (!error) error = doc.get_value().get(root);
            if (!error) error = visit(root, sink);
            if (error) {
                state.SkipWithError(simdjson::error_message(error));
                return;
            }
        }
    }
    benchmark::DoNotOptimize(sink);
    count_bytes(state);
}
BENCHMARK(BM_SimdjsonOndemandVisit)->Unit(benchmark::kMillisecond);
#endif

// Keeps the bytes per second of each run for the closing medians.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that the figures read well in a file.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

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

// Takes --journal=FILE out of the arguments; else the environment's choice.
std::string journal_path(std::vector<char*>& arguments) {
    std::string path;
    constexpr std::string_view flag = "--journal=";
    for (auto it = arguments.begin(); it != arguments.end();) {
        const std::string_view argument = *it;
        if (argument.starts_with(flag)) {
            path = argument.substr(flag.size());
            it = arguments.erase(it);
        } else {
            ++it;
        }
    }
    if (path.empty()) {
        if (const char* given = std::getenv("VELK_BENCH_JOURNAL")) path = given;
    }
    return path;
}

bool load_sample(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "cannot read the journal file %s\n", path.c_str());
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    Sample& loaded = sample();
    loaded.text = std::move(text).str();
    for (std::size_t start = 0; start < loaded.text.size();) {
        std::size_t end = loaded.text.find('\n', start);
        end = end == std::string::npos ? loaded.text.size() : end + 1;
        loaded.lines.emplace_back(loaded.text.data() + start, end - start);
        start = end;
    }

    std::error_code error;
    char pattern[] = "/tmp/velk-replay-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        std::perror("cannot make a temporary directory");
        return false;
    }
    loaded.dir = pattern;
    fs::create_directory(loaded.dir / "proc", error);
    std::ofstream copy(loaded.dir / journal_file_name, std::ios::binary);
    copy << loaded.text;
    if (!copy.flush() || error) {
        std::fprintf(stderr, "cannot copy the journal file into %s\n", loaded.dir.c_str());
        return false;
    }
    return true;
}

// Every line must read: a failing line would time an error path.
bool every_line_reads() {
    const auto& lines = sample().lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto event = JournalEvent::deserialize(lines[i]);
        if (!event) {
            std::fprintf(stderr, "line %zu does not read: %s\n%.*s\n", i + 1, event.error().text().c_str(),
                         static_cast<int>(lines[i].size()), lines[i].data());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    const std::string path = journal_path(arguments);
    if (path.empty()) {
        std::fprintf(stderr,
                     "No journal file given. Write one and pass it:\n"
                     "  python3 tools/sample_journal.py /tmp/sample.log\n"
                     "  %s --journal=/tmp/sample.log   (or VELK_BENCH_JOURNAL=/tmp/sample.log)\n",
                     argv[0]);
        return 2;
    }

    // Unless told otherwise: five runs of each, interleaved, so that a busy
    // machine slows both sides of a ratio alike.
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

    if (!load_sample(path)) return 1;
    const bool reads = every_line_reads();
    if (reads) {
        std::printf("journal: %s, %zu lines, %zu bytes, %.0f bytes per line\n", path.c_str(), sample().lines.size(),
                    sample().text.size(),
                    static_cast<double>(sample().text.size()) / static_cast<double>(sample().lines.size()));
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);

        const double reading = reporter.median("BM_ReadEvents");
        const double replay = reporter.median("BM_Replay");
        const double dom = reporter.median("BM_SimdjsonDom");
        const double ondemand = reporter.median("BM_SimdjsonOndemandVisit");
        std::printf("medians (MB = 10^6 bytes): reading %.0f MB/s, replay %.0f MB/s, simdjson DOM %.0f MB/s, "
                    "simdjson On-Demand with a full visit %.0f MB/s\n",
                    reading / 1e6, replay / 1e6, dom / 1e6, ondemand / 1e6);
        if (dom > 0) {
            std::printf("reading / simdjson DOM = %.3f (target at least 0.40)\n", reading / dom);
            std::printf("replay / simdjson DOM = %.3f (target at least 0.30)\n", replay / dom);
        }
        if (ondemand > 0)
            std::printf("reading / On-Demand = %.3f, replay / On-Demand = %.3f\n", reading / ondemand,
                        replay / ondemand);
        const double lines = reporter.median("BM_ReadLines");
        const double lines_by_copy = reporter.median("BM_ReadLinesByCopy");
        if (lines_by_copy > 0)
            std::printf("line reading %.0f MB/s, by copy from 8 KB reads %.0f MB/s: %.2fx\n", lines / 1e6,
                        lines_by_copy / 1e6, lines / lines_by_copy);
    }
    benchmark::Shutdown();
    std::error_code error;
    fs::remove_all(sample().dir, error);
    return reads ? 0 : 1;
}
