/*
 * Drives asset loads frame by frame against a catalogue that holds one audio clip and one skeleton
 * record. A reference asks for its asset with loadAsync and gets a handle; the test then steps the
 * engine by hand and checks the handle, the reference and the log. The catalogue and its load time
 * are static, so they outlive a test and TearDown has to put them back.
 */
#include <gtest/gtest.h>

#include "platform/app/Log.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetRef.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/testing/ProcessRestart.h"

namespace {

using plat::AssetCatalog;
using plat::AssetRef;
using plat::AudioClip;
using plat::LoadStatus;

struct SkeletonData {
    std::string name;
};

class AssetLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Log::setQuiet(true);
        AssetCatalog::add<AudioClip>("Audio/MainMenuBGM", AudioClip::create("mainMenuBGM", 95.f));
        AssetCatalog::add<SkeletonData>("Heroes/HulkForm1/Idle",
                                        std::make_shared<const SkeletonData>(SkeletonData{"hulk"}));
    }
    void TearDown() override {
        AssetCatalog::clear();
        // The load time is static too: without this, the 3 left by the first test would carry over
        // into the tests that never set it.
        AssetCatalog::setLoadFrames(2);
        plat::Log::setQuiet(false);
    }
    plat::testing::TestProcess process;
};

TEST_F(AssetLoadTest, ALoadCompletesOnTheMainThreadAfterTheConfiguredFrames) {
    for (int frames : {1, 3}) {
        SCOPED_TRACE(frames);
        AssetCatalog::setLoadFrames(frames);
        AssetRef<AudioClip> ref("Audio/MainMenuBGM");
        auto load = ref.loadAsync();
        int completedAt = -1, frame = 0;
        // The callback reads `frame` by reference, so it records the step it fired in. With a load
        // time of 3, completedAt stays -1 through steps 1 and 2 and becomes 3.
        load->onCompleted([&] { completedAt = frame; });
        EXPECT_FALSE(load->isDone());
        EXPECT_EQ(ref.asset(), nullptr);
        // Runs one step past the longest load time, so a load that is a frame late shows up as a
        // wrong number.
        for (frame = 1; frame <= 4; ++frame) process.driver().step();
        EXPECT_EQ(completedAt, frames);
        EXPECT_TRUE(load->succeeded());
        ASSERT_NE(ref.asset(), nullptr);
        EXPECT_EQ(ref.asset()->name(), "mainMenuBGM");
    }
}

TEST_F(AssetLoadTest, AReferenceHoldsOneLoadAndCopiesShareIt) {
    AssetRef<SkeletonData> ref("Heroes/HulkForm1/Idle");
    EXPECT_FALSE(ref.isValid());
    auto first = ref.loadAsync();
    AssetRef<SkeletonData> copy = ref;  // a record copied from the table
    EXPECT_TRUE(copy.isValid());
    EXPECT_EQ(copy.loadAsync(), first) << "a second load gives the handle already held";
    process.driver().runFrames(3);
    EXPECT_EQ(copy.asset()->name, "hulk");
    EXPECT_EQ(ref.loadAsync()->result(), first->result());

    // Releasing through one copy ends the load for both, and the next loadAsync has to start a new
    // one instead of handing back `first`.
    ref.releaseAsset();
    EXPECT_FALSE(copy.isValid());
    EXPECT_NE(ref.loadAsync(), first);
}

TEST_F(AssetLoadTest, UnknownAddressesAndWrongTypesFailWithAReason) {
    struct Case {
        const char* address;
        const char* reason;
    };
    // The second address is registered, but as SkeletonData, so that failure comes from the type
    // asked for and not from the address.
    const Case cases[] = {{"Audio/Nope", "nothing is registered at the address \"Audio/Nope\""},
                          {"Heroes/HulkForm1/Idle", "SkeletonData, not a plat::AudioClip"},
                          {"", "a load without an address"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        plat::Log::Capture log;
        AssetRef<AudioClip> ref(c.address);
        auto load = ref.loadAsync();
        process.driver().runFrames(3);
        // A failed load still counts as done, so code that waits for isDone has to look at the
        // status or the result as well.
        EXPECT_TRUE(load->isDone());
        EXPECT_EQ(load->status(), LoadStatus::Failed);
        EXPECT_EQ(ref.asset(), nullptr);
        EXPECT_NE(load->error().find(c.reason), std::string::npos) << load->error();
        EXPECT_TRUE(log.contains(c.reason));
    }
}

// A routine waits on the load the way the music and the idle figures do.
class Loader : public plat::Behaviour {
public:
    AssetRef<AudioClip> ref{"Audio/MainMenuBGM"};
    std::string got;
    plat::Routine load() {
        auto op = ref.loadAsync();
        co_await plat::wait::operation(op);
        // A failed load also ends the wait, with a null result, hence the fallback text.
        got = op->result() ? op->result()->name() : "(none)";
    }
};

TEST_F(AssetLoadTest, ARoutineCanWaitForALoad) {
    auto& loader = plat::GameObject::create("RootManager")->addComponent<Loader>();
    loader.startRoutine(loader.load());
    EXPECT_EQ(loader.got, "");
    process.driver().runFrames(3);
    EXPECT_EQ(loader.got, "mainMenuBGM");
}

TEST_F(AssetLoadTest, ALoadInFlightWhenTheEngineGoesAwayNeverCompletes) {
    AssetRef<AudioClip> ref("Audio/MainMenuBGM");
    auto load = ref.loadAsync();
    // The restart falls between the request and the frames that would have finished it. The handle
    // outlives the engine and must stay readable.
    process.restart();
    process.driver().runFrames(3);
    EXPECT_FALSE(load->isDone());
}

}  // namespace
