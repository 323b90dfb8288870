// herofight: the game's executable. Headless for now: a short engine demo.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/FrameDriver.h"
#include "platform/time/Engine.h"
#include "platform/time/Time.h"

namespace {

class Ticker : public plat::Behaviour {
protected:
    void onStart() override { startRoutine(tick()); }
    plat::Routine tick() {
        for (int i = 1; i <= 3; ++i) {
            co_await plat::wait::seconds(0.5f);
            std::printf("  t=%.2fs tick %d (frame %llu)\n", plat::Time::time(), i,
                        static_cast<unsigned long long>(plat::Time::frameCount()));
        }
        plat::Application::quit();
    }
};

int runDemo() {
    plat::Engine engine;
    engine.scenes().registerScene("Demo", [] {
        plat::GameObject::create("Ticker")->addComponent<Ticker>();
    });
    engine.scenes().load("Demo");
    plat::testing::FrameDriver driver(engine);
    std::printf("engine demo: one scene, a routine ticking every 0.5 s of game time\n");
    bool ended = driver.runUntil([] { return plat::Application::quitRequested(); }, 600);
    std::printf("demo %s after %llu frames\n", ended ? "finished" : "timed out",
                static_cast<unsigned long long>(plat::Time::frameCount()));
    return ended ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"herofight: a 2D side-view hero fighting game (headless build)"};
    std::string dataDir;
    uint64_t seed = 1;
    app.add_option("--data-dir", dataDir, "folder for the stored progress");
    app.add_option("--seed", seed, "seed of the game's random numbers");
    CLI11_PARSE(app, argc, argv);

    if (!dataDir.empty()) plat::Application::setDataPath(dataDir);
    plat::Random::seed(seed);
    return runDemo();
}
