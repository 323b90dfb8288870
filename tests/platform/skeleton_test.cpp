/*
 * Checks animated figures by stepping frames by hand, then reading track entries, listener counts
 * and the log. The fixture supplies a process, a frame driver and one hero figure; a test sets
 * animations on numbered tracks and runs an exact number of frames. Sixty frames make one second
 * at normal time scale, so the expected counts follow from the durations in the data. The last
 * test needs no fixture: it parses JSON text into skeleton data and checks how malformed input is
 * reported.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/app/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/data/DataError.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGhost.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/WaitTrackComplete.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Time.h"

namespace {

using plat::GameObject;
using plat::SkeletonData;
using plat::TrackEntry;

// The durations come to 60, 30 and 15 frames; the frame counts in the tests rely on them.
std::shared_ptr<const SkeletonData> heroData() {
    return std::make_shared<const SkeletonData>(
        "hero", std::vector<SkeletonData::Animation>{{"IDLE", 1.f}, {"HIT", 0.5f}, {"animation", 0.25f}},
        std::vector<std::string>{"default", "eng", "vi"});
}

class Skeletons : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the driver is taken from the
    // process, and the object must exist before a component is added to it.
    plat::testing::TestProcess process;
    plat::testing::FrameDriver& driver = process.driver();
    GameObject* body = GameObject::create("Hero");
    plat::SkeletonAnimation& figure = body->addComponent<plat::SkeletonAnimation>(heroData());
};

TEST_F(Skeletons, AnEntryCompletesOnceOrAtTheEndOfEveryCycleWhenLooping) {
    int once = 0, cycles = 0;
    // The tracks run side by side: IDLE ends at frame 60, HIT ends a cycle at frames 30, 60, 90
    // and 120. So the counts are 0 and 1 after 59 frames, 1 and 2 after 60, 1 and 4 after 120.
    figure.setAnimation(0, "IDLE", false).onComplete([&] { ++once; });
    figure.setAnimation(1, "HIT", true).onComplete([&] { ++cycles; });
    driver.runFrames(59);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(cycles, 1);
    driver.step();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(cycles, 2);
    driver.runFrames(60);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(cycles, 4);
    EXPECT_TRUE(figure.animationState().getCurrent(0).isComplete());
    EXPECT_EQ(figure.animationState().getCurrent(1).completions(), 4);
}

TEST_F(Skeletons, ListenersMayLeaveOrReplaceTheEntryFromACompletion) {
    int a = 0, b = 0;
    TrackEntry loop = figure.setAnimation(0, "HIT", true);
    int first = 0;
    // The id is captured by reference because onComplete returns it only after the lambda has been
    // made. The listener removes itself at frame 30, so a stays at 1.
    first = loop.onComplete([&] {
        ++a;
        loop.removeListener(first);
    });
    loop.onComplete([&] {
        // At frame 60 the entry is replaced from within its own callback. The loop stops counting
        // at 2, and IDLE fills the remaining 60 frames and stays current after its end.
        if (++b == 2) figure.setAnimation(0, "IDLE", false);
    });
    driver.runFrames(120);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(figure.animationState().getCurrent(0).animationName(), "IDLE");
}

TEST_F(Skeletons, AReplacedEntryNeverCompletes) {
    int first = 0, second = 0;
    TrackEntry a = figure.setAnimation(0, "IDLE", false);
    a.onComplete([&] { ++first; });
    // Thirty frames are half of IDLE, so it is replaced before it can complete; its track time
    // stays at 0.5 while HIT runs to its end.
    driver.runFrames(30);
    TrackEntry b = figure.setAnimation(0, "HIT", false);
    b.onComplete([&] { ++second; });
    EXPECT_FALSE(a.isCurrent());
    EXPECT_EQ(figure.animationState().getCurrent(0), b);
    driver.runFrames(120);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(a.trackTime(), 0.5f);
}

TEST_F(Skeletons, FiguresStandStillWhenInactiveDisabledOrOutOfGameTime) {
    TrackEntry e = figure.setAnimation(0, "IDLE", false);
    driver.runFrames(30);
    body->setActive(false);
    driver.runFrames(60);
    EXPECT_NEAR(e.trackTime(), 0.5f, 1e-4);
    body->setActive(true);
    figure.setEnabled(false);
    driver.runFrames(60);
    figure.setEnabled(true);
    plat::Time::setTimeScale(0);
    driver.runFrames(60);
    EXPECT_NEAR(e.trackTime(), 0.5f, 1e-4);
    plat::Time::setTimeScale(1);
    // Half a second of IDLE is left after the three pauses; at double speed 15 frames cover it, as
    // 15 / 60 * 2 = 0.5.
    figure.timeScale = 2;
    driver.runFrames(15);
    EXPECT_TRUE(e.isComplete());
}

// Only figures built and enabled move, so frames with none of them skip the figures; one built
// while enabled, or enabled again, moves from the next frame on.
TEST_F(Skeletons, AFigureBuiltLaterMovesAndAClearedOneStandsStill) {
    TrackEntry first = figure.setAnimation(0, "IDLE", false);
    figure.clear();
    GameObject* later = GameObject::create("Later");
    auto& built = later->addComponent<plat::SkeletonAnimation>();
    driver.runFrames(10);
    // The component was added without data, so it needs data and then initialising before an
    // animation can be set. HIT takes 30 frames; 31 leave one to spare.
    built.setSkeletonData(heroData());
    built.initialize();
    TrackEntry e = built.setAnimation(0, "HIT", false);
    driver.runFrames(31);
    EXPECT_TRUE(e.isComplete());
    EXPECT_FALSE(first.isComplete());
    built.setEnabled(false);
    figure.setSkeletonData(heroData());
    figure.initialize();
    TrackEntry again = figure.setAnimation(0, "HIT", false);
    driver.runFrames(31);
    EXPECT_TRUE(again.isComplete());
}

TEST_F(Skeletons, SkinsColourAndRebuildingFromData) {
    plat::Log::Capture log;
    EXPECT_EQ(figure.skin(), "default");
    EXPECT_TRUE(figure.setSkin("vi"));
    EXPECT_FALSE(figure.setSkin("fr"));
    EXPECT_EQ(figure.skin(), "vi");
    // A refused animation gives an entry that tests as false instead of an exception. An unknown
    // name is also logged, and a negative track is refused even with a known name.
    EXPECT_FALSE(figure.setAnimation(0, "RUN", true));
    EXPECT_TRUE(log.contains("no animation 'RUN' in 'hero'"));
    EXPECT_FALSE(figure.setAnimation(-1, "IDLE", true));

    // Alpha 0 here and skin vi above differ from the starting values, so the forced initialise can
    // be seen to put both back.
    figure.setAlpha(0);
    TrackEntry old = figure.setAnimation(0, "IDLE", true);
    figure.setSkeletonData(
        std::make_shared<const SkeletonData>("teller", std::vector<SkeletonData::Animation>{{"IDLE", 2.f}}));
    EXPECT_EQ(figure.animationState().getCurrent(0), old);  // kept until initialised again
    figure.clear();
    EXPECT_FALSE(figure.isValid());
    EXPECT_FALSE(old.isCurrent());
    EXPECT_FALSE(figure.setAnimation(0, "IDLE", true));
    figure.initialize(true);
    EXPECT_TRUE(figure.isValid());
    EXPECT_EQ(figure.skin(), "default");
    EXPECT_FLOAT_EQ(figure.alpha(), 1);
    EXPECT_FLOAT_EQ(figure.setAnimation(0, "IDLE", true).duration(), 2);
}

// Plays an effect once and hides its object when the animation has completed.
class AutoHide : public plat::Behaviour {
public:
    bool loop = false;

protected:
    void onEnable() override { startRoutine(run()); }
    // The graphic is used without a null check, so it has to be on the object before this
    // component runs. When the animation cannot be set, the wait ends at once and the object is
    // hidden all the same.
    plat::Routine run() {
        auto* figure = gameObject().getComponent<plat::SkeletonGraphic>();
        co_await plat::wait::trackComplete(figure->setAnimation(0, "animation", loop));
        gameObject().setActive(false);
    }
};

TEST_F(Skeletons, ARoutineWaitsForAnEntryToComplete) {
    GameObject* effect = GameObject::createUI("KO");
    effect->addComponent<plat::SkeletonGraphic>(heroData());
    effect->addComponent<AutoHide>();
    driver.runFrames(15);  // 0.25 s: completes in this frame's animate phase
    EXPECT_TRUE(effect->activeSelf());
    driver.step();  // the routine resumes on the next frame
    EXPECT_FALSE(effect->activeSelf());

    GameObject* failed = GameObject::createUI("Broken");
    failed->addComponent<plat::SkeletonGraphic>();  // no data: the set fails, the wait ends at once
    plat::Log::Capture log;
    failed->addComponent<AutoHide>();
    driver.step();
    EXPECT_FALSE(failed->activeSelf());
    EXPECT_TRUE(log.contains("no skeleton data"));
}

TEST_F(Skeletons, GhostTrailIsASwitch) {
    auto& ghost = body->addComponent<plat::SkeletonGhost>();
    EXPECT_FALSE(ghost.ghostingEnabled());
    ghost.setGhostingEnabled(true);
    EXPECT_TRUE(ghost.ghostingEnabled());
}

TEST(SkeletonDataFiles, ReadAnimationsAndSkinsAndNameWhatIsWrong) {
    auto data = SkeletonData::fromJson(
        nlohmann::ordered_json::parse(R"({"name": "logo", "animations": {"show": 1.5}, "skins": ["eng", "vi"]})"),
        "logo.json");
    EXPECT_EQ(data->name(), "logo");
    ASSERT_NE(data->findAnimation("show"), nullptr);
    EXPECT_FLOAT_EQ(data->findAnimation("show")->duration, 1.5f);
    EXPECT_EQ(data->defaultSkin(), "eng");

    struct Case {
        const char* json;
        // Path of the offending member: empty for the root, dotted for nested names, with an index
        // from 0 for lists, so skins[1] is the 3 after eng.
        const char* member;
    };
    const Case broken[] = {
        {R"([1])", ""},
        {R"({"name": "x"})", "animations"},
        {R"({"animations": {"run": -1}})", "animations.run"},
        {R"({"animations": {"run": "long"}})", "animations.run"},
        {R"({"animations": {}, "skins": "eng"})", "skins"},
        {R"({"animations": {}, "skins": ["eng", 3]})", "skins[1]"},
    };
    for (const auto& c : broken) {
        SCOPED_TRACE(c.json);
        try {
            SkeletonData::fromJson(nlohmann::ordered_json::parse(c.json), "figure.json");
            ADD_FAILURE() << "accepted";
        } catch (const plat::DataError& e) {
            EXPECT_EQ(e.file(), "figure.json");
            EXPECT_EQ(e.member(), c.member);
        }
    }
}

}  // namespace
