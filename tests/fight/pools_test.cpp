/*
 * Checks object pools at three levels: a single pool filled from a small template, the manager
 * that holds the shared pools, and the per-character owners registered with it. A pool hands out
 * inactive copies, and a copy counts as taken once the caller activates it, so the tests activate
 * what they take and deactivate it to free it. Owners are built on first access through Instance,
 * which also registers them, and they leave by eviction, expiry or explicit removal. Destruction
 * is completed by stepping the frame driver, so checks that an object is gone come after a step or
 * a run. Objects that may die during a test are held by Ref, which turns false when its object is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight/EffectCatalogue.h"
#include "fight/EffectSelfHide.h"
#include "fight/ObjectPooler.h"
#include "fight/ObjectPoolerManager.h"
#include "fight/poolers/PoolOwnerList.h"
#include "platform/app/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Time.h"

namespace {

using Base::Pooler::HulkPooler;
using Base::Pooler::ThorPooler;
using Other::PoolerManager::ObjectPoolerManager;

// Counts enable hooks across all instances of EnableCounter. It outlives a single test, so
// PoolTest::SetUp sets it back to zero.
int gEnables = 0;

// Makes hook runs visible: a copy that was briefly active while being made would raise gEnables
// even if it ended up inactive.
class EnableCounter : public plat::Behaviour {
protected:
    void onEnable() override { ++gEnables; }
};

// Carries no behaviour; tests look it up by type to prove that a component maker ran on a copy.
class Marker : public plat::Component {};

// A small pool of copies of an inactive template that counts its enables.
class PoolTest : public ::testing::Test {
protected:
    // The template is set before Initialize because Initialize makes the copies from it. Each
    // PoolTest therefore starts with three free copies and a count of zero.
    void SetUp() override {
        gEnables = 0;
        holder = plat::GameObject::create("Pool");
        pool = &holder->addComponent<ObjectPooler>();
        pool->PooledObject = &spark;
        pool->Initialize(3);
    }

    // Takes n copies and returns them in the order taken. Activation has to happen inside the
    // loop: an inactive copy stays free, so n takes in a row would otherwise return one copy n
    // times. With n above the number of free copies the pool grows.
    std::vector<plat::GameObject*> takeAndActivate(int n) {
        std::vector<plat::GameObject*> out;
        for (int i = 0; i < n; ++i) {
            plat::GameObject* g = pool->GetPooledObject().get();
            g->setActive(true);
            out.push_back(g);
        }
        return out;
    }

    // Declared first so that it is constructed before the other members and destroyed after them.
    plat::testing::TestProcess process;
    // The pool is given the address of this member, so it has to stay in place for as long as the
    // pool may make copies.
    plat::Template spark{"Spark", [](plat::GameObject& root) { root.addComponent<EnableCounter>(); }, false};
    plat::GameObject* holder = nullptr;
    ObjectPooler* pool = nullptr;
};

TEST_F(PoolTest, FillsInactiveCopiesUnderThePoolWithoutRunningTheirHooks) {
    ASSERT_EQ(pool->pooledObjects().size(), 3u);
    for (const auto& copy : pool->pooledObjects()) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->parent(), holder);
        EXPECT_EQ(copy->name(), "Spark");
    }
    // The inactive state alone would not prove this, since a copy could have been enabled and then
    // switched off; the count rules that out.
    EXPECT_EQ(gEnables, 0);
    EXPECT_FALSE(pool->CheckPoolerObjectActive());
}

// Taking reserves nothing. Until the caller activates the copy, the search from the front stops at
// the same first free entry.
TEST_F(PoolTest, TakingTwiceWithoutActivatingGivesTheSameCopy) {
    EXPECT_EQ(pool->GetPooledObject(), pool->GetPooledObject());
    EXPECT_EQ(pool->GetPooledObject().get(), pool->pooledObjects().front().get());
}

// With all three copies active the fourth request is a miss, so the size goes from 3 to 4 and the
// new copy is appended at index 3.
TEST_F(PoolTest, GrowsByOneCopyPerMissAndKeepsItsNewSize) {
    auto taken = takeAndActivate(3);
    plat::GameObject* extra = pool->GetPooledObject().get();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(pool->pooledObjects().size(), 4u);
    EXPECT_EQ(pool->pooledObjects().back().get(), extra);
    EXPECT_FALSE(extra->activeSelf());
    // Freeing one copy makes it the next one taken; the pool does not shrink.
    taken[1]->setActive(false);
    // Two copies are free here, taken[1] at index 1 and extra at index 3, which was never
    // activated. Getting taken[1] shows that the lowest free index wins.
    EXPECT_EQ(pool->GetPooledObject().get(), taken[1]);
    EXPECT_EQ(pool->pooledObjects().size(), 4u);
}

// Spares are children of the holder but not yet pool entries: after MakeSpares(2) there are 5
// children and 3 entries. A miss moves a spare into the pool instead of building a copy.
TEST_F(PoolTest, SparesServeTheMissesInOrderBeforeAnyNewCopy) {
    pool->MakeSpares(2);
    // Made now, out of the pool, after its copies: inactive, their hooks not run.
    EXPECT_EQ(holder->childCount(), 5);
    EXPECT_EQ(pool->pooledObjects().size(), 3u);
    EXPECT_EQ(pool->PoolLength, 3);
    EXPECT_EQ(gEnables, 0);
    EXPECT_FALSE(pool->CheckPoolerObjectActive());
    // The first three takes use the filled copies, the fourth and fifth each miss and pull in a
    // spare, so the entries reach 5 while the child count stays at 5.
    auto taken = takeAndActivate(5);
    // The two misses took the spares in making order; nothing new was made.
    EXPECT_EQ(holder->childCount(), 5);
    ASSERT_EQ(pool->pooledObjects().size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pool->pooledObjects()[static_cast<size_t>(i)].get(), taken[static_cast<size_t>(i)]);
    // Child indices 0 to 2 are the filled copies, so 3 and 4 are the spares in the order they were
    // made.
    EXPECT_EQ(taken[3], holder->child(3));
    EXPECT_EQ(taken[4], holder->child(4));
    // Past the spares a miss makes a copy as before.
    plat::GameObject* extra = pool->GetPooledObject().get();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(holder->childCount(), 6);
    EXPECT_EQ(pool->pooledObjects().back().get(), extra);
}

TEST_F(PoolTest, DestroyedSpareIsSkipped) {
    pool->MakeSpares(2);
    // The first child after the three filled copies is the first spare.
    plat::GameObject* firstSpare = holder->child(3);
    plat::destroy(firstSpare);
    process.driver().step();
    takeAndActivate(3);
    // Once the step has removed the first spare, the second one has moved down to child index 3.
    // The miss must return that one, not a null left by the destroyed spare.
    EXPECT_EQ(pool->GetPooledObject().get(), holder->child(3));
    EXPECT_EQ(pool->pooledObjects().size(), 4u);
}

TEST_F(PoolTest, DisableAllObjectFreesEveryCopy) {
    takeAndActivate(2);
    EXPECT_TRUE(pool->CheckPoolerObjectActive());
    pool->DisableAllObject();
    EXPECT_FALSE(pool->CheckPoolerObjectActive());
    EXPECT_EQ(pool->pooledObjects().size(), 3u);
}

// Entries can go null without the pool being told, so both the search and DisableAllObject have to
// pass over dead entries. Index 0 is destroyed while active and index 1 while free, which leaves
// index 2 as the one usable copy.
TEST_F(PoolTest, CopyDestroyedElsewhereIsSkippedNotReturned) {
    // A copy moved under a combatant dies with it; the pool holds it only by a Ref.
    auto taken = takeAndActivate(1);
    plat::destroy(taken[0]);
    // A free copy being destroyed this frame is not handed out either.
    plat::GameObject* freeOne = pool->pooledObjects()[1].get();
    plat::destroy(freeOne);
    EXPECT_EQ(pool->GetPooledObject().get(), pool->pooledObjects()[2].get());
    process.driver().step();
    EXPECT_EQ(pool->pooledObjects()[0].get(), nullptr);
    EXPECT_EQ(pool->pooledObjects()[1].get(), nullptr);
    // The first take gets the third copy and the second misses and makes one. The request after
    // that misses again, so its copy is the last entry.
    takeAndActivate(2);
    plat::GameObject* next = pool->GetPooledObject().get();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(pool->pooledObjects().back().get(), next);
    pool->DisableAllObject();
    EXPECT_FALSE(pool->CheckPoolerObjectActive());
}

// Without a template the copy's name is built from the holder's name, here "Bare" plus "
// PooledObject", and the makers passed to Initialize supply its components. The pool has to keep
// those makers, because later misses use them too.
TEST_F(PoolTest, PoolWithoutTemplateMakesNamedEmptyCopiesWithTheGivenComponents) {
    auto& bare = plat::GameObject::create("Bare")->addComponent<ObjectPooler>();
    bare.Initialize({[](plat::GameObject& g) { g.addComponent<Marker>(); }}, 2);
    ASSERT_EQ(bare.pooledObjects().size(), 2u);
    for (const auto& copy : bare.pooledObjects()) {
        EXPECT_EQ(copy->name(), "Bare PooledObject");
        EXPECT_NE(copy->getComponent<Marker>(), nullptr);
    }
    // A copy made on a miss gets them too.
    for (const auto& copy : bare.pooledObjects()) copy->setActive(true);
    EXPECT_NE(bare.GetPooledObject()->getComponent<Marker>(), nullptr);
}

TEST_F(PoolTest, ParentSetPlacesNewCopiesThere) {
    plat::GameObject* elsewhere = plat::GameObject::create("Elsewhere");
    auto& placed = plat::GameObject::create("Placed")->addComponent<ObjectPooler>();
    // Set before Initialize, which places the copies as it makes them. With no Parent set, copies
    // go under the pool's own object.
    placed.Parent = &elsewhere->transform();
    placed.PooledObject = &spark;
    placed.Initialize(1);
    EXPECT_EQ(placed.pooledObjects().front()->parent(), elsewhere);
}

// The manager and the owners, from the authored catalogue.
class PoolManagerTest : public ::testing::Test {
protected:
    // The catalogue is registered first because the manager and the owners load their templates
    // from resources when Instance builds them. A step of 0.25 is exact in binary, so the long
    // runs below add up without rounding drift around the 600 second limits.
    void SetUp() override {
        EffectCatalogue::registerAll();
        driver.setStepSize(0.25f);
    }

    // Reduces owners of different classes to their game objects, the form in which the manager
    // lists them. A null owner gives a null object.
    static plat::GameObject* ownerObject(BasePoolerManager* owner) { return owner ? &owner->gameObject() : nullptr; }

    plat::testing::TestProcess process;
    // Refers into process, so process has to be declared before it.
    plat::testing::FrameDriver& driver = process.driver();
};

TEST_F(PoolManagerTest, ManagerIsMadeOnceWithItsTwelveSharedPoolsAndSurvivesSceneLoads) {
    process.engine().scenes().registerScene("Fight", [] {});
    ObjectPoolerManager* manager = ObjectPoolerManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(ObjectPoolerManager::Instance(), manager);
    // Order matters as well as content: the pools are compared index by index, and the named
    // fields are later checked against positions 6 and 11.
    const std::vector<std::pair<std::string, int>> expected = {
        {"effectBuffHero", 2},   {"effectBuffCreep", 1}, {"effectShield", 10},   {"effectAwakening", 1},
        {"effectChangeHero", 2}, {"effectNormalHit", 5}, {"effectHit", 15},      {"effectBlink", 2},
        {"effectLanding", 3},    {"effectFall", 2},      {"effectCinematic", 1}, {"skill1Creep", 5}};
    ASSERT_EQ(manager->objectPoolers().size(), expected.size());
    int copies = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        const ObjectPooler* pool = manager->objectPoolers()[i].get();
        EXPECT_EQ(pool->gameObject().name(), expected[i].first);
        EXPECT_EQ(static_cast<int>(pool->pooledObjects().size()), expected[i].second) << expected[i].first;
        copies += static_cast<int>(pool->pooledObjects().size());
    }
    EXPECT_EQ(copies, 49);
    EXPECT_EQ(manager->effectHitPooler.get(), manager->objectPoolers()[6].get());
    EXPECT_EQ(manager->skill1CreepPooler.get(), manager->objectPoolers()[11].get());

    process.engine().scenes().load("Fight");
    driver.step();
    EXPECT_EQ(ObjectPoolerManager::Instance(), manager);
}

// The copy frees itself by becoming inactive; nothing is handed back to the pool.
TEST_F(PoolManagerTest, TakenCopyHidesItselfOnGameTimeAndIsFreeAgain) {
    ObjectPoolerManager* manager = ObjectPoolerManager::Instance();
    plat::GameObject* hit = manager->effectHitPooler.GetPooledObject().get();
    ASSERT_NE(hit, nullptr);
    const float delay = hit->getComponent<EffectSelfHide>()->delay();
    hit->setActive(true);
    plat::Time::setTimeScale(0);
    // At time scale zero, four times the delay passes without hiding the copy, so the delay must
    // be counted in scaled time.
    driver.runFor(delay * 4);
    EXPECT_TRUE(hit->activeSelf());
    plat::Time::setTimeScale(1);
    // The extra half second is two steps, a margin for the frame in which the delay runs out.
    driver.runFor(delay + 0.5f);
    EXPECT_FALSE(hit->activeSelf());
    EXPECT_EQ(manager->effectHitPooler.GetPooledObject().get(), hit);
}

TEST_F(PoolManagerTest, OwnerInstanceIsSharedAndRegisteredOnce) {
    // Both combatants of a mirror match, and a form change, reach the same owner.
    ThorPooler* owner = ThorPooler::Instance();
    ASSERT_NE(owner, nullptr);
    const size_t pools = owner->objectPoolers().size();
    // A repeated LoadData must add neither pools nor a second list entry; it only renews the
    // registration.
    owner->LoadData();
    EXPECT_EQ(ThorPooler::Instance(), owner);
    EXPECT_EQ(owner->objectPoolers().size(), pools);
    const auto& listed = ObjectPoolerManager::Instance()->registeredPoolers();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front().get(), &owner->gameObject());
    EXPECT_EQ(owner->gameObject().sceneHandle(), plat::World::kPersistentScene);
}

// Every owner class, through a uniform maker, for the eviction tests.
std::vector<BasePoolerManager* (*)()> allOwnerMakers() {
    std::vector<BasePoolerManager* (*)()> out;
    // The inner lambda captures nothing, so it converts to a plain function pointer, and one
    // vector can hold makers for unrelated owner classes. They keep the order in which
    // forEachPoolOwner visits the types.
    forEachPoolOwner([&]<class T>() { out.push_back([]() -> BasePoolerManager* { return T::Instance(); }); });
    return out;
}

// Ten owners may be listed at once. Registering 0 to 9 and then 0 again gives the order 1, 2, ...
// 9, 0, so the eleventh pushes out owner 1, although owner 0 was created earlier.
TEST_F(PoolManagerTest, EleventhOwnerDestroysTheLeastRecentlyRegistered) {
    auto makers = allOwnerMakers();
    ASSERT_GE(makers.size(), 12u);
    std::vector<plat::Ref<plat::GameObject>> owners;
    for (int i = 0; i < 10; ++i) owners.emplace_back(ownerObject(makers[static_cast<size_t>(i)]()));
    // Registering a listed owner again moves it to the end and destroys nothing.
    makers[0]()->LoadData();
    driver.step();
    for (const auto& o : owners) EXPECT_TRUE(o);
    // Held by reference, so the later size and back checks see the list as it stands after each
    // registration.
    const auto& listed = ObjectPoolerManager::Instance()->registeredPoolers();
    ASSERT_EQ(listed.size(), 10u);
    EXPECT_EQ(listed.back(), owners[0]);
    EXPECT_EQ(listed.front(), owners[1]);

    plat::Ref<plat::GameObject> eleventh = ownerObject(makers[10]());
    driver.step();
    EXPECT_FALSE(owners[1]) << "the least recently registered owner goes";
    EXPECT_TRUE(owners[0]);
    EXPECT_TRUE(eleventh);
    EXPECT_EQ(listed.size(), 10u);
    EXPECT_EQ(listed.back(), eleventh);

    // Its class loads a new owner, with new pools, on the next access.
    plat::GameObject* again = ownerObject(makers[1]());
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->getComponent<BasePoolerManager>()->objectPoolers().empty());
    EXPECT_EQ(listed.back().get(), again);
}

// Instance is asked between the removal and the step that completes it. It must not return the
// dying owner, and when the old owner does end it must not clear the class's instance, which by
// then is the new one.
TEST_F(PoolManagerTest, OwnerAskedForInTheFrameItIsDestroyedComesBackNew) {
    plat::Ref<ThorPooler> old = ThorPooler::Instance();
    ObjectPoolerManager::Instance()->RemovePooler(&old->gameObject());
    ThorPooler* fresh = ThorPooler::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old.get());
    driver.step();
    EXPECT_FALSE(old);
    EXPECT_EQ(ThorPooler::Instance(), fresh) << "the old owner's end leaves the new one in place";
    EXPECT_NE(fresh->skill1F1PlayerPooler.GetPooledObject(), nullptr);
}

TEST_F(PoolManagerTest, RemovePoolerDestroysAnObjectEvenWhenItIsNotListed) {
    plat::Ref<plat::GameObject> stray = plat::GameObject::create("Stray");
    ObjectPoolerManager::Instance()->RemovePooler(stray.get());
    driver.step();
    EXPECT_FALSE(stray);
}

// Registered at 0 and again at 400, the owner is due at 1000. It is alive at 999 and gone at
// 1000.5; the first deadline of 600 falls inside the second run and must have no effect.
TEST_F(PoolManagerTest, OwnerExpiresSixHundredGameSecondsAfterItsLastRegistration) {
    plat::Ref<ThorPooler> owner = ThorPooler::Instance();
    driver.runFor(400);
    owner->LoadData();
    driver.runFor(599);
    EXPECT_TRUE(owner) << "the second registration restarted the 600 s";
    driver.runFor(1.5f);
    EXPECT_FALSE(owner);
    // Expiry takes the owner off the manager's list as well as destroying it.
    EXPECT_TRUE(ObjectPoolerManager::Instance()->registeredPoolers().empty());
    // A new one is loaded on the next access.
    EXPECT_NE(ThorPooler::Instance(), nullptr);
}

// The 700 seconds at scale zero add no game time, so the full 600 still lie ahead when the scale
// returns to one.
TEST_F(PoolManagerTest, ExpiryWaitsOnGameTime) {
    plat::Ref<ThorPooler> owner = ThorPooler::Instance();
    plat::Time::setTimeScale(0);
    driver.runFor(700);
    EXPECT_TRUE(owner);
    plat::Time::setTimeScale(1);
    driver.runFor(601);
    EXPECT_FALSE(owner);
}

// The copy is activated at 599, so the deadline at 600 finds it in use and moves to 1200 rather
// than to a short retry. The owner is alive at 601 and 1197 and gone at 1201, and its copy goes
// with it.
TEST_F(PoolManagerTest, OwnerWithACopyInUseIsKeptAnotherSixHundredSeconds) {
    plat::Ref<ThorPooler> owner = ThorPooler::Instance();
    driver.runFor(599);
    plat::Ref<plat::GameObject> bolt = owner->skill1F1PlayerPooler.GetPooledObject();
    bolt->setActive(true);
    driver.runFor(2);
    EXPECT_TRUE(owner) << "a copy on screen keeps its owner";
    driver.runFor(596);
    EXPECT_TRUE(owner);
    driver.runFor(4);
    EXPECT_FALSE(owner);
    EXPECT_FALSE(bolt);
}

// Instance has to register the owner by itself: the second one gets its list entry, its reach from
// the manager's DisableAllObject and its own 600 seconds with no call to LoadData here.
TEST_F(PoolManagerTest, OwnerMadeAgainIsRegisteredAndTimedLikeTheFirst) {
    plat::Ref<ThorPooler> first = ThorPooler::Instance();
    driver.runFor(601);
    ASSERT_FALSE(first);
    // Only a collider asks for it now (no skill script registers it).
    plat::Ref<ThorPooler> second = ThorPooler::Instance();
    const auto& listed = ObjectPoolerManager::Instance()->registeredPoolers();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front().get(), &second->gameObject());
    plat::GameObject* copy = second->effectSkill2F1Pooler.GetPooledObject().get();
    copy->setActive(true);
    ObjectPoolerManager::Instance()->DisableAllObject();
    EXPECT_FALSE(copy->activeSelf()) << "the end of a fight reaches it";
    driver.runFor(601);
    EXPECT_FALSE(second);
}

TEST_F(PoolManagerTest, EndOfFightDeactivatesEverySharedAndOwnerCopyAndKeepsTheOwners) {
    ObjectPoolerManager* manager = ObjectPoolerManager::Instance();
    plat::Ref<ThorPooler> thor = ThorPooler::Instance();
    plat::Ref<HulkPooler> hulk = HulkPooler::Instance();
    std::vector<plat::GameObject*> shown = {
        manager->effectShieldPooler.GetPooledObject().get(),
        manager->skill1CreepPooler.GetPooledObject().get(),
        thor->skill3F1Pooler.GetPooledObject().get(),
        hulk->effectSkill3FinalF3Pooler.GetPooledObject().get(),
    };
    for (auto* g : shown) g->setActive(true);
    manager->DisableAllObject();
    for (auto* g : shown) EXPECT_FALSE(g->activeSelf());
    // Gives any pending destruction the chance to finish, so that the Refs below prove the owners
    // were kept and not merely still waiting to go.
    driver.step();
    EXPECT_TRUE(thor);
    EXPECT_TRUE(hulk);
    EXPECT_EQ(manager->registeredPoolers().size(), 2u);
}

TEST_F(PoolManagerTest, EmptyTemplateFieldIsLoggedAndItsPoolGivesNoEffect) {
    const std::string path = EffectCatalogue::effectPath("ThorPooler", "skill3F2");
    // Copied by value so that the template can be put back after its entry is removed.
    plat::Template kept = *plat::Resources::load(path);
    plat::Resources::remove(path);
    plat::Log::Capture log;
    ThorPooler* owner = ThorPooler::Instance();
    // Restored before the first ASSERT, since a failed ASSERT leaves the test at once and would
    // skip it. The owner has already read its templates by now, so its pool stays empty.
    plat::Resources::add(path, kept);
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(log.contains("ThorPooler: template field skill3F2Prefab is empty"));
    // The pooler field is false yet can still be called: it gives null for a copy and false for
    // activity, so callers need no check of their own before asking.
    EXPECT_FALSE(owner->skill3F2Pooler);
    EXPECT_EQ(owner->skill3F2Pooler.GetPooledObject(), nullptr);
    EXPECT_FALSE(owner->skill3F2Pooler.CheckPoolerObjectActive());
    // The empty field adds no pool at all, which leaves the list one shorter than the class's pool
    // table, and the remaining pools still fill.
    EXPECT_EQ(owner->objectPoolers().size(), ThorPooler::pools().size() - 1);
    EXPECT_NE(owner->skill3F3Pooler.GetPooledObject(), nullptr);
    owner->DisableAllObject();
}

TEST_F(PoolManagerTest, MissingManagerTemplateGivesNoManagerAndOwnersStillWork) {
    plat::Template kept = *plat::Resources::load(ObjectPoolerManager::kResourcePath);
    plat::Resources::remove(ObjectPoolerManager::kResourcePath);
    plat::Log::Capture log;
    EXPECT_EQ(ObjectPoolerManager::Instance(), nullptr);
    // The owner is loaded while the manager's template is still absent, so its registration has to
    // cope with a null manager. The template goes back only after this call.
    plat::Ref<ThorPooler> owner = ThorPooler::Instance();
    plat::Resources::add(ObjectPoolerManager::kResourcePath, kept);
    ASSERT_TRUE(owner);
    EXPECT_NE(owner->skill1F1EnemyPooler.GetPooledObject(), nullptr);
    EXPECT_TRUE(log.contains("ObjectPooler/ObjectPoolerManager"));
}

}  // namespace
