/*
 * Keeps one ComponentCache through a series of additions and destroys, and after each change that
 * matters asks the same object again. A stale entry, whether a found component or a remembered
 * miss, would give a wrong answer at the next step.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/testing/ProcessRestart.h"

// A cached component lookup answers what getComponent would, through additions and destroys.
namespace {

class Part : public plat::Behaviour {};
class OtherPart : public plat::Behaviour {};

TEST(ComponentCache, FollowsAdditionsAndDestroys) {
    plat::testing::TestProcess process;
    auto* g = plat::GameObject::create("rig");
    plat::GameObject::ComponentCache<Part> cache;
    // Asked while the object has no Part, so that a remembered miss would show once one is added.
    EXPECT_EQ(g->getComponent(cache), nullptr);
    g->addComponent<OtherPart>();
    auto& first = g->addComponent<Part>();
    EXPECT_EQ(g->getComponent(cache), &first);
    auto& second = g->addComponent<Part>();
    // A later Part does not displace the earlier one; the lookup gives the first that is not being
    // destroyed.
    EXPECT_EQ(g->getComponent(cache), &first);
    plat::destroy(&first);  // destroying: the lookup skips it at once
    EXPECT_EQ(g->getComponent(cache), &second);
    process.driver().step();
    // The step completes the destruction of `first`, and the cache must come through that without
    // losing `second`.
    EXPECT_EQ(g->getComponent(cache), &second);
    plat::destroy(&second);
    process.driver().step();
    EXPECT_EQ(g->getComponent(cache), nullptr);
    EXPECT_EQ(g->getComponent(cache), g->getComponent<Part>());
}

}  // namespace
