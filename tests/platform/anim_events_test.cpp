/*
 * Checks when and to whom an Animator sends the events of its clips. A test loads a controller
 * from JSON text, steps the frame driver by chosen amounts and looks at what the handlers on the
 * object received. Within a frame, playback moves from one event time to the next, and each event
 * goes through the object's EventTable to the handlers registered for its name. A handler may
 * change the animator, the object or the table in the middle of a frame, and several tests pin
 * down what then happens to the events still due in it.
 */
#include <gtest/gtest.h>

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
#include "platform/time/Time.h"

namespace {

using json = nlohmann::json;

struct Heard {
    std::string name;
    int value;
    uint64_t frame;
    float normalizedTime;  // of the state playing when it arrived
};

// Records the clip events it registered for.
class Listener : public plat::Behaviour {
public:
    std::vector<Heard> heard;
    plat::Animator* animator = nullptr;

    void listen(std::initializer_list<const char*> names) {
        // Each handler keeps its own copy of the name, since it runs long after this loop. The
        // listener is passed as the owner, so its handlers can be dropped together and are skipped
        // while it is disabled.
        for (const char* n : names)
            plat::EventTable::of(gameObject()).on(*this, n, [this, name = std::string(n)](int v) {
                heard.push_back({name, v, plat::Time::frameCount(), animator ? animator->normalizedTime() : 0.f});
            });
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& h : heard) out.push_back(h.name);
        return out;
    }
};

std::shared_ptr<const plat::AnimatorController> controller(const std::string& text) {
    std::string error;
    auto c = plat::AnimatorController::parse(json::parse(text), "test", &error);
    // A fatal ASSERT is not possible in a function that returns a value. A bad document is
    // therefore noted as a failure and null is still returned.
    EXPECT_NE(c, nullptr) << error;
    return c;
}

// One state playing one clip.
std::string singleClip(float length, bool loop, const std::string& events) {
    return R"({"states": [{"name": "s", "clip": "c"}], "clips": {"c": {"length": )" + std::to_string(length) +
           R"(, "loop": )" + (loop ? "true" : "false") + R"(, "events": )" + events + "}}}";
}

class AnimatorEvents : public ::testing::Test {
protected:
    // Members are built in this order, and it matters: the process comes before the object made in
    // it, and the object before its components.
    plat::testing::TestProcess process;
    plat::testing::FrameDriver& driver = process.driver();

    plat::GameObject* object = plat::GameObject::create("Hero");
    plat::Animator& animator = object->addComponent<plat::Animator>();
    Listener& listener = object->addComponent<Listener>();

    void SetUp() override { listener.animator = &animator; }
};

struct TimingCase {
    float eventTime;
    float step;
    uint64_t frame;  // the frame whose advance first reaches the event time
};

TEST_F(AnimatorEvents, AnEventFiresInTheFrameThatReachesItsTimeExactlyOnce) {
    listener.listen({"Hit"});
    // A frame covers its end time inclusively: 30 steps of 1/60 reach 0.5 in frame 30, and with
    // steps of 0.25 an event at 0.3 falls to frame 2, which ends at 0.5. An event at 0 belongs to
    // frame 1.
    const TimingCase cases[] = {{0.f, 0.1f, 1},   {0.5f, 1.f / 60.f, 30}, {0.5f, 0.1f, 5},
                                {0.3f, 0.25f, 2}, {1.f, 0.25f, 4},        {0.999f, 0.5f, 2}};
    for (const auto& c : cases) {
        listener.heard.clear();
        animator.setController(
            controller(singleClip(1, false, R"([{"time": )" + std::to_string(c.eventTime) + R"(, "name": "Hit"}])")));
        driver.setStepSize(c.step);
        const uint64_t start = plat::Time::frameCount();
        driver.runFrames(static_cast<int>(3 / c.step));
        ASSERT_EQ(listener.heard.size(), 1u) << c.eventTime << " @ " << c.step;
        EXPECT_EQ(listener.heard[0].frame - start, c.frame) << c.eventTime << " @ " << c.step;
    }
}

TEST_F(AnimatorEvents, AllEventsOfAFrameFireInTimeOrderAcrossLoopWraps) {
    listener.listen({"A", "B", "End"});
    animator.setController(controller(singleClip(
        0.4f, true, R"([{"time": 0.3, "name": "B"}, {"time": 0.1, "name": "A"}, {"time": 0.4, "name": "End"}])")));
    driver.step(1.0f);  // two and a half loops in one frame
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"A", "B", "End", "A", "B", "End", "A"}));
    std::vector<float> at;
    // Within a handler the animator stands at the event's own time, not at the end of the frame,
    // and normalizedTime counts past 1 with each loop. The last "A" is heard at 2.25, and 2.25 *
    // 0.4 gives 0.9.
    for (const auto& h : listener.heard) at.push_back(h.normalizedTime * 0.4f);
    const std::vector<float> expected{0.1f, 0.3f, 0.4f, 0.5f, 0.7f, 0.8f, 0.9f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(at[i], expected[i], 1e-5) << i;

    listener.heard.clear();
    driver.step(0.2f);  // 1.0 .. 1.2: the end of the third loop
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"B", "End"}));
}

struct RunCase {
    const char* events;
    bool loop;
    float step;
    int frames;
    std::vector<std::string> heard;
};

// Many frames in a row, most of them between two events: each event is heard once per loop,
// in order, whatever the frames' size (a clip of 0.4 s played for 1.75 s).
TEST_F(AnimatorEvents, FrameAfterFrameEveryEventOfEveryLoopIsHeardOnce) {
    listener.listen({"Start", "A", "End"});
    const char* const three =
        R"([{"time": 0, "name": "Start"}, {"time": 0.1, "name": "A"}, {"time": 0.4, "name": "End"}])";
    const char* const one = R"([{"time": 0.1, "name": "A"}])";
    // 1.75 / 0.4 is 4.375 loops: four complete rounds of three events, then the "Start" at 1.6 and
    // the "A" at 1.7. Where "End" and "Start" share an instant, the ending loop goes first.
    const std::vector<std::string> loops{"Start", "A",   "End",   "Start", "A",   "End",   "Start",
                                         "A",     "End", "Start", "A",     "End", "Start", "A"};
    // Frames times step gives 1.75 throughout, except 6 * 0.3 = 1.8, which still falls short of a
    // sixth "A" at 2.1.
    const RunCase cases[] = {
        {three, true, 0.05f, 35, loops},
        {three, true, 1.f / 60.f, 105, loops},
        {three, true, 0.25f, 7, loops},
        {three, true, 0.35f, 5, loops},
        {one, true, 0.05f, 35, {"A", "A", "A", "A", "A"}},
        {one, true, 0.3f, 6, {"A", "A", "A", "A", "A"}},
        {three, false, 0.05f, 35, {"Start", "A", "End"}},
    };
    for (const auto& c : cases) {
        listener.heard.clear();
        animator.setController(controller(singleClip(0.4f, c.loop, c.events)));
        driver.setStepSize(c.step);
        driver.runFrames(c.frames);
        EXPECT_EQ(listener.names(), c.heard) << c.events << " @ " << c.step;
    }
}

TEST_F(AnimatorEvents, SpeedZeroFreezesTheClipAndFiresNothing) {
    listener.listen({"Hit"});
    animator.setController(
        controller(singleClip(1, false, R"([{"time": 0, "name": "Hit"}, {"time": 0.5, "name": "Hit"}])")));
    // Even the event at time 0 is held back, because it fires on the first advance and at speed 0
    // there is none.
    animator.setSpeed(0);
    driver.runFrames(60);
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0);

    animator.setSpeed(2);  // released: carries on from where it stood
    driver.setStepSize(0.1f);
    // Two frames of 0.1 at speed 2 reach 0.4, past the event at 0 alone; the third reaches 0.6 and
    // passes 0.5.
    driver.runFrames(2);
    EXPECT_EQ(listener.heard.size(), 1u);
    driver.runFrames(1);
    EXPECT_EQ(listener.heard.size(), 2u);
    EXPECT_NEAR(animator.normalizedTime(), 0.6, 1e-5);
}

TEST_F(AnimatorEvents, AHandlerThatFreezesTheAnimatorStopsTheRestOfTheFrame) {
    animator.setController(controller(singleClip(
        1, false,
        R"([{"time": 0.1, "name": "Freeze"}, {"time": 0.2, "name": "Later"}, {"time": 0.3, "name": "Later"}])")));
    int later = 0;
    plat::EventTable::of(*object).on(listener, "Freeze", [&] { animator.setSpeed(0); });
    plat::EventTable::of(*object).on(listener, "Later", [&] { ++later; });
    // This step would cover all three events. The freeze at 0.1 ends it there, and the time lost
    // is not made up: the later 0.15 only leads to 0.25, past one "Later" of the two.
    driver.step(1.0f);
    EXPECT_EQ(later, 0);
    EXPECT_NEAR(animator.normalizedTime(), 0.1, 1e-5);
    animator.setSpeed(1);
    driver.step(0.15f);
    EXPECT_EQ(later, 1);
}

TEST_F(AnimatorEvents, EventsReachEveryEnabledReceiverWithTheIntOrZero) {
    auto& second = object->addComponent<Listener>();
    auto& disabled = object->addComponent<Listener>();
    auto& elsewhere = plat::GameObject::create("Other")->addComponent<Listener>();
    listener.listen({"EndAttack", "Run"});
    second.listen({"EndAttack"});
    disabled.listen({"EndAttack"});
    elsewhere.listen({"EndAttack"});
    disabled.setEnabled(false);
    animator.setController(controller(
        singleClip(1, false, R"([{"time": 0.1, "name": "EndAttack", "int": 3}, {"time": 0.2, "name": "Run"}])")));
    driver.step(0.5f);
    ASSERT_EQ(listener.heard.size(), 2u);
    EXPECT_EQ(listener.heard[0].value, 3);
    EXPECT_EQ(listener.heard[1].value, 0);
    ASSERT_EQ(second.heard.size(), 1u);
    EXPECT_EQ(second.heard[0].value, 3);
    EXPECT_TRUE(disabled.heard.empty());
    EXPECT_TRUE(elsewhere.heard.empty());
}

TEST_F(AnimatorEvents, AnEventNobodyReceivesIsAWarning) {
    listener.listen({"Known"});
    animator.setController(
        controller(singleClip(1, false, R"([{"time": 0.1, "name": "Known"}, {"time": 0.2, "name": "Nobody"}])")));
    plat::Log::Capture capture;
    driver.step(0.5f);
    EXPECT_EQ(capture.count(plat::LogLevel::Warning), 1);
    EXPECT_TRUE(capture.contains("animation event 'Nobody' of clip 'c' on 'Hero' has no receiver"));

    // A receiver that unregistered, or whose component is gone, no longer counts.
    plat::EventTable::of(*object).off(listener);
    // Fired by hand there is no clip to name, so the warning leaves that part out.
    animator.fireEvent("Known");
    EXPECT_TRUE(capture.contains("animation event 'Known' on 'Hero' has no receiver"));
}

TEST_F(AnimatorEvents, HandlersMayRegisterAndRemoveHandlersWhileAnEventIsDispatched) {
    auto& other = object->addComponent<Listener>();
    auto& table = plat::EventTable::of(*object);
    int first = 0, replaced = 0, added = 0;
    table.on(listener, "Tick", [&] {
        ++first;
        table.on(listener, "Tick", [&] { ++replaced; });  // replaces the running handler
        table.on(other, "Tick", [&] { ++added; });
        // So many new entries make it likely that the table moves its storage while this handler
        // is still running.
        for (int i = 0; i < 64; ++i) table.on(other, "Filler" + std::to_string(i), [] {});
    });
    // dispatch() returns how many handlers it called. What is registered during a dispatch waits
    // for the next one: first 1, then the replacement and the handler of "other" make 2.
    EXPECT_EQ(table.dispatch("Tick", 0), 1);
    EXPECT_EQ(table.dispatch("Tick", 0), 2);
    table.off(other);
    EXPECT_EQ(table.dispatch("Tick", 0), 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(replaced, 2);
    EXPECT_EQ(added, 1);
    EXPECT_FALSE(table.handles("Filler3"));
}

TEST_F(AnimatorEvents, DuringACrossfadeOnlyTheIncomingStateFires) {
    listener.listen({"OutA", "OutB", "InStart", "InMid"});
    animator.setController(controller(R"({
        "parameters": [{"name": "go", "type": "trigger"}],
        "states": [{"name": "a", "clip": "a"}, {"name": "b", "clip": "b"}],
        "transitions": [{"from": "a", "to": "b", "conditions": [{"param": "go"}], "duration": 0.3}],
        "clips": {
            "a": {"length": 1, "events": [{"time": 0.05, "name": "OutA"}, {"time": 0.15, "name": "OutB"}]},
            "b": {"length": 1, "events": [{"time": 0, "name": "InStart"}, {"time": 0.1, "name": "InMid"}]}
        }})"));
    driver.step(0.1f);
    animator.setTrigger("go");
    driver.step(0.1f);
    EXPECT_TRUE(animator.isInTransition());
    EXPECT_EQ(animator.currentStateName(), "a");
    EXPECT_EQ(animator.nextStateName(), "b");
    // The step that started the crossfade counts towards it: 0.1 there and 0.1 in each of these
    // two make up the 0.3.
    driver.step(0.1f);
    driver.step(0.1f);
    EXPECT_FALSE(animator.isInTransition());
    EXPECT_EQ(animator.currentStateName(), "b");
    EXPECT_EQ(animator.nextStateName(), "");
    // "OutB" at 0.15 was passed while state "a" was fading out, and is not sent.
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"OutA", "InStart", "InMid"}));
}

TEST_F(AnimatorEvents, PlayingAnotherStateFromAHandlerDropsTheRestOfTheOldClip) {
    animator.setController(controller(R"({
        "states": [{"name": "a", "clip": "a"}, {"name": "b", "clip": "b"}],
        "clips": {
            "a": {"length": 1, "events": [{"time": 0.1, "name": "Switch"}, {"time": 0.2, "name": "OldLater"}]},
            "b": {"length": 1, "events": [{"time": 0, "name": "NewStart"}]}
        }})"));
    listener.listen({"OldLater", "NewStart"});
    plat::EventTable::of(*object).on(listener, "Switch", [&] { animator.play("b"); });
    // The step reaches 0.5, but neither "OldLater" at 0.2 nor the new clip gets the rest of it;
    // "NewStart" waits for the next step.
    driver.step(0.5f);
    EXPECT_EQ(animator.currentStateName(), "b");
    EXPECT_TRUE(listener.heard.empty());
    driver.step(0.1f);
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"NewStart"}));
}

TEST_F(AnimatorEvents, ADeactivatedObjectHearsNoMoreAndRestartsWhenActivatedAgain) {
    listener.listen({"Start", "Off", "Later"});
    animator.setController(controller(singleClip(
        1, false, R"([{"time": 0, "name": "Start"}, {"time": 0.1, "name": "Off"}, {"time": 0.2, "name": "Later"}])")));
    // Replaces the recording handler that listen() registered under the same owner and name, which
    // is why "Off" is missing from the recorded names.
    plat::EventTable::of(*object).on(listener, "Off", [&] { object->setActive(false); });
    driver.step(0.5f);
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"Start"}));
    object->setActive(true);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0);
    // 0.05 stays short of "Off" at 0.1, so the object is not switched off again.
    driver.step(0.05f);
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"Start", "Start"}));
}

}  // namespace
