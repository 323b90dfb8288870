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

TestProcess::TestProcess() : engine_(std::make_unique<Engine>()), driver_(*engine_) {}

TestProcess::~TestProcess() {
    engine_.reset();
    resetProcessStatics();
}

void TestProcess::restart() {
    engine_.reset();
    resetProcessStatics();
    engine_ = std::make_unique<Engine>();
    driver_.rebind(*engine_);
}

}  // namespace plat::testing
