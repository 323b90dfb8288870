/*
 * Checks how scenes are loaded by name or index, at once or in the background, and what survives
 * the change. Each registered scene only creates one named root, so finding that root, or failing
 * to, tells which scene is in place.
 */
#include <gtest/gtest.h>

#include "platform/app/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Time.h"

namespace {

class Scenes : public ::testing::Test {
protected:
    // The order of registration gives the build indices: Loading is 0, Home 1 and Tutorial 2. The
    // tests load by these numbers.
    void SetUp() override {
        auto& scenes = process.engine().scenes();
        scenes.registerScene("Loading", [] { plat::GameObject::create("LoadingRoot"); });
        scenes.registerScene("Home", [] { plat::GameObject::create("HomeRoot"); });
        scenes.registerScene("Tutorial", [] { plat::GameObject::create("TutorialRoot"); });
    }
    plat::testing::TestProcess process;
    plat::testing::FrameDriver& driver = process.driver();
};

TEST_F(Scenes, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    auto& scenes = process.engine().scenes();
    scenes.load(0);
    driver.step();
    plat::GameObject* persistent = plat::GameObject::create("Services");
    plat::dontDestroyOnLoad(persistent);
    // The reference turns false once its object is destroyed, which is how the test later sees
    // that the old scene's root is gone.
    plat::Ref<plat::GameObject> loadingRoot(plat::GameObject::find("LoadingRoot"));
    ASSERT_TRUE(loadingRoot);

    auto op = scenes.loadAsync("Home");
    ASSERT_TRUE(op);
    op->setAllowActivation(false);
    float last = 0;
    // Progress may stand still but must not fall. Twenty frames take it to the hold at 0.9, where
    // the old scene is still the active one.
    for (int i = 0; i < 20; ++i) {
        driver.step();
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(scenes.activeScene().name, "Loading");

    op->setAllowActivation(true);
    driver.step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(scenes.activeScene().name, "Home");
    EXPECT_EQ(scenes.activeScene().buildIndex, 1);
    EXPECT_FALSE(loadingRoot);  // other roots are destroyed
    EXPECT_NE(plat::GameObject::find("Services"), nullptr);
    EXPECT_NE(plat::GameObject::find("HomeRoot"), nullptr);
}

TEST_F(Scenes, LoadByNameOrIndexAndUnknownScenesAreErrors) {
    auto& scenes = process.engine().scenes();
    plat::Log::Capture capture;
    EXPECT_FALSE(scenes.load("Nowhere"));
    EXPECT_FALSE(scenes.load(7));
    EXPECT_EQ(scenes.loadAsync("Nowhere"), nullptr);
    // One error for each refused request: an unknown name, an index past the last scene, and an
    // unknown name loaded in the background.
    EXPECT_EQ(capture.count(plat::LogLevel::Error), 3);
    EXPECT_TRUE(scenes.load(2));
    driver.step();
    EXPECT_EQ(scenes.activeScene().name, "Tutorial");
}

}  // namespace
