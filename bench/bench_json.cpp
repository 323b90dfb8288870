// The strict JSON reader on every content file (about 520 KB of text), into ordered and plain
// documents, against nlohmann's own parser on the same texts (which checks less: it keeps the
// last of two members and allows any depth). Texts are read before the timing; each iteration
// parses them all. Instructions per iteration where the machine has a hardware counter; under
// callgrind, one iteration of the reader alone (nlohmann's: the inclusive cost of its
// detail::parser::parse in callgrind_annotate --inclusive=yes):
//   valgrind --tool=callgrind --toggle-collect='plat::JsonReader*::read*'
//     build/release/bin/bench_json --benchmark_filter=StrictOrdered --benchmark_min_time=0
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "instruction_counter.h"
#include "platform/app/Application.h"
#include "platform/data/Json.h"
#include "platform/data/JsonReader.h"

namespace {

const std::vector<std::string>& contentTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(plat::Application::contentPath())) {
            if (e.path().extension() != ".json") continue;
            std::ifstream in(e.path(), std::ios::binary);
            std::ostringstream s;
            s << in.rdbuf();
            out.push_back(s.str());
        }
        return out;
    }();
    return texts;
}

template <class Parse>
void parseAll(benchmark::State& state, Parse parse) {
    const auto& texts = contentTexts();
    size_t bytes = 0;
    for (const std::string& t : texts) bytes += t.size();
    uint64_t instructions = 0;
    bool ok = true;
    for (auto _ : state) {
        const uint64_t start = benchInstructionCount();
        for (const std::string& t : texts) ok = parse(t) && ok;
        instructions += benchInstructionCount() - start;
    }
    if (!ok) state.SkipWithError("a content file was refused");
    state.SetBytesProcessed(static_cast<int64_t>(bytes * state.iterations()));
    state.counters["files"] = static_cast<double>(texts.size());
    if (benchInstructionsAvailable())
        state.counters["instructions"] = static_cast<double>(instructions) / static_cast<double>(state.iterations());
}

template <class J>
void BM_Strict(benchmark::State& state) {
    parseAll(state, [](const std::string& text) {
        J doc;
        std::string why;
        const bool ok = plat::JsonReader<J>::read(text, plat::Json::kMaxDepth, doc, why);
        benchmark::DoNotOptimize(doc);
        return ok;
    });
}

template <class J>
void BM_Nlohmann(benchmark::State& state) {
    parseAll(state, [](const std::string& text) {
        J doc = J::parse(text, nullptr, false);
        benchmark::DoNotOptimize(doc);
        return !doc.is_discarded();
    });
}

BENCHMARK(BM_Strict<nlohmann::ordered_json>)->Name("StrictOrdered")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Strict<nlohmann::json>)->Name("StrictPlain")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nlohmann<nlohmann::ordered_json>)->Name("NlohmannOrdered")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nlohmann<nlohmann::json>)->Name("NlohmannPlain")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
