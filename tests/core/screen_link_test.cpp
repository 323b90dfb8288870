/*
 * Exercises a static link through which code reaches a screen by interface. The last screen set
 * answers, clearing works only for the current holder, and the link reads null once the screen is
 * destroyed or the process restarts.
 */
#include <gtest/gtest.h>

#include "core/ScreenLink.h"
#include "platform/core/GameObject.h"
#include "support/GameFixture.h"

namespace {

class Counter {
public:
    virtual void bump() = 0;

protected:
    // Protected and not virtual, so a screen cannot be deleted through the interface pointer.
    ~Counter() = default;
};

// The interface is a second base, so its pointer is not the behaviour's.
class CountingScreen : public plat::Behaviour, public Counter {
public:
    int bumps = 0;
    void bump() override { ++bumps; }
};

using Link = ScreenLink<Counter>;
using ScreenLinkTest = gametest::GameFixture;

TEST_F(ScreenLinkTest, TheLastRegisteredLiveScreenAnswersAndADestroyedOneReadsNull) {
    EXPECT_EQ(Link::get(), nullptr) << "nothing registered yet";
    auto& first = plat::GameObject::create("First")->addComponent<CountingScreen>();
    auto& second = plat::GameObject::create("Second")->addComponent<CountingScreen>();
    Link::set(&first);
    Link::set(&second);
    Link::get()->bump();
    EXPECT_EQ(second.bumps, 1);
    EXPECT_EQ(first.bumps, 0);

    Link::clear(&first);  // not the holder: the link stays
    EXPECT_EQ(Link::get(), static_cast<Counter*>(&second));

    plat::destroy(&second.gameObject());
    // Destruction is complete after a frame, so the link is read only after this step.
    driver().step();
    EXPECT_EQ(Link::get(), nullptr) << "a destroyed screen is never called";

    Link::set(&first);
    Link::clear(&first);
    EXPECT_EQ(Link::get(), nullptr);

    Link::set(&first);
    restart();
    EXPECT_EQ(Link::get(), nullptr) << "a new process starts with no link";
}

}  // namespace
