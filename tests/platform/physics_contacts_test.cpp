/*
 * Drives frames and checks which 2D trigger enters reach which objects, how often and in what
 * order. A Probe on each object writes what it hears to one shared log, and most tests compare
 * that log whole, so a missing, extra or reordered enter fails. Tests build their objects in a
 * deliberate order, because colliders made earlier are paired and told first. Changes to
 * transforms, layers or colliders take effect in the log only once steps() has run physics again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Time.h"

namespace {

// One list for all Probes, so it keeps the order of enters across objects. SetUp empties it, and a
// test clears it by hand when only later contacts matter.
std::vector<std::string> gContacts;

// Logs "self<-other" for every enter it gets; optionally switches objects off on contact.
class Probe : public plat::Behaviour {
public:
    bool offSelf = false;
    bool offOther = false;

    void onTriggerEnter2D(plat::Collider2D& other) override {
        gContacts.push_back(gameObject().name() + "<-" + other.gameObject().name());
        // The entry is already logged by now, so a contact that switches its objects off still
        // counts. The other object goes first and this one last.
        if (offOther && other.gameObject().activeSelf()) other.gameObject().setActive(false);
        if (offSelf) gameObject().setActive(false);
    }
};

class Contacts : public ::testing::Test {
protected:
    void SetUp() override { gContacts.clear(); }
    plat::testing::TestProcess process;
    // Must stay below process: members are initialised in the order they are declared, and this
    // one is taken from process.
    plat::testing::FrameDriver& driver = process.driver();

    // Two boxes of the default size touch when their centres are at most 1 apart on both axes. The
    // order of calls sets the order of the collider ids, and with it the expected logs.
    plat::GameObject* box(const std::string& name, plat::Vector3 at, plat::Vector2 size = {1, 1}) {
        plat::GameObject* g = plat::GameObject::create(name);
        g->transform().setPosition(at);
        g->addComponent<plat::BoxCollider2D>(size);
        g->addComponent<Probe>();
        return g;
    }
    // Runs frames until n more physics steps have run.
    void steps(int n) {
        // Counts physics steps, not frames, so the result holds even if a 0.02 s frame runs no
        // step. Game time must be moving, or the loop never reaches its target.
        const uint64_t target = plat::Time::fixedStepCount() + static_cast<uint64_t>(n);
        while (plat::Time::fixedStepCount() < target) driver.step(0.02f);
    }
};

TEST_F(Contacts, EnterComesOnceWhileTouchingAndAgainAfterParting) {
    box("A", {0, 0});
    plat::GameObject* b = box("B", {0.5f, 0});
    steps(5);
    EXPECT_EQ(gContacts, (std::vector<std::string>{"A<-B", "B<-A"}));
    // B now spans 2.5 to 3.5, clear of A's right edge at 0.5. The steps in between let the pair
    // part; without them the return to x = 1 would be the old contact going on.
    b->transform().setPosition({3, 0});
    steps(2);
    b->transform().setPosition({1, 0});  // edges touch: that counts
    steps(3);
    EXPECT_EQ(gContacts, (std::vector<std::string>{"A<-B", "B<-A", "A<-B", "B<-A"}));
}

TEST_F(Contacts, ReactivationOrReEnablingGivesAFreshEnter) {
    box("A", {0, 0});
    plat::GameObject* b = box("B", {0, 0});
    steps(2);
    b->setActive(false);
    steps(2);
    b->setActive(true);
    steps(2);
    b->getComponent<plat::BoxCollider2D>()->setEnabled(false);
    steps(2);
    b->getComponent<plat::BoxCollider2D>()->setEnabled(true);
    steps(2);
    // Three rounds of two entries: the first touch, the object switched back on, and the collider
    // enabled again. The switching off itself logs nothing.
    EXPECT_EQ(gContacts, (std::vector<std::string>{"A<-B", "B<-A", "A<-B", "B<-A", "A<-B", "B<-A"}));
    // Off and on again between two steps, in the same place: a fresh enter all the same.
    b->getComponent<plat::BoxCollider2D>()->setEnabled(false);
    b->getComponent<plat::BoxCollider2D>()->setEnabled(true);
    steps(1);
    EXPECT_EQ(gContacts.size(), 8u);
}

TEST_F(Contacts, PairsArriveInColliderOrderWhateverTheirPlaces) {
    box("C", {4, 0});
    box("A", {-4, 0});
    box("B", {4, 0});
    box("D", {-4, 0});
    steps(1);
    // C was made first, so its pair with B leads although it lies to the right. A and D follow,
    // and within each pair the earlier collider hears first.
    EXPECT_EQ(gContacts, (std::vector<std::string>{"C<-B", "B<-C", "A<-D", "D<-A"}));
}

TEST_F(Contacts, TwoBulletsMeetingCancelOnceAndASpentBulletHitsNothingMore) {
    plat::GameObject* first = box("Bullet1", {0, 0});
    plat::GameObject* second = box("Bullet2", {0.2f, 0});
    box("Wall", {0.4f, 0});  // touches both, later in the order
    for (auto* g : {first, second}) {
        auto* p = g->getComponent<Probe>();
        // Bullet1 hears first and switches off Bullet2, then itself. That drops Bullet2's own
        // enter for the same pair and both pairs with the wall, so a single entry remains.
        p->offSelf = p->offOther = true;
    }
    steps(1);
    EXPECT_EQ(gContacts, (std::vector<std::string>{"Bullet1<-Bullet2"}));
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
}

TEST_F(Contacts, TheCollisionMatrixAndOwnObjectKeepPairsApart) {
    plat::GameObject* a = box("A", {0, 0});
    plat::GameObject* b = box("B", {0, 0});
    a->setLayer(8);
    b->setLayer(9);
    // Made after B's box, the circle has the higher id of the two, which is why B hears of that
    // second pair before A does.
    a->addComponent<plat::CircleCollider2D>(1.f);  // a second shape on the same object never pairs with the first
    plat::Physics2D::ignoreLayerCollision(8, 9);
    // Asked with the layers swapped: the setting belongs to the pair, whichever way round it is
    // named.
    EXPECT_TRUE(plat::Physics2D::getIgnoreLayerCollision(9, 8));
    steps(2);
    EXPECT_TRUE(gContacts.empty());
    plat::Physics2D::ignoreLayerCollision(9, 8, false);
    steps(1);
    // Each of A's shapes meets B's: pairs (A box, B box) then (B box, A circle), lower id first.
    EXPECT_EQ(gContacts, (std::vector<std::string>{"A<-B", "B<-A", "B<-A", "A<-B"}));
}

// Steps in which nothing moves are taken as given; whatever places a contact, changed after
// such steps, is seen at the next one. A (layer 8) and B (layer 9, under a holder) start apart,
// or, where layers 8 and 9 are kept apart, overlapping.
TEST_F(Contacts, AChangeAfterStillStepsIsSeen) {
    struct Change {
        const char* what;
        bool layersApart;
        void (*apply)(plat::GameObject& b);
    };
    const Change changes[] = {
        {"a box grows", false,
         [](plat::GameObject& b) {
             // Centred at 3 and 6 wide, B now spans 0 to 6 and reaches into A, which ends at 0.5.
             b.getComponent<plat::BoxCollider2D>()->setSize({6, 1});
         }},
        {"a box's offset moves", false,
         [](plat::GameObject& b) {
             // The box centre goes to 3 - 2.5 = 0.5, so it spans 0 to 1 while the object stays
             // where it is.
             b.getComponent<plat::BoxCollider2D>()->setOffset({-2.5f, 0});
         }},
        {"a parent moves", false,
         [](plat::GameObject& b) {
             // B's own local position is untouched; only its world position changes, from 3 to
             // 0.5.
             b.parent()->transform().setLocalPosition({-2.5f, 0, 0});
         }},
        {"a layer that pairs", true, [](plat::GameObject& b) { b.setLayer(8); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        gContacts.clear();
        plat::Physics2D::ignoreLayerCollision(8, 9, change.layersApart);
        // At 2.8, A spans 2.3 to 3.3 and B 2.5 to 3.5, so only the layers keep them apart until B
        // joins A on layer 8.
        plat::GameObject* a = box("A", {change.layersApart ? 2.8f : 0.f, 0});
        a->setLayer(8);
        plat::GameObject* holder = plat::GameObject::create("Holder");
        plat::GameObject* b = box("B", {3, 0});
        b->setParent(holder, true);
        b->setLayer(9);
        steps(3);
        EXPECT_TRUE(gContacts.empty());
        change.apply(*b);
        steps(1);
        EXPECT_EQ(gContacts, (std::vector<std::string>{"A<-B", "B<-A"}));
        // The cases share one process, so A and the holder with B below it must be gone before the
        // next case builds its own.
        plat::destroy(a);
        plat::destroy(holder);
        steps(1);
    }
    plat::Physics2D::ignoreLayerCollision(8, 9, false);
}

TEST_F(Contacts, OffsetsFollowTheFacingAndTransformsAreReadAtTheStep) {
    plat::GameObject* hero = plat::GameObject::create("Hero");
    hero->addComponent<Probe>();
    auto& fist = hero->addComponent<plat::CircleCollider2D>(0.25f, plat::Vector2{1.5f, 0});
    box("Left", {-1.5f, 0}, {0.2f, 0.2f});
    box("Right", {1.5f, 0}, {0.2f, 0.2f});
    steps(1);
    EXPECT_EQ(gContacts, (std::vector<std::string>{"Hero<-Right", "Right<-Hero"}));
    gContacts.clear();
    hero->transform().setLocalScale({-1, 1, 1});  // facing left mirrors the offset
    // Read before any step runs: the world shape already follows the new scale.
    EXPECT_NEAR(fist.worldShape().center.x, -1.5f, 1e-6);
    steps(1);
    EXPECT_EQ(gContacts, (std::vector<std::string>{"Hero<-Left", "Left<-Hero"}));
}

TEST_F(Contacts, TurnedBoxesTouchOnlyWhereTheirShapesDo) {
    plat::GameObject* diamond = box("Diamond", {0, 0}, {2, 2});
    diamond->transform().setLocalEulerAngles({0, 0, 45});  // corners at ±1.414 on the axes
    box("OnTheCorner", {1.3f, 0}, {0.2f, 0.2f});
    // The diamond holds points where |x| + |y| is at most 1.414. This box's nearest corner is
    // (1.2, 0.8), which sums to 2, yet it lies within the diamond's upright bounds.
    box("InTheBoundsOnly", {1.3f, 0.9f}, {0.2f, 0.2f});
    steps(1);
    EXPECT_EQ(gContacts, (std::vector<std::string>{"Diamond<-OnTheCorner", "OnTheCorner<-Diamond"}));
}

TEST_F(Contacts, ADestroyedObjectGetsNoContactFromTheCallOn) {
    box("A", {0, 0});
    plat::GameObject* b = box("B", {0, 0});
    // No step has run yet, so the empty log shows that A hears nothing of B either.
    plat::destroy(b);
    steps(2);
    EXPECT_TRUE(gContacts.empty());
}

}  // namespace
