/*
 * Drives an Animator through the state machine read from the fighter fixture and checks which
 * state it is in after a given number of frames. A test writes parameters, steps the driver and
 * then reads states, crossfades and heard events, because transitions are taken while a frame
 * advances. play() and reactivating the object take effect at once, without a frame. The last test
 * uses scripted mode, in which parameter writes are recorded, transitions are faked by hand and
 * the state machine stands still.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/EventTable.h"
#include "platform/app/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/testing/ProcessRestart.h"

namespace {

const std::filesystem::path kFighter = std::filesystem::path(HEROFIGHT_TEST_FIXTURES) / "anim_fighter.json";

class Script : public plat::Behaviour {
public:
    std::vector<std::string> heard;
    void listen(std::initializer_list<const char*> names) {
        for (const char* n : names)
            plat::EventTable::of(gameObject()).on(*this, n, [this, name = std::string(n)] { heard.push_back(name); });
    }
};

class FighterAnimator : public ::testing::Test {
protected:
    plat::testing::TestProcess process;
    plat::testing::FrameDriver& driver = process.driver();
    plat::GameObject* hero = plat::GameObject::create("Hero");
    plat::Animator& animator = hero->addComponent<plat::Animator>();
    Script& script = hero->addComponent<Script>();

    void SetUp() override {
        auto c = plat::AnimatorController::load(kFighter.string());
        ASSERT_NE(c, nullptr);
        animator.setController(c);
        script.listen({"ResetIdle", "Run", "NormalAttack", "EndAttack", "Skill1", "EndSkill", "EndHit", "DeadPose"});
        // With steps of 0.05 a crossfade of 0.1 s spans two frames, and 20 frames are one second.
        driver.setStepSize(0.05f);
    }
};

TEST_F(FighterAnimator, ATriggerIsConsumedByTheTransitionItStarts) {
    driver.step();
    animator.setTrigger("skill1");
    EXPECT_TRUE(animator.getBool("skill1"));
    driver.step();
    // The trigger is cleared when the transition starts, not when the crossfade ends; until then
    // idle is still the current state.
    EXPECT_FALSE(animator.getBool("skill1"));
    EXPECT_TRUE(animator.isInTransition(0));
    EXPECT_EQ(animator.nextStateName(0), "skill1");
    EXPECT_EQ(animator.currentStateName(), "idle");
    driver.runFrames(2);  // the 0.1 s crossfade ends
    EXPECT_FALSE(animator.isInTransition(0));
    EXPECT_EQ(animator.currentStateName(), "skill1");
    EXPECT_EQ(animator.nextStateName(0), "");
}

TEST_F(FighterAnimator, AResetTriggerStartsNothingAndAnUnusedOneWaits) {
    animator.setTrigger("skill1");
    // Set and cleared before a frame has run, so the state machine does not get to act on the
    // trigger.
    animator.resetTrigger("skill1");
    driver.runFrames(3);
    EXPECT_EQ(animator.currentStateName(), "idle");
    EXPECT_FALSE(animator.isInTransition());

    // No transition out of "walk" uses the trigger: it stays set until one can.
    animator.setFloat("walk", 1);
    driver.runFrames(4);
    ASSERT_EQ(animator.currentStateName(), "walk");
    animator.setTrigger("skill1");
    driver.runFrames(4);
    EXPECT_TRUE(animator.getBool("skill1"));
    animator.setFloat("walk", 0);
    driver.runFrames(3);  // back to idle, where the waiting trigger is taken
    EXPECT_FALSE(animator.getBool("skill1"));
    EXPECT_EQ(animator.nextStateName(), "skill1");
}

TEST_F(FighterAnimator, ExitTimeEndsTheClipThenConditionsHoldTheState) {
    animator.setInteger("attack", 1);
    driver.step();
    ASSERT_EQ(animator.currentStateName(), "attack1");
    // Cleared while the attack still plays. Left at 1, it would meet the condition that started
    // attack1 again as soon as idle is reached.
    animator.setInteger("attack", 0);
    script.heard.clear();
    driver.runFrames(10);  // 0.5 s: the clip's end takes the exit transition to idle
    EXPECT_EQ(animator.currentStateName(), "idle");
    EXPECT_EQ(script.heard, (std::vector<std::string>{"NormalAttack", "EndAttack", "ResetIdle"}));

    // The hit clip ends but "hit" is still 1: it holds until the condition is met.
    animator.setInteger("hit", 1);
    driver.runFrames(20);
    EXPECT_EQ(animator.currentStateName(), "hit1");
    // A value above 1 means that time ran on past the clip's end instead of stopping there.
    EXPECT_GT(animator.normalizedTime(), 1);
    animator.setInteger("hit", 0);
    driver.step();
    EXPECT_EQ(animator.currentStateName(), "idle");
}

TEST_F(FighterAnimator, AnyStateTransitionsGoFirstAndNeverRestartTheirOwnState) {
    animator.setInteger("hit", 1);
    driver.runFrames(2);
    ASSERT_EQ(animator.currentStateName(), "hit1");
    const float t = animator.normalizedTime();
    driver.runFrames(20);
    EXPECT_GT(animator.normalizedTime(), t);  // "hit" == 1 still holds, but hit1 is not re-entered
    EXPECT_GT(animator.normalizedTime(), 1);
    // Both the state's own exit and the any-state death hold: the any-state one wins.
    animator.setInteger("hit", 0);
    animator.setBool("dead", true);
    // Both values are written before this one step, so the two transitions compete in the same
    // frame.
    driver.step();
    EXPECT_EQ(animator.currentStateName(), "dead");
}

TEST_F(FighterAnimator, PlayJumpsToAStateAtANormalisedTime) {
    animator.setTrigger("skill1");
    driver.step();
    ASSERT_TRUE(animator.isInTransition());
    // The arguments are state, layer and normalised time. The jump drops the running crossfade and
    // needs no frame to take effect.
    animator.play("dead", 0, 1);  // the last frame of the death clip
    EXPECT_FALSE(animator.isInTransition());
    EXPECT_EQ(animator.currentStateName(), "dead");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 1);
    script.heard.clear();
    // Playback begins at 1 and "DeadPose" is still heard, once in five frames: an event at the
    // starting point is not skipped.
    driver.runFrames(5);
    EXPECT_EQ(script.heard, (std::vector<std::string>{"DeadPose"}));

    plat::Log::Capture capture;
    // An unknown state and a layer that does not exist: each gives one warning and leaves the
    // current state alone.
    animator.play("fly");
    animator.play("idle", 1);
    EXPECT_EQ(animator.currentStateName(), "dead");
    EXPECT_EQ(capture.count(plat::LogLevel::Warning), 2);
}

TEST_F(FighterAnimator, ReactivationRestartsAtTheDefaultStateWithDefaultParameters) {
    // All three are moved away from their defaults, so that the reset after reactivation can be
    // told from values that had not changed.
    animator.setFloat("speedUp", 4);
    animator.setBool("dead", true);
    animator.setTrigger("skill1");
    driver.runFrames(3);
    ASSERT_EQ(animator.currentStateName(), "dead");
    hero->setActive(false);
    hero->setActive(true);
    // Read before a frame has run: the restart is complete once setActive(true) returns,
    // parameters included. "speedUp" goes back to its own default of 1.5, not to 0.
    EXPECT_EQ(animator.currentStateName(), "idle");
    EXPECT_FLOAT_EQ(animator.getFloat("speedUp"), 1.5f);
    EXPECT_FALSE(animator.getBool("dead"));
    EXPECT_FALSE(animator.getBool("skill1"));
    script.heard.clear();
    driver.step();
    // The handler registered in SetUp survives the object being switched off and on, and idle
    // plays from its start again.
    EXPECT_EQ(script.heard, (std::vector<std::string>{"ResetIdle"}));
}

TEST_F(FighterAnimator, WrongParameterWritesWarnAndChangeNothing) {
    plat::Log::Capture capture;
    animator.setBool("walk", true);     // a float
    animator.setInteger("nothing", 2);  // unknown
    animator.setTrigger("attack");      // an int
    EXPECT_EQ(capture.count(plat::LogLevel::Warning), 3);
    EXPECT_TRUE(capture.contains("parameter 'walk' is a float, not a bool"));
    EXPECT_FLOAT_EQ(animator.getFloat("walk"), 0);
    EXPECT_EQ(animator.getInteger("attack"), 0);
}

// A name read from a buffer that held another name of the same length finds its own parameter,
// and a name found before as one kind is still refused as another.
TEST_F(FighterAnimator, ParametersByNameStayTheirOwn) {
    std::ifstream file(kFighter);
    nlohmann::json doc = nlohmann::json::parse(file);
    doc["parameters"].push_back({{"name", "left"}, {"type", "int"}});
    doc["parameters"].push_back({{"name", "back"}, {"type", "int"}});
    auto c = plat::AnimatorController::parse(doc, "two more ints");
    ASSERT_NE(c, nullptr);
    animator.setController(c);
    std::string name = "left";
    animator.setInteger(name, 3);
    EXPECT_EQ(animator.getInteger(name), 3);
    name = "back";  // the same buffer, another text
    // The new text has the same length, so it sits in the same storage. A lookup remembered by
    // address and length alone would still answer with "left" and overwrite its 3.
    animator.setInteger(name, 5);
    EXPECT_EQ(animator.getInteger("left"), 3);
    EXPECT_EQ(animator.getInteger(name), 5);
    plat::Log::Capture capture;
    // Reading as the wrong kind warns as well and yields false, though the value is 5; with the
    // refused write that makes two warnings.
    EXPECT_FALSE(animator.getBool(name));
    animator.setBool(name, true);
    EXPECT_EQ(capture.count(plat::LogLevel::Warning), 2);
    EXPECT_EQ(animator.getInteger(name), 5);
}

TEST(ScriptedAnimator, RecordsWritesFiresByHandAndFakesTransitions) {
    plat::testing::TestProcess process;
    plat::GameObject* hero = plat::GameObject::create("Hero");
    auto& animator = hero->addComponent<plat::Animator>();
    auto& script = hero->addComponent<Script>();
    script.listen({"EndAttack"});
    int stt = -1;
    // Registering again under the same owner and name replaces the handler from listen(); this one
    // takes the event's int.
    plat::EventTable::of(*hero).on(script, "EndAttack", [&](int v) { stt = v; });
    animator.setScripted(true);

    animator.setFloat("walk", -1);
    animator.setInteger("attack", 2);
    animator.setBool("defend", true);
    animator.setTrigger("skill2");
    animator.resetTrigger("skill2");
    // resetTrigger() is recorded too, as a trigger write with value 0.
    ASSERT_EQ(animator.writes().size(), 5u);
    EXPECT_EQ(animator.writes()[0].name, "walk");
    EXPECT_FLOAT_EQ(animator.writes()[0].value, -1);
    EXPECT_EQ(animator.writes()[1].type, plat::AnimatorParameterType::Int);
    EXPECT_EQ(animator.writes()[4].type, plat::AnimatorParameterType::Trigger);
    EXPECT_FLOAT_EQ(animator.writes()[4].value, 0);
    EXPECT_EQ(animator.getInteger("attack"), 2);
    EXPECT_TRUE(animator.getBool("defend"));

    animator.fireEvent("EndAttack", 4);
    EXPECT_EQ(stt, 4);

    EXPECT_FALSE(animator.isInTransition(0));
    animator.setScriptedTransition("skill1");
    EXPECT_TRUE(animator.isInTransition(0));
    EXPECT_EQ(animator.nextStateName(0), "skill1");
    animator.play("idle");
    EXPECT_EQ(animator.currentStateName(), "idle");
    EXPECT_FALSE(animator.isInTransition(0));

    // With a controller, scripted mode stands the state machine still.
    animator.setController(plat::AnimatorController::load(kFighter.string()));
    animator.setInteger("attack", 1);
    process.driver().runFrames(10);
    // Outside scripted mode this write leads to attack1 in a single step; here ten frames change
    // nothing.
    EXPECT_EQ(animator.currentStateName(), "idle");
    EXPECT_TRUE(script.heard.empty());
}

}  // namespace
