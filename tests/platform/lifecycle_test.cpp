/*
 * Probes write each hook they receive to a shared trace as "label:hook", and the tests compare
 * that trace after steps of a frame driver. Together they fix the order of the hooks: create and
 * enable run inside the call that activates an object, start and update in the next frame, disable
 * inside the call that deactivates it, and destruction waits for a frame. The later tests cover
 * transforms and the searches for objects. Each test gets its own engine, but the trace is global
 * and has to be cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Time.h"

namespace {

// Shared by all probes, so one list shows the order across objects. Tests also clear it midway to
// look at a single phase.
std::vector<std::string> gTrace;

// The label is read when a hook runs, not when the probe is built, so renaming a probe between two
// hooks shows which of them ran later.
class Probe : public plat::Behaviour {
public:
    explicit Probe(std::string n = "p") : label(std::move(n)) {}
    std::string label;
    int updates = 0;

protected:
    void onCreate() override { gTrace.push_back(label + ":create"); }
    void onEnable() override { gTrace.push_back(label + ":enable"); }
    void onStart() override { gTrace.push_back(label + ":start"); }
    void update() override {
        ++updates;
        gTrace.push_back(label + ":update");
    }
    void onDisable() override { gTrace.push_back(label + ":disable"); }
    void onDestroy() override { gTrace.push_back(label + ":destroy"); }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { gTrace.clear(); }
    // Must stay above driver: members are initialised in the order declared, and driver is a
    // reference taken from process.
    plat::testing::TestProcess process;
    plat::testing::FrameDriver& driver = process.driver();
};

TEST_F(Lifecycle, ActiveCopyRunsCreateAndEnableBeforeReturningAndStartNextFrame) {
    plat::Template tpl("Thing", [](plat::GameObject& root) {
        root.addComponent<Probe>("a");
        plat::GameObject::create("Child", &root)->addComponent<Probe>("b");
    });
    plat::GameObject* g = plat::instantiate(tpl);
    // An object's probe gets both of its hooks before the child's gets its first.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable"}));
    gTrace.clear();
    // A call made right after activation lands before the start hook.
    g->getComponent<Probe>()->label = "A";
    driver.step();
    // All the start hooks come before the first update, so an update can count on the other new
    // behaviours of that frame having started.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"A:start", "b:start", "A:update", "b:update"}));
}

TEST_F(Lifecycle, InactiveCopyDefersCreateToFirstActivation) {
    plat::Template tpl(
        "Pooled", [](plat::GameObject& root) { root.addComponent<Probe>("p"); }, false);
    plat::GameObject* g = plat::instantiate(tpl);
    driver.runFrames(2);
    EXPECT_TRUE(gTrace.empty());
    g->setActive(true);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"p:create", "p:enable"}));
    g->setActive(false);
    g->setActive(true);
    // The second activation adds only an enable: create runs once in a component's life.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"p:create", "p:enable", "p:disable", "p:enable"}));
}

TEST_F(Lifecycle, CreatingAnInactiveCopysComponentsRunsOnlyTheirCreateHooks) {
    plat::Template tpl(
        "Form",
        [](plat::GameObject& root) {
            root.addComponent<Probe>("p");
            plat::GameObject::create("Child", &root)->addComponent<Probe>("c");
        },
        false);
    plat::GameObject* g = plat::instantiate(tpl);
    // Reaches the children as well, and leaves the object inactive: the two frames below add
    // neither a start nor an update.
    g->createComponents();
    EXPECT_EQ(gTrace, (std::vector<std::string>{"p:create", "c:create"}));
    g->createComponents();  // once only
    driver.runFrames(2);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"p:create", "c:create"}));
    gTrace.clear();
    g->setActive(true);  // the activation only enables them
    driver.step();
    EXPECT_EQ(gTrace, (std::vector<std::string>{"p:enable", "c:enable", "p:start", "c:start", "p:update", "c:update"}));
    gTrace.clear();
    // The parent is active, so adding the probe already runs its create and enable. The trace must
    // show them once, which proves that the call below adds nothing.
    plat::GameObject::create("Late", g)->addComponent<Probe>("late");
    g->createComponents();  // an active object's components were created already
    EXPECT_EQ(gTrace, (std::vector<std::string>{"late:create", "late:enable"}));
}

TEST_F(Lifecycle, AncestorDeactivationDisablesDescendantsAndStopsUpdates) {
    plat::GameObject* root = plat::GameObject::create("Root");
    plat::GameObject* mid = plat::GameObject::create("Mid", root);
    auto& leaf = plat::GameObject::create("Leaf", mid)->addComponent<Probe>("leaf");
    driver.step();
    gTrace.clear();
    root->setActive(false);
    // The disable hook runs before setActive returns, with no frame in between. Mid keeps its own
    // flag and is inactive only through its ancestor.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"leaf:disable"}));
    EXPECT_TRUE(mid->activeSelf());
    EXPECT_FALSE(mid->activeInHierarchy());
    int before = leaf.updates;
    driver.runFrames(3);
    EXPECT_EQ(leaf.updates, before);
    root->setActive(true);
    EXPECT_TRUE(leaf.gameObject().activeInHierarchy());
}

// The activation count moves each time an object becomes active in the hierarchy, through
// its own flag or an ancestor's, and never while it stays active or inactive.
TEST_F(Lifecycle, ActivationsCountEachTimeAnObjectBecomesActiveInTheHierarchy) {
    plat::GameObject* parent = plat::GameObject::create("parent");
    plat::GameObject* child = plat::GameObject::create("child", parent);
    // Being created under an active parent is the first activation.
    EXPECT_EQ(child->activations(), 1u);
    child->setActive(true);
    EXPECT_EQ(child->activations(), 1u);
    child->setActive(false);
    child->setActive(true);
    EXPECT_EQ(child->activations(), 2u);
    parent->setActive(false);
    // The child's own flag stayed set, so switching the parent off and on makes it active again: 2
    // becomes 3.
    parent->setActive(true);
    EXPECT_EQ(child->activations(), 3u);
    child->setActive(false);
    parent->setActive(false);
    // Sets only the child's flag while the parent is off. The count moves when the parent returns,
    // from 3 to 4.
    child->setActive(true);
    EXPECT_EQ(child->activations(), 3u);  // still inactive under its parent
    parent->setActive(true);
    EXPECT_EQ(child->activations(), 4u);
}

TEST_F(Lifecycle, DestroyIsDeferredAndRefsReadNullAfter) {
    plat::GameObject* g = plat::GameObject::create("Doomed");
    auto& p = g->addComponent<Probe>("d");
    plat::Ref<plat::GameObject> ref(g);
    plat::Ref<Probe> pref(&p);
    driver.step();
    gTrace.clear();
    plat::destroy(g);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    EXPECT_TRUE(gTrace.empty());
    driver.step();
    // The object had started and would have been updated in this frame, but the pending
    // destruction keeps it out of the update pass. Disable comes before destroy.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"d:disable", "d:destroy"}));  // no update after the call
    EXPECT_FALSE(ref);
    EXPECT_FALSE(pref);
}

TEST_F(Lifecycle, DestroyAfterDelayCountsGameTime) {
    plat::GameObject* g = plat::GameObject::create("Later");
    plat::Ref<plat::GameObject> ref(g);
    // Due after 0.5 seconds of game time. The first run counts 0.4, the second runs with the time
    // scale at 0 and counts nothing, the third brings the sum to 0.6.
    plat::destroy(g, 0.5f);
    driver.runFor(0.4f);
    EXPECT_TRUE(ref);
    plat::Time::setTimeScale(0);
    driver.runFor(1.f);
    EXPECT_TRUE(ref);
    plat::Time::setTimeScale(1);
    driver.runFor(0.2f);
    EXPECT_FALSE(ref);
}

// A service whose duplicate destroys itself on creation.
class Service : public plat::Behaviour {
public:
    // Static, so it outlives the engine of a single test; the test that uses it resets it first.
    static inline plat::Ref<Service> instance;
    int updates = 0;

protected:
    void onCreate() override {
        // A Ref to a destroyed service reads as null, so a new one may take its place. The return
        // keeps a duplicate from overwriting the instance.
        if (instance && instance.get() != this) {
            plat::destroy(&gameObject());
            return;
        }
        instance = this;
    }
    void update() override { ++updates; }
};

TEST_F(Lifecycle, DuplicateThatDestroysItselfRunsNoUpdate) {
    Service::instance = nullptr;
    auto& first = plat::GameObject::create("S1")->addComponent<Service>();
    auto& second = plat::GameObject::create("S2")->addComponent<Service>();
    plat::Ref<Service> dup(&second);
    driver.step();
    // A single step starts and updates the first service and also removes the duplicate, which
    // asked for its destruction during addComponent.
    EXPECT_EQ(first.updates, 1);
    EXPECT_FALSE(dup);
    EXPECT_EQ(Service::instance.get(), &first);
}

TEST_F(Lifecycle, ComponentAddedAtRunTimeToActiveObjectHooksAtOnce) {
    plat::GameObject* g = plat::GameObject::create("Host");
    g->addComponent<Probe>("late");
    EXPECT_EQ(gTrace, (std::vector<std::string>{"late:create", "late:enable"}));
    EXPECT_NE(g->getComponent<Probe>(), nullptr);
}

TEST_F(Lifecycle, HookThatDeactivatesItsObjectStopsTheRestOfTheActivation) {
    // Added before the probe, so its enable hook hides the object while the probe's is still to
    // come.
    struct Hider : plat::Behaviour {
        void onEnable() override { gameObject().setActive(false); }
    };
    plat::Template tpl("Self-hiding", [](plat::GameObject& root) {
        root.addComponent<Hider>();
        root.addComponent<Probe>("after");
    });
    plat::GameObject* g = plat::instantiate(tpl);
    EXPECT_FALSE(g->activeSelf());
    // Checks only that the enable hook is absent; whether the probe was created is left open.
    for (auto& line : gTrace) EXPECT_NE(line, "after:enable");
}

TEST_F(Lifecycle, TransformsComposeAndFacingFollowsTheSignOfXScale) {
    plat::GameObject* parent = plat::GameObject::create("Parent");
    parent->transform().setLocalPosition({10, 0});
    parent->transform().setLocalScale({-1, 1, 1});
    plat::GameObject* child = plat::GameObject::create("Child", parent);
    child->transform().setLocalPosition({2, 1});
    // The parent's scale mirrors x: 10 + (-1 * 2) = 8, while y is 0 + 1. The child faces left
    // through its parent alone, as its own scale was not changed.
    EXPECT_EQ(child->transform().position(), plat::Vector3(8, 1));
    EXPECT_EQ(child->transform().facing(), -1.f);
    // With no parent to supply the mirroring, it has to move into the child's local scale, which
    // becomes -1.
    child->setParent(nullptr);  // keeps the world position and scale
    EXPECT_EQ(child->transform().position(), plat::Vector3(8, 1));
    EXPECT_EQ(child->transform().localScale().x, -1.f);
}

TEST_F(Lifecycle, FindByPathAndTagSeesActiveObjectsOnly) {
    plat::GameObject* canvas = plat::GameObject::create("Canvas");
    plat::GameObject* menu = plat::GameObject::create("HomeMenu", canvas);
    plat::GameObject* btn = plat::GameObject::create("btn_start", menu);
    btn->setTag("HOME_MENU");
    EXPECT_EQ(plat::GameObject::find("Canvas/HomeMenu/btn_start"), btn);
    EXPECT_EQ(plat::GameObject::find("btn_start"), btn);
    EXPECT_EQ(plat::GameObject::findWithTag("HOME_MENU"), btn);
    // The button's own flag stays set; it drops out of both searches because its parent is
    // inactive.
    menu->setActive(false);
    EXPECT_EQ(plat::GameObject::find("Canvas/HomeMenu/btn_start"), nullptr);
    EXPECT_EQ(plat::GameObject::findWithTag("HOME_MENU"), nullptr);
    // The path starts below the canvas, so it leaves out the canvas's own name.
    EXPECT_EQ(canvas->findChild("HomeMenu/btn_start"), btn);  // a child search sees inactive ones
}

}  // namespace
