#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimatorSystem.h"
#include "platform/camera/CameraSystem.h"
#include "platform/particles/Particles.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/skeleton/SkeletonSystem.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/EventSystem.h"

// Inside each phase the engine's systems run in one fixed order (docs/frame-order.md), not in
// the order some code happened to touch them first.
namespace {

using plat::EngineSystem;
using plat::SystemOrder;

std::vector<std::string> gRan;

// Test systems at chosen places in the input phase.
template <SystemOrder Order>
class Probe : public EngineSystem {
public:
    static constexpr SystemOrder kOrder = Order;
    std::string label;
    std::function<void()> onInput;
    void input() override {
        gRan.push_back(label);
        if (onInput) onInput();
    }
};
using WindowProbe = Probe<SystemOrder::Window>;
using PointerProbe = Probe<SystemOrder::Pointers>;
using LateProbe = Probe<SystemOrder::Other>;

class EngineSystemOrder : public ::testing::Test {
protected:
    void SetUp() override { gRan.clear(); }
    plat::Engine& engine() { return process.engine(); }
    std::vector<EngineSystem*> ran(EngineSystem::Phase phase) { return engine().systemsIn(phase); }
    plat::testing::TestProcess process;
};

TEST_F(EngineSystemOrder, EachPhaseRunsTheEngineSystemsInTheirFixedOrder) {
    plat::Engine& e = engine();
    // Touched in the reverse of their order.
    auto& camera = e.system<plat::CameraSystem>();
    auto& skeletons = e.system<plat::SkeletonSystem>();
    auto& animators = e.system<plat::AnimatorSystem>();
    auto& tweens = e.system<plat::TweenSystem>();
    auto& particles = e.system<plat::Particles>();
    auto& physics = e.system<plat::Physics2D>();
    auto& pointers = e.system<plat::ui::EventSystem>();
    auto& backKey = e.system<plat::ui::BackKey>();
    // A frame long enough for a fixed step; every hook a system leaves empty drops out of its phase.
    e.frame(0.05f);
    using Phase = EngineSystem::Phase;
    EXPECT_EQ(ran(Phase::kFixedStep), (std::vector<EngineSystem*>{&physics, &particles}));
    EXPECT_EQ(ran(Phase::kInput), (std::vector<EngineSystem*>{&backKey, &pointers}));
    EXPECT_EQ(ran(Phase::kTweens), (std::vector<EngineSystem*>{&tweens}));
    EXPECT_EQ(ran(Phase::kAnimate), (std::vector<EngineSystem*>{&animators, &skeletons}));
    EXPECT_EQ(ran(Phase::kLateUpdate), (std::vector<EngineSystem*>{&camera}));
    EXPECT_TRUE(ran(Phase::kDraw).empty());
    EXPECT_TRUE(ran(Phase::kFrameEnd).empty());
}

TEST_F(EngineSystemOrder, ASystemMadeDuringAPhaseRunsInItOnlyWhenItsPlaceIsStillAhead) {
    plat::Engine& e = engine();
    auto& pointer = e.system<PointerProbe>();
    pointer.label = "pointers";
    pointer.onInput = [&e] {
        if (e.findSystem<WindowProbe>()) return;
        e.system<WindowProbe>().label = "window";  // before the running one: from the next frame on
        e.system<LateProbe>().label = "late";      // after it: in this frame already
    };
    e.frame(0.016f);
    EXPECT_EQ(gRan, (std::vector<std::string>{"pointers", "late"}));
    gRan.clear();
    e.frame(0.016f);
    EXPECT_EQ(gRan, (std::vector<std::string>{"window", "pointers", "late"}));
}

}  // namespace
