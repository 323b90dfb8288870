/*
 * Each misuse runs in a death test: a child process executes the statement, and what it prints
 * before dying must match the regular expression. The fixture starts no engine, so a test that
 * needs one declares its own TestProcess. With NDEBUG defined, a single skipped test takes their
 * place.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Engine.h"
#include "platform/time/Scheduler.h"

// A misuse of the engine stops a development build with the file, the line and a sentence.
namespace {

#ifdef NDEBUG
TEST(EngineInvariants, CheckedInDevelopmentBuildsOnly) { GTEST_SKIP() << "release build: checks compiled out"; }
#else

class EngineInvariants : public ::testing::Test {
protected:
    // The child starts the binary afresh and runs the chosen test up to its death statement, so
    // the lines before each EXPECT_DEATH run again there.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(EngineInvariants, CurrentAccessorsWithoutAnEngine) {
    ASSERT_EQ(plat::Engine::currentOrNull(), nullptr);
    EXPECT_DEATH(plat::World::current(), "World.cpp:[0-9]+: World::current\\(\\) called with no engine alive");
    EXPECT_DEATH(plat::Engine::current(), "Engine.cpp:[0-9]+: Engine::current\\(\\) called with no engine alive");
    EXPECT_DEATH(plat::Scheduler::current(), "Scheduler::current\\(\\) called with no engine alive");
    EXPECT_DEATH(plat::SceneManager::current(), "SceneManager::current\\(\\) called with no engine alive");
}

TEST_F(EngineInvariants, DereferencingAnEmptyOrDanglingRef) {
    plat::testing::TestProcess process;
    plat::Ref<plat::GameObject> empty;
    EXPECT_DEATH((void)empty->name(), "Ref.h:[0-9]+: an empty or dangling Ref was dereferenced");
    plat::Ref<plat::GameObject> gone = plat::GameObject::create("gone");
    plat::destroy(gone.get());
    // destroy() is deferred, so the Ref dangles only after this frame.
    process.driver().step();
    EXPECT_DEATH((void)(*gone).name(), "an empty or dangling Ref was dereferenced");
}

TEST_F(EngineInvariants, ComponentIndexOutOfRange) {
    plat::testing::TestProcess process;
    auto* g = plat::GameObject::create("one");
    EXPECT_NE(g->componentAt(0), nullptr);  // the transform
    // With only the transform at index 0, 1 is the first index past the end.
    EXPECT_DEATH(g->componentAt(1), "componentAt: index out of range");
    EXPECT_DEATH(g->componentAt(-1), "componentAt: index out of range");
}
#endif

}  // namespace
