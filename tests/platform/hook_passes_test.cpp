#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/testing/ProcessRestart.h"

// The update and late-update passes walk only the behaviours that are started, active, enabled
// and override the hook, in creation order, with the same outcome as walking every behaviour.
namespace {

std::vector<std::string> gRan;

class Stepper : public plat::Behaviour {
public:
    explicit Stepper(std::string n) : label(std::move(n)) {}
    std::string label;
    std::function<void()> onUpdate;

protected:
    void update() override {
        gRan.push_back(label);
        if (onUpdate) onUpdate();
    }
    void lateUpdate() override { gRan.push_back(label + ":late"); }
};

class Idle : public plat::Behaviour {};

class HookPasses : public ::testing::Test {
protected:
    void SetUp() override { gRan.clear(); }
    Stepper& make(const std::string& label) { return plat::GameObject::create(label)->addComponent<Stepper>(label); }
    plat::World& world() { return process.engine().world(); }
    plat::testing::TestProcess process;
    plat::testing::FrameDriver& driver = process.driver();
};

TEST_F(HookPasses, ChangesMadeDuringAPassFollowCreationOrder) {
    // a (first) switches on c (later: runs this pass) and d... switches off b (later: skipped),
    // and switches on e, created before a (earlier: waits for the next pass).
    Stepper& e = make("e");
    Stepper& a = make("a");
    Stepper& b = make("b");
    Stepper& c = make("c");
    driver.step();  // every one started
    e.gameObject().setActive(false);
    c.setEnabled(false);
    gRan.clear();
    a.onUpdate = [&] {
        c.setEnabled(true);
        b.gameObject().setActive(false);
        e.gameObject().setActive(true);
        a.onUpdate = nullptr;
    };
    driver.step();
    EXPECT_EQ(gRan, (std::vector<std::string>{"a", "c", "e:late", "a:late", "c:late"}));
    gRan.clear();
    driver.step();
    EXPECT_EQ(gRan, (std::vector<std::string>{"e", "a", "c", "e:late", "a:late", "c:late"}));
}

TEST_F(HookPasses, BehaviourDestroyedOrCreatedDuringAPassGetsNoUpdateInIt) {
    Stepper& a = make("a");
    Stepper& b = make("b");
    driver.step();
    gRan.clear();
    a.onUpdate = [&] {
        plat::destroy(&b.gameObject());
        make("late");
        a.onUpdate = nullptr;
    };
    driver.step();
    EXPECT_EQ(gRan, (std::vector<std::string>{"a", "a:late"}));
    gRan.clear();
    driver.step();
    EXPECT_EQ(gRan, (std::vector<std::string>{"a", "late", "a:late", "late:late"}));
}

TEST_F(HookPasses, InactiveCopiesAndEmptyHooksLeaveThePasses) {
    make("live");
    std::vector<plat::GameObject*> pool;
    for (int i = 0; i < 300; ++i) {
        auto* g = plat::GameObject::create("copy");
        g->addComponent<Stepper>("copy");
        g->addComponent<Idle>();
        pool.push_back(g);
    }
    driver.step();
    for (auto* g : pool) g->setActive(false);
    driver.runFrames(2);
    EXPECT_EQ(world().hookListSize(plat::World::kUpdate), 1u);
    EXPECT_EQ(world().hookListSize(plat::World::kLateUpdate), 1u);
    EXPECT_EQ(world().hookListSize(plat::World::kFixedUpdate), 0u);
    EXPECT_EQ(world().behaviourCount(), 601u);

    // A copy taken from the pool joins again, in its creation place.
    pool[5]->setActive(true);
    gRan.clear();
    driver.step();
    EXPECT_EQ(gRan, (std::vector<std::string>{"live", "copy", "live:late", "copy:late"}));
    EXPECT_EQ(world().hookListSize(plat::World::kUpdate), 2u);
}

}  // namespace
