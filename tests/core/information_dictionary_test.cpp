/*
 * Checks the lookup that answers questions about characters by id, with the expected values read
 * from the real game tables instead of being written into the tests. The fixture's process runs
 * startUp, which registers placeholder templates under paths taken from those tables and then the
 * lookup's own template. The first Instance() call in a test can then build the lookup from that
 * template and load its tables. Tests that change the setup, such as removing the template or
 * setting the screen size, do so before that first call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/GameTables.h"
#include "core/InformationDictionary.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/ProcessRestart.h"

namespace {

using Information::InformationDictionary;

// The lookup over the real tables, with placeholder combatant templates: the fallback slot 0
// of both sides and one hero of each.
class InformationDictionaryTest : public ::testing::Test {
protected:
    // What the process registers at its start (and again after a restart).
    void startUp(plat::Engine& engine) {
        const auto& slots = *GameTables::current().characterPrefabInGame;
        // The path lists are indexed by the numeric value of CharacterState, with slot 0 as the
        // fallback. at() throws if a table is too short for an id used here.
        playerFallback = slots.playerPaths.at(0);
        enemyFallback = slots.enemyPaths.at(0);
        hulkPath = slots.playerPaths.at(static_cast<size_t>(CharacterState::HulkForm1));
        creepPath = slots.enemyPaths.at(static_cast<size_t>(CharacterState::DeadpoolCreep3));
        hulkEnemyPath = slots.enemyPaths.at(static_cast<size_t>(CharacterState::HulkForm1));
        // The builders are empty because the tests compare template addresses and never look
        // inside the objects.
        for (const std::string* p : {&playerFallback, &enemyFallback, &hulkPath, &creepPath})
            plat::Resources::add(*p, plat::Template(*p, [](plat::GameObject&) {}));
        // The enemy slot of this hero must have a path with nothing registered, so that asking for
        // it has to fall back. The comparison keeps the fallback's own template registered when
        // both slots share one path.
        if (!hulkEnemyPath.empty() && hulkEnemyPath != enemyFallback) plat::Resources::remove(hulkEnemyPath);
        Information::registerTemplates();
        // An empty scene is enough for the test that checks that the lookup survives a scene load.
        engine.scenes().registerScene("Home", [] {});
    }
    // One test sets a 2400x1080 screen; going back to 16:9 keeps that size from reaching later
    // tests.
    void TearDown() override { plat::Application::setScreenSize(1920, 1080); }

    // Returns the first row with this id, as a reference into the live table, so it must not be
    // kept across a restart. An id without a row throws, which fails the test at once instead of
    // comparing against a wrong record.
    static const IndexInformation& record(CharacterState id) {
        for (const IndexInformation& r : GameTables::current().charactor->indexInformation)
            if (r.id == id) return r;
        throw std::logic_error("no record");
    }

    std::string playerFallback, enemyFallback, hulkPath, creepPath, hulkEnemyPath;
    // Declared after the path strings because startUp assigns them: members are constructed in
    // declaration order, so the strings exist before the process can run the callback.
    plat::testing::TestProcess process{[this](plat::Engine& e) { startUp(e); }};
};

TEST_F(InformationDictionaryTest, HeroRecordsAreFreshCopiesWithTheIronManFallback) {
    InformationDictionary* lookup = InformationDictionary::Instance();
    ASSERT_NE(lookup, nullptr);

    const IndexInformation& hulk = record(CharacterState::HulkForm1);
    IndexInformation copy = lookup->GetCharacterInformation(CharacterState::HulkForm1);
    EXPECT_EQ(copy.id, CharacterState::HulkForm1);
    EXPECT_EQ(copy.name, hulk.name);
    EXPECT_FLOAT_EQ(copy.maxHp, hulk.maxHp);
    EXPECT_FLOAT_EQ(copy.maxMp, hulk.maxMp);
    EXPECT_FLOAT_EQ(copy.criticalPercent, hulk.criticalPercent);
    EXPECT_FLOAT_EQ(copy.atk, hulk.atk);
    // Only the stats travel: the rest keeps its defaults.
    EXPECT_TRUE(copy.spAvatar.empty());
    EXPECT_EQ(copy.unlockType, UnlockType::None);
    EXPECT_FLOAT_EQ(copy.valueUnlock, 0.f);
    EXPECT_FALSE(copy.isTrialAds);
    // Writing to the result must not reach the table. The check relies on the table's own maxHp
    // for this hero being something other than 1.
    copy.maxHp = 1;
    EXPECT_NE(float(record(CharacterState::HulkForm1).maxHp), 1.f) << "the copy is the caller's";

    const IndexInformation& iron = record(CharacterState::IronManForm1);
    // Two kinds of miss: a named creep that has no hero record, and a number that matches no
    // record. Both must give the Iron Man record, including its id, so a caller can tell from the
    // id that the fallback answered.
    for (CharacterState missing : {CharacterState::DeadpoolCreep1, static_cast<CharacterState>(999)}) {
        IndexInformation fallback = lookup->GetCharacterInformation(missing);
        EXPECT_EQ(fallback.id, CharacterState::IronManForm1);
        EXPECT_EQ(fallback.name, iron.name);
        EXPECT_FLOAT_EQ(fallback.atk, iron.atk);
        EXPECT_FLOAT_EQ(fallback.maxHp, iron.maxHp);
    }
}

TEST_F(InformationDictionaryTest, AvatarsComeFromHeroesAndTheCreepList) {
    InformationDictionary* lookup = InformationDictionary::Instance();
    ASSERT_NE(lookup, nullptr);
    const auto& creeps = GameTables::current().avatarCreeps->avatarCreeps;
    // Creep avatars sit in a separate list that is not indexed by the raw id: 205 is expected at
    // entry 5, which is the id minus 200.
    EXPECT_EQ(lookup->GetAvatarWithId(static_cast<CharacterState>(205)), creeps.at(5));
    EXPECT_EQ(lookup->GetAvatarWithId(CharacterState::CamBoss13_Boss2), creeps.at(233));
    EXPECT_EQ(lookup->GetAvatarWithId(CharacterState::HulkForm1), record(CharacterState::HulkForm1).spAvatar.at(0));
    // None has a record with an avatar of its own, so it is a hit and not a case for the fallback.
    EXPECT_EQ(lookup->GetAvatarWithId(CharacterState::None), record(CharacterState::None).spAvatar.at(0));
    // 100 is found neither among the heroes nor among the creeps, so the first Iron Man avatar
    // answers.
    EXPECT_EQ(lookup->GetAvatarWithId(static_cast<CharacterState>(100)),
              record(CharacterState::IronManForm1).spAvatar.at(0));
}

TEST_F(InformationDictionaryTest, TemplatesFallBackToSlotZero) {
    InformationDictionary* lookup = InformationDictionary::Instance();
    ASSERT_NE(lookup, nullptr);
    // load() gives the address of the registered template, so equal pointers below mean that the
    // very same template was chosen.
    const plat::Template* playerZero = plat::Resources::load(playerFallback);
    const plat::Template* enemyZero = plat::Resources::load(enemyFallback);
    EXPECT_EQ(lookup->GetPlayerWithId(CharacterState::HulkForm1), plat::Resources::load(hulkPath));
    EXPECT_EQ(lookup->GetPlayerWithId(CharacterState::ThorForm1), playerZero) << "a slot with nothing registered";
    EXPECT_EQ(lookup->GetPlayerWithId(CharacterState::DeadpoolCreep3), playerZero) << "beyond the player list";
    EXPECT_EQ(lookup->GetEnemyWithId(CharacterState::DeadpoolCreep3), plat::Resources::load(creepPath));
    // The slot exists in the enemy list, but startUp removed its template, so slot 0 answers just
    // as it does for an id past the end of the list.
    EXPECT_EQ(lookup->GetEnemyWithId(CharacterState::HulkForm1), enemyZero);
    EXPECT_EQ(lookup->GetEnemyWithId(static_cast<CharacterState>(5000)), enemyZero);
}

TEST_F(InformationDictionaryTest, RatiosAndAiProfilesAreFoundOrTheirFallback) {
    InformationDictionary* lookup = InformationDictionary::Instance();
    ASSERT_NE(lookup, nullptr);
    // Walking the name table makes a newly named ratio state fail here, with its name, until it
    // has a row of its own.
    for (const auto& [state, name] : kCharacterRatioStateNames.entries())
        EXPECT_EQ(lookup->GetCharacterRatio(state).id, state) << name;
    const auto& table = GameTables::current().aiInformations->aiInformations;
    for (int level = 0; level <= 4; ++level) {
        const auto typeAi = static_cast<DataUtils::TYPE_AI>(level);
        const AI* ai = lookup->GetAi(typeAi);
        auto it = std::find_if(table.begin(), table.end(),
                               [&](const AIInformation& i) { return i.difficultLevel == typeAi; });
        // Stops the test before the iterator is dereferenced when the table has no row for this
        // level.
        ASSERT_NE(it, table.end());
        EXPECT_EQ(ai, &it->aI) << "the lookup holds the table's own record";
    }
    // The two misses differ: an unknown ratio state gives a usable record whose checked values are
    // zero, while an unknown AI level gives null, which callers of GetAi have to test for.
    const RatioInformation& none = lookup->GetCharacterRatio(static_cast<CharacterRatioState>(4));
    EXPECT_FLOAT_EQ(none.skill1Damage, 0.f);
    EXPECT_FLOAT_EQ(none.normalAttack1, 0.f);
    EXPECT_EQ(lookup->GetAi(static_cast<DataUtils::TYPE_AI>(5)), nullptr);
}

TEST_F(InformationDictionaryTest, ScaleRatioFollowsTheScreenShape) {
    // The scale is 16:9 divided by the screen's own shape, capped at 1. For 2400x1080 that is
    // 1.7778 / 2.2222 = 0.8, while 1440x1080 would give 1.3333 and stays at 1. A zero width or
    // height also gives 1, so no division by zero gets through.
    struct Case {
        int width, height;
        float expected;
    } cases[] = {
        {1920, 1080, 1.f},  {3840, 2160, 1.f}, {2340, 1080, 1920.f / 2340.f},
        {2400, 1080, 0.8f}, {1440, 1080, 1.f},  // narrower than 16:9
        {1080, 1920, 1.f},  {0, 1080, 1.f},    {1920, 0, 1.f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(InformationDictionary::scaleRatioFor(c.width, c.height), c.expected, 1e-5f)
            << c.width << "x" << c.height;
    EXPECT_NEAR(InformationDictionary::scaleRatioFor(2340, 1080), 0.8205f, 1e-4f);

    // The size has to be in place before the lookup exists, so that the scale matches it whenever
    // it is worked out.
    plat::Application::setScreenSize(2400, 1080);
    InformationDictionary* lookup = InformationDictionary::Instance();
    ASSERT_NE(lookup, nullptr);
    const plat::Vector3 scale = lookup->GetScaleRatio();
    EXPECT_FLOAT_EQ(scale.x, 0.8f);
    EXPECT_FLOAT_EQ(scale.y, 0.8f);
    EXPECT_FLOAT_EQ(scale.z, 1.f);
}

TEST_F(InformationDictionaryTest, OneLookupPerProcessThatSurvivesSceneLoads) {
    int loads = 0;
    // Connected before the first Instance() call, because the load being counted happens during
    // that call.
    InformationDictionary::onTablesLoaded->connect([&] { ++loads; });
    InformationDictionary* first = InformationDictionary::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(InformationDictionary::Instance(), first);

    // A scene that brings its own lookup: the newcomer destroys its object.
    plat::GameObject* duplicate = plat::instantiate(*plat::Resources::load(InformationDictionary::kTemplatePath));
    // The reference turns false once its object is destroyed, which a raw pointer could not show.
    plat::Ref<plat::GameObject> duplicateRef(duplicate);
    // The duplicate is gone after one frame, and the unchanged load count below shows that it did
    // not load the tables a second time.
    process.driver().step();
    EXPECT_FALSE(duplicateRef);
    EXPECT_EQ(InformationDictionary::Instance(), first);
    EXPECT_EQ(loads, 1);

    plat::Ref<InformationDictionary> kept(first);
    process.engine().scenes().load("Home");
    process.driver().step();
    EXPECT_TRUE(kept);
    EXPECT_EQ(InformationDictionary::Instance(), first);
}

TEST_F(InformationDictionaryTest, ASecondLoadChangesNothing) {
    InformationDictionary* lookup = InformationDictionary::Instance();
    ASSERT_NE(lookup, nullptr);
    const float ironAtk = lookup->GetCharacterInformation(CharacterState::IronManForm1).atk;

    auto other = std::make_shared<Charactor>();
    IndexInformation changed;
    changed.id = CharacterState::IronManForm1;
    // The offset makes the two tables distinguishable: had the second load taken effect, the
    // attack value would be 100 higher.
    changed.atk = ironAtk + 100;
    changed.spAvatar = {"other"};
    other->indexInformation.push_back(changed);
    lookup->charactor = other;
    // With an empty creep list in use, id 205 could no longer find entry 5.
    lookup->avatarCreeps = std::make_shared<AvatarCreeps>();
    lookup->LoadData();

    EXPECT_FLOAT_EQ(lookup->GetCharacterInformation(CharacterState::IronManForm1).atk, ironAtk);
    EXPECT_EQ(lookup->GetAvatarWithId(CharacterState::IronManForm1),
              record(CharacterState::IronManForm1).spAvatar.at(0));
    EXPECT_EQ(lookup->GetAvatarWithId(static_cast<CharacterState>(205)),
              GameTables::current().avatarCreeps->avatarCreeps.at(5));
}

TEST_F(InformationDictionaryTest, WithoutItsTemplateThereIsNoLookup) {
    // Has to come before the first Instance() call, since a lookup that already exists would
    // simply be returned.
    plat::Resources::remove(InformationDictionary::kTemplatePath);
    // Collects the log from here on, so it must be alive when Instance() fails and reports the
    // path it could not load.
    plat::Log::Capture capture;
    EXPECT_EQ(InformationDictionary::Instance(), nullptr);
    EXPECT_TRUE(capture.contains("InformationDictionary/InformationDictionary"));
}

TEST_F(InformationDictionaryTest, ALookupPlacedInASceneRegistersItself) {
    plat::GameObject* holder = plat::GameObject::create("Tables");
    // The holder stays inactive while the component is added and given its table. Activating it is
    // what makes the lookup load and register, so a table assigned after that would come too late.
    holder->setActive(false);
    auto& lookup = holder->addComponent<InformationDictionary>();
    lookup.charactor = GameTables::current().charactor;
    holder->setActive(true);
    EXPECT_EQ(InformationDictionary::Instance(), &lookup);
    EXPECT_EQ(lookup.GetCharacterInformation(CharacterState::HulkForm1).id, CharacterState::HulkForm1);
    // Tables it was not given leave their lookups empty: the fallbacks answer.
    EXPECT_EQ(lookup.GetPlayerWithId(CharacterState::HulkForm1), nullptr);
    EXPECT_EQ(lookup.GetAi(DataUtils::TYPE_AI::EASY), nullptr);
}

TEST_F(InformationDictionaryTest, ARestartDropsTheLookupAndTheTables) {
    InformationDictionary* before = InformationDictionary::Instance();
    ASSERT_NE(before, nullptr);
    // This reference belongs to the tables of the first process; after the restart they have to be
    // fetched again through current().
    auto& records = GameTables::current().charactor->indexInformation;
    const UnlockType authored = records.at(2).unlockType;
    records.at(2).unlockType = UnlockType::None;  // as an unlock does at run time

    process.restart();
    EXPECT_EQ(GameTables::current().charactor->indexInformation.at(2).unlockType, authored);
    InformationDictionary* after = InformationDictionary::Instance();
    ASSERT_NE(after, nullptr);
    // Compares the table handles themselves, which shows that the new lookup was built on the new
    // process's tables and not on the ones changed above.
    EXPECT_EQ(after->charactor, GameTables::current().charactor);
}

}  // namespace
