#include "platform/testing/ProcessRestart.h"

#include "platform/app/Application.h"
#include "platform/app/Random.h"
#include "platform/app/Statics.h"

namespace plat::testing {

void resetProcessStatics() {
    Statics::resetAll();
    Application::resetForRestart();
    Random::seed(Random::currentSeed());
}

namespace {
// A test process starts from the start-up state whatever ran before it in the program.
Engine* freshEngine() {
    resetProcessStatics();
    return new Engine();
}
}  // namespace

TestProcess::TestProcess(StartUp startUp) : startUp_(std::move(startUp)), engine_(freshEngine()), driver_(*engine_) {
    if (startUp_) startUp_(*engine_);
}

TestProcess::~TestProcess() {
    engine_.reset();
    resetProcessStatics();
}

void TestProcess::restart() {
    engine_.reset();
    resetProcessStatics();
    engine_ = std::make_unique<Engine>();
    driver_.rebind(*engine_);
    if (startUp_) startUp_(*engine_);
}

}  // namespace plat::testing
