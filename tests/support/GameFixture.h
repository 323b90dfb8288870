#pragma once
// A fresh process for game tests: an engine, a frame driver, an empty data folder of its own
// (removed afterwards), the authored tables of data/, quiet logs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/app/Clock.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/store/SecureStore.h"
#include "platform/testing/ProcessRestart.h"

namespace gametest {

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "herofight-game-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        plat::Application::setDataPath(folder);
        plat::Log::setQuiet(true);
        plat::Random::seed(7);
        process = std::make_unique<plat::testing::TestProcess>([this](plat::Engine& e) { processStarted(e); });
    }
    void TearDown() override {
        process.reset();
        plat::SecureStore::closeCurrent();
        plat::Clock::useSystem();
        plat::Log::setEnabled(true);
        plat::Log::setQuiet(false);
        plat::Application::setDataPath("");
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // What the program does at its start, before any frame: registrations of templates and
    // scenes. It runs again after each restart.
    virtual void processStarted(plat::Engine&) {}

    // Everything but the data folder goes back to its start-up state.
    void restart() { process->restart(); }
    plat::testing::FrameDriver& driver() { return process->driver(); }
    plat::Engine& engine() { return process->engine(); }

    std::string folder;
    std::unique_ptr<plat::testing::TestProcess> process;
};

}  // namespace gametest
