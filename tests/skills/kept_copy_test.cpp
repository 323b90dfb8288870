/*
 * Checks that a KeptCopy answers for one showing of a pooled object, not for the object itself.
 * The fixture supplies a single inactive copy, and the tests then hide it, show it again or
 * destroy it and look at what the handle still returns. After each of these get() is null, while
 * hide() reports by its result whether it did anything.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/testing/ProcessRestart.h"
#include "skills/KeptCopy.h"

namespace {

// A script keeps a pooled copy it showed; the copy may end by itself and serve someone else.
class KeptCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        copy = plat::GameObject::create("Copy");
        copy->setActive(false);
    }

    plat::testing::TestProcess process;
    plat::GameObject* copy = nullptr;
};

TEST_F(KeptCopyTest, HidesTheCopyWhileItIsStillTheOneShown) {
    const KeptCopy kept = KeptCopy::show(*copy);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(kept.get(), copy);
    EXPECT_TRUE(kept.hide());
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(kept.get(), nullptr);
    EXPECT_FALSE(kept.hide());
}

TEST_F(KeptCopyTest, LeavesACopyThatWasShownAgainBySomeoneElse) {
    const KeptCopy kept = KeptCopy::show(*copy);
    copy->setActive(false);  // it ended by itself
    const KeptCopy other = KeptCopy::show(*copy);
    EXPECT_EQ(kept.get(), nullptr);
    EXPECT_FALSE(kept.hide());
    EXPECT_TRUE(copy->activeSelf());
    // remembered() still gives the object after get() has turned null, so it says nothing about
    // who shows it now.
    EXPECT_EQ(kept.remembered(), copy);
    EXPECT_EQ(other.get(), copy);
}

TEST_F(KeptCopyTest, RemembersACopyAlreadyShown) {
    copy->setActive(true);
    const KeptCopy kept = KeptCopy::ofShown(*copy);
    EXPECT_EQ(kept.get(), copy);
    plat::destroy(copy);
    EXPECT_EQ(kept.get(), nullptr);
}

}  // namespace
