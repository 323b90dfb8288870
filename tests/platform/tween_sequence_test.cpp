/*
 * Checks on simulated frames how sequences order their children and callbacks, how a waypoint path
 * replays, and how tweens drive UI and audio components. A test builds tweens inside a fresh
 * process, advances them through the frame driver at 60 frames per second, and compares marks and
 * values with the frame they were due on. Between driver calls values change only where a call
 * such as kill(true) or rewind() writes them at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using plat::Ease;
namespace tween = plat::tween;

class Sequences : public ::testing::Test {
protected:
    // Seconds of game time at which each event happened, rounded to frames.
    void mark(const std::string& what) { events.push_back(what + "@" + std::to_string(plat::Time::frameCount())); }

    // Declared first: members are initialised in order, and the objects below need a running
    // process.
    plat::testing::TestProcess process;
    plat::testing::FrameDriver& driver = process.driver();
    plat::GameObject* arrow = plat::GameObject::create("Arrow");
    plat::Transform& t = arrow->transform();
    std::vector<std::string> events;
};

// The join starts together with the append before it, so b ends at 0.25 s and a at 0.5 s. The
// interval holds c back to 0.75 s, the scale ends at 1 s, and the sequence completes after it in
// the same frame.
TEST_F(Sequences, AppendJoinIntervalAndCallbackRunInTimelineOrder) {
    plat::GameObject* other = plat::GameObject::create("Other");
    tween::sequence()
        .append(tween::moveX(t, 1, 0.5f).onComplete([&] { mark("a"); }))
        .join(tween::moveY(other->transform(), 1, 0.25f).onComplete([&] { mark("b"); }))
        .appendInterval(0.25f)
        .appendCallback([&] { mark("c"); })
        .append(tween::scale(t, 2, 0.25f).onComplete([&] { mark("d"); }))
        .onComplete([&] { mark("seq"); });
    driver.runFrames(70);
    EXPECT_EQ(events, (std::vector<std::string>{"b@15", "a@30", "c@45", "d@60", "seq@60"}));
    EXPECT_FLOAT_EQ(t.position().x, 1);
    EXPECT_FLOAT_EQ(t.localScale().x, 2);
}

// One cycle is four legs of 60 frames, so the fifth and sixth expected values come from the second
// cycle.
TEST_F(Sequences, EndlessArrowBounceRepeatsFromItsStart) {
    t.setLocalPosition({0, 55, 0});
    plat::Sequence s = tween::sequence();
    s.append(tween::localMoveY(t, 75, 1).setEase(Ease::OutQuad))
        .append(tween::localMoveY(t, 55, 1).setEase(Ease::OutQuad))
        .append(tween::localMoveY(t, 75, 1).setEase(Ease::OutQuad))
        .append(tween::localMoveY(t, 55, 1).setEase(Ease::OutQuad))
        .setLoops(-1);
    const float expected[] = {75, 55, 75, 55, 75, 55};
    for (float y : expected) {
        driver.runFrames(60);
        EXPECT_NEAR(t.localPosition().y, y, 0.01);
    }
    EXPECT_TRUE(tween::isTweening(t));  // found through the sequence
    // The sequence counts as one tween of its target, not as four, and the kill also ends the
    // handle s.
    EXPECT_EQ(tween::kill(t), 1);
    EXPECT_FALSE(s.isActive());
}

// Three cycles of 0.25 s end at frame 45, leaving one spare frame.
TEST_F(Sequences, CallbacksAndChildCompletionsRunEveryCycle) {
    int calls = 0, childDone = 0, done = 0;
    tween::sequence()
        .append(tween::moveX(t, 1, 0.25f).onComplete([&] { ++childDone; }))
        .appendCallback([&] { ++calls; })
        .setLoops(3);
    tween::sequence().appendInterval(0.75f).onComplete([&] { ++done; });
    driver.runFrames(46);
    EXPECT_EQ(childDone, 3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(done, 1);
}

// The kill at frame 10 runs the rest of the timeline at once, with the callback in its place
// between the moves. The y move had not begun, yet it reaches its end value.
TEST_F(Sequences, KillWithCompleteFinishesEveryChildInOrder) {
    plat::Sequence s = tween::sequence();
    s.append(tween::moveX(t, 1, 1).onComplete([&] { mark("a"); }))
        .appendCallback([&] { mark("c"); })
        .append(tween::moveY(t, 2, 1).onComplete([&] { mark("b"); }))
        .onComplete([&] { mark("seq"); });
    driver.runFrames(10);
    s.kill(true);
    EXPECT_EQ(events, (std::vector<std::string>{"a@10", "c@10", "b@10", "seq@10"}));
    EXPECT_FLOAT_EQ(t.position().x, 1);
    EXPECT_FLOAT_EQ(t.position().y, 2);
}

// The second child has not begun when its object dies at frame 30, but the whole sequence goes
// with it and onComplete is not run.
TEST_F(Sequences, ASequenceIsDroppedWhenOneOfItsTargetsDies) {
    plat::GameObject* other = plat::GameObject::create("Other");
    bool done = false;
    plat::Sequence s = tween::sequence();
    s.append(tween::moveX(t, 1, 1)).append(tween::moveX(other->transform(), 1, 1)).onComplete([&] { done = true; });
    driver.runFrames(30);
    plat::destroy(other);
    driver.runFrames(120);
    EXPECT_FALSE(done);
    EXPECT_FALSE(s.isActive());
}

// A refusal is logged and leaves the sequence as it was: s2 stays at duration 0 because s1 already
// holds a, and s1 keeps its 0.5 s when late is added after a frame has run.
TEST_F(Sequences, APlacedOrStartedTweenCannotBePlacedAgain) {
    plat::Log::Capture log;
    plat::Tween a = tween::moveX(t, 1, 0.5f);
    plat::Sequence s1 = tween::sequence();
    s1.append(a);
    plat::Sequence s2 = tween::sequence();
    s2.append(a);
    EXPECT_EQ(log.count("placed once"), 1);
    EXPECT_FLOAT_EQ(s1.duration(), 0.5f);
    EXPECT_FLOAT_EQ(s2.duration(), 0);
    driver.step();
    plat::Tween late = tween::moveY(t, 1, 0.5f);
    driver.step();
    s1.append(late);
    EXPECT_EQ(log.count("cannot change once it has started"), 1);
    EXPECT_FLOAT_EQ(s1.duration(), 0.5f);
}

// The path begins at the object's own position, which is not in the waypoint list. Two legs of
// length 1 share the 2 s, so frame 60 is at the corner and frame 90 half way up the second leg.
TEST_F(Sequences, PathMovesThroughItsWaypointsAndRewindsToItsStart) {
    auto& path = arrow->addComponent<plat::TweenPath>(std::vector<plat::Vector3>{{1, 0, 0}, {1, 1, 0}}, 2.f);
    driver.runFrames(60);
    EXPECT_NEAR(t.position().x, 1, 0.01);
    EXPECT_NEAR(t.position().y, 0, 0.01);
    driver.runFrames(30);
    EXPECT_NEAR(t.position().y, 0.5f, 0.01);
    driver.runFrames(60);
    EXPECT_FLOAT_EQ(t.position().y, 1);
    EXPECT_TRUE(path.tween().isComplete());

    path.rewind();  // autoPlay: plays again from the start
    EXPECT_FLOAT_EQ(t.position().x, 0);
    EXPECT_FLOAT_EQ(t.position().y, 0);
    driver.runFrames(60);
    EXPECT_NEAR(t.position().x, 1, 0.01);

    path.autoPlay = false;
    path.rewind();
    driver.runFrames(60);
    EXPECT_FLOAT_EQ(t.position().x, 0);
    path.play();
    driver.runFrames(120);
    EXPECT_FLOAT_EQ(t.position().y, 1);
}

class UiTweens : public ::testing::Test {
protected:
    plat::testing::TestProcess process;
    plat::testing::FrameDriver& driver = process.driver();
    plat::GameObject* node = plat::GameObject::createUI("Node");
};

// Tweens are looked up by component, not by node: kill(image) takes the fade and the fill but
// leaves the group's fade. No frame ran before it, so fillAmount is still 1 at the end.
TEST_F(UiTweens, FadeColourAndFillReachTheirValuesAndAreTargetedPerComponent) {
    auto& group = node->addComponent<plat::ui::CanvasGroup>();
    auto& image = node->addComponent<plat::ui::Image>();
    image.setColor({1, 0, 0, 1});
    tween::fade(group, 0, 0.5f);
    tween::fade(image, 0.5f, 0.5f);
    tween::fillAmount(image, 0, 0.5f);
    EXPECT_TRUE(tween::isTweening(group));
    EXPECT_EQ(tween::kill(image), 2);
    tween::color(image, {0, 0, 1, 1}, 0.5f);
    driver.runFor(0.5f);
    EXPECT_FLOAT_EQ(group.alpha(), 0);
    EXPECT_EQ(image.color(), (plat::Color{0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(image.fillAmount(), 1);
}

TEST_F(UiTweens, VolumeTweenFadesASourceAndDiesWithIt) {
    auto& music = node->addComponent<plat::AudioSource>();
    tween::volume(music, 0, 1).setEase(Ease::Linear);
    driver.runFrames(30);
    EXPECT_NEAR(music.volume(), 0.5f, 0.01);
    EXPECT_TRUE(tween::isTweening(music));
    // Destroys the component alone; the node lives on, and the tween is dropped all the same.
    plat::destroy(&music);
    driver.runFrames(60);
    EXPECT_EQ(plat::TweenSystem::current().activeCount(), 0);
}

// Twelve shown characters over 12 frames add one per update, so seen[i] shows i + 1 of them. Tags
// take no step of their own: the opening one arrives together with the X.
TEST_F(UiTweens, TypingRevealsWholeCharactersAndKeepsTagsTogether) {
    auto& text = node->addComponent<plat::ui::Text>("old");
    const std::string line = "<color=green>Xin chào</color> bạn";  // 12 shown characters
    std::vector<std::string> seen;
    tween::text(text, line, 0.2f).setEase(Ease::Linear).onUpdate([&] { seen.push_back(text.text()); });
    driver.runFrames(12);
    ASSERT_EQ(seen.size(), 12u);
    EXPECT_EQ(seen[0], "<color=green>X");
    EXPECT_EQ(seen[5], "<color=green>Xin ch");
    EXPECT_EQ(seen[6], "<color=green>Xin chà");  // the accented letter is never cut
    EXPECT_EQ(seen[8], "<color=green>Xin chào</color> ");
    EXPECT_EQ(seen.back(), line);
    EXPECT_TRUE(text.richText());
    EXPECT_EQ(text.visibleText(), "Xin chào bạn");
}

}  // namespace
