// The secure store's costs: a set is one committed, durable transaction (an fsync of the
// write-ahead log); a key's first get in a run is one indexed read and one authenticated
// decryption, the next ones read the store's memory copy (what BM_GetInt and BM_GetAbsent
// time, every key read once before), and a get of a number allocates nothing (allocs_per_get).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "platform/app/Log.h"
#include "platform/store/SecureStore.h"

namespace {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "herofight-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

void BM_SetInt(benchmark::State& state) {
    plat::Log::setQuiet(true);
    TempFolder folder;
    plat::SecureStore store(folder.path);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.setInt("key_coin_none_com.herofight.game", ++i));
    state.SetLabel(store.persistent() ? "durable commit" : "in memory");
}
BENCHMARK(BM_SetInt)->Unit(benchmark::kMicrosecond);

void BM_SetString(benchmark::State& state) {
    plat::Log::setQuiet(true);
    TempFolder folder;
    plat::SecureStore store(folder.path);
    const std::string value(static_cast<size_t>(state.range(0)), 't');
    for (auto _ : state) benchmark::DoNotOptimize(store.setString("KEY_TOURNAMENT_none_com.herofight.game", value));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_SetString)->Arg(64)->Arg(4096)->Unit(benchmark::kMicrosecond);

void BM_GetInt(benchmark::State& state) {
    plat::Log::setQuiet(true);
    TempFolder folder;
    plat::SecureStore store(folder.path);
    // A store of realistic size: a few hundred keys.
    std::vector<std::string> keys;
    for (int k = 0; k < 500; ++k) {
        keys.push_back("KEY_" + std::to_string(k) + "_none_com.herofight.game");
        store.setInt(keys.back(), k);
    }
    size_t k = 0;
    for (const std::string& key : keys) store.getInt(key, -1);  // the run's first reads
    const uint64_t before = benchAllocCount();
    size_t wrong = 0;
    for (auto _ : state) {
        const int value = store.getInt(keys[k], -1);
        wrong += value != static_cast<int>(k);
        benchmark::DoNotOptimize(value);
        k = (k + 1) % keys.size();
    }
    if (wrong) state.SkipWithError("a get read another value than the one set");
    state.counters["allocs_per_get"] =
        static_cast<double>(benchAllocCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GetInt)->Unit(benchmark::kMicrosecond);

void BM_GetAbsent(benchmark::State& state) {
    plat::Log::setQuiet(true);
    TempFolder folder;
    plat::SecureStore store(folder.path);
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt("KEY_NEVER_SET_none_com.herofight.game", 0));
}
BENCHMARK(BM_GetAbsent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
