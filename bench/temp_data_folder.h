#pragma once
// A fresh data folder for one benchmark: made under the system's temporary folder, set as the
// game's data path, with the game's log kept quiet. Its path; empty, and the benchmark skipped
// with the reason, when no folder can be made.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/app/Application.h"
#include "platform/app/Log.h"

inline std::string useTempDataFolder(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "herofight-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary data folder");
        return {};
    }
    plat::Application::setDataPath(folder);
    plat::Log::setQuiet(true);
    return folder;
}
