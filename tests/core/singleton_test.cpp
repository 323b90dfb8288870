/*
 * Checks the life of a singleton component: the first instance registers and is initialised once,
 * survives scene loads, and is cleared by its own destruction or a restart. Later instances remove
 * themselves without disturbing it.
 */
#include "core/Singleton.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "support/GameFixture.h"

namespace {

class Service : public Singleton<Service> {
public:
    int inits = 0;
    int updates = 0;
    void Init() override { ++inits; }

protected:
    void update() override { ++updates; }
};

using SingletonBase = gametest::GameFixture;

TEST_F(SingletonBase, FirstInstanceRegistersSurvivesLoadsAndADuplicateDestroysItself) {
    engine().scenes().registerScene("A", [] {});
    engine().scenes().registerScene("B", [] { plat::GameObject::create("Late")->addComponent<Service>(); });
    auto& first = plat::GameObject::create("First")->addComponent<Service>();
    EXPECT_EQ(Service::Instance(), &first);
    EXPECT_EQ(first.inits, 1);

    engine().scenes().load("B");  // brings a duplicate
    driver().runFrames(2);
    EXPECT_EQ(Service::Instance(), &first);
    EXPECT_EQ(first.inits, 1);
    EXPECT_EQ(plat::GameObject::find("Late"), nullptr);
    // One update in each of the two frames shows that the first instance kept running through the
    // scene load.
    EXPECT_EQ(first.updates, 2);

    restart();
    EXPECT_EQ(Service::Instance(), nullptr);  // a new process starts with none
}

TEST_F(SingletonBase, DestroyingADuplicateLeavesTheInstanceAndDestroyingItClearsIt) {
    auto& first = plat::GameObject::create("First")->addComponent<Service>();
    // Held by Ref because the duplicate is gone after the next frame; a plain reference would
    // dangle, while a Ref reads false.
    plat::Ref<Service> dup(&plat::GameObject::create("Dup")->addComponent<Service>());
    driver().step();
    EXPECT_FALSE(dup);
    EXPECT_EQ(Service::Instance(), &first);
    plat::destroy(&first.gameObject());
    driver().step();
    EXPECT_EQ(Service::Instance(), nullptr);
}

// Where a scene needs a service, its absence is a wiring fault that says so in the dev build.
TEST_F(SingletonBase, RequireGivesTheInstanceOrStopsWithItsSentence) {
    // The failing call runs in a child process, so this one carries on and can build the service
    // afterwards.
    EXPECT_DEATH(Service::Require("the test scene builds a Service first"), "the test scene builds a Service first");
    auto& first = plat::GameObject::create("First")->addComponent<Service>();
    EXPECT_EQ(Service::Require("unused"), &first);
}

}  // namespace
