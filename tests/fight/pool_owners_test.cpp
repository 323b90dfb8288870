/*
 * Checks the effect pools from the catalogue file to the single pooled copy. A table lists the
 * owner classes with the path and copy counts expected of each; the fixture registers the
 * catalogue's templates, and the first Instance() call on a class then builds the owner, its pools
 * and their inactive copies. The owner tests walk back from those copies to the catalogue entries
 * they came from. The later tests work on the catalogue itself: which entries it refuses, and when
 * templates get registered, which depends on whether the content folder was vouched for before the
 * first owner is made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "fight/EffectCatalogue.h"
#include "fight/EffectInfo.h"
#include "fight/EffectSelfHide.h"
#include "fight/ObjectPoolerManager.h"
#include "fight/poolers/PoolOwnerList.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/testing/ProcessRestart.h"

namespace {

using namespace Base::Pooler;
using namespace Base::Pooler_Creep;
using Other::PoolerManager::ObjectPoolerManager;

// One row per owner class with the type erased, so that a plain loop can go over classes that
// share only a base.
struct OwnerCase {
    const char* name;
    // Written by hand in the table and compared with the class's own resourcePath, so a change on
    // one side alone fails the test.
    const char* path;
    BasePoolerManager* (*instance)();
    const char* resourcePath;  // the class's own
    std::vector<int> copies;   // the owner's pools in making order: copies of each
};

// Runs while kOwners is initialised, before any TestProcess exists. It may therefore read only the
// static rows of T and must not call Instance() itself.
template <class T>
OwnerCase owner(const char* path) {
    std::vector<int> copies;
    for (const auto& row : T::pools()) copies.push_back(row.copies);
    // A lambda without captures converts to the plain function pointer the row holds. It puts off
    // making the owner until a test calls it.
    return {T::kClassName, path, []() -> BasePoolerManager* { return T::Instance(); }, T::kResourcePath, copies};
}

// The order carries meaning: the eviction test makes the first eleven rows and then asks for row 0
// again, so those eleven must stay different owners. A new owner class needs a row here, or the
// class count in the first test no longer matches.
const std::vector<OwnerCase> kOwners = {
    owner<BlackPantherPooler>("ObjectPooler/BlackPantherPooler"),
    owner<BlackWidowPooler>("ObjectPooler/BlackWidowPooler"),
    owner<CaptainAmericaPooler>("ObjectPooler/CaptainAmericaPooler"),
    owner<CaptainMarvelPooler>("ObjectPooler/CaptainMarvelPooler"),
    owner<DeadPoolPooler>("ObjectPooler/DeadPoolPooler"),
    owner<DoctorStrangePooler>("ObjectPooler/DoctorStrangePooler"),
    owner<HawkEyePooler>("ObjectPooler/HawkEyePooler"),
    owner<HulkPooler>("ObjectPooler/HulkPooler"),
    owner<IronManPooler>("ObjectPooler/IronManPooler"),
    owner<LokiPooler>("ObjectPooler/LokiPooler"),
    owner<SpiderManPooler>("ObjectPooler/SpiderManPooler"),
    owner<ThanosPooler>("ObjectPooler/ThanosPooler"),
    owner<ThorPooler>("ObjectPooler/ThorPooler"),
    owner<WolverinePooler>("ObjectPooler/WolverinePooler"),
    owner<BlackPantherCreepPooler>("ObjectPooler/CreepPooler/BlackPantherCreepPooler"),
    owner<CaptainAmericaCreepPooler>("ObjectPooler/CreepPooler/CaptainAmericaCreepPooler"),
    owner<DeadPoolCreepPooler>("ObjectPooler/CreepPooler/DeadPoolCreepPooler"),
    owner<DoctorStrangeCreepPooler>("ObjectPooler/CreepPooler/DoctorStrangeCreepPooler"),
    owner<HawkEyeCreepPooler>("ObjectPooler/CreepPooler/HawkEyeCreepPooler"),
    owner<HulkCreepPooler>("ObjectPooler/CreepPooler/HulkCreepPooler"),
    owner<IronManCreepPooler>("ObjectPooler/CreepPooler/IronManCreepPooler"),
    owner<JotunCreepPooler>("ObjectPooler/CreepPooler/JotunCreepPooler"),
    owner<LokiCreepPooler>("ObjectPooler/CreepPooler/LokiCreepPooler"),
    owner<SpiderManCreepPooler>("ObjectPooler/CreepPooler/SpiderManCreepPooler"),
    owner<WolverineCreepPooler>("ObjectPooler/CreepPooler/WolverineCreepPooler"),
    owner<ThanosElitePooler>("ObjectPooler/CreepPooler/ThanosElitePooler"),
    owner<Cam12Boss1Pooler>("ObjectPooler/CreepPooler/Cam12Boss1Pooler"),
    owner<Cam12Boss2Pooler>("ObjectPooler/CreepPooler/Cam12Boss2Pooler"),
    owner<Cam13Boss1Pooler>("ObjectPooler/CreepPooler/Cam13Boss1Pooler"),
    owner<Cam13Boss2Pooler>("ObjectPooler/CreepPooler/Cam13Boss2Pooler"),
    owner<::Android16PoolerManager>("ObjectPooler/Android16PoolerManager"),
};

class PoolOwnersTest : public ::testing::Test {
protected:
    // Templates have to be registered before any Instance() call, because the owners make their
    // copies from them.
    void SetUp() override {
        catalogue = EffectCatalogue::load(plat::Application::contentPath() + "/effects.json");
        catalogue.registerTemplates();
    }
    // GoogleTest builds a new fixture object for each test, so each gets its own process state and
    // owners made in one test do not carry over. It is declared before the catalogue and so
    // outlives it.
    plat::testing::TestProcess process;
    EffectCatalogue catalogue;
};

TEST_F(PoolOwnersTest, EveryOwnerLoadsAllItsPoolsFromTheCatalogue) {
    int classes = 0;
    // The lambda takes its class as a template argument and no value, so the owners are counted
    // without making one.
    forEachPoolOwner([&]<class T>() { ++classes; });
    EXPECT_EQ(classes, static_cast<int>(kOwners.size())) << "every owner class is in the table below";

    for (const OwnerCase& c : kOwners) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.resourcePath, c.path);
        ASSERT_TRUE(plat::Resources::has(c.path));
        // The capture opens before the owner is made, so that errors logged while its pools load
        // are counted, and a new one for each row keeps them apart.
        plat::Log::Capture log;
        BasePoolerManager* made = c.instance();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
        EXPECT_EQ(c.instance(), made) << "made once";
        EXPECT_EQ(made->gameObject().sceneHandle(), plat::World::kPersistentScene);
        // Has to stop the test on a mismatch: the loop below uses the same index for the pools and
        // for c.copies.
        ASSERT_EQ(made->objectPoolers().size(), c.copies.size());
        std::set<std::string> used;
        for (size_t i = 0; i < made->objectPoolers().size(); ++i) {
            const ObjectPooler* pool = made->objectPoolers()[i].get();
            ASSERT_NE(pool, nullptr);
            EXPECT_EQ(static_cast<int>(pool->pooledObjects().size()), c.copies[i]) << pool->gameObject().name();
            EXPECT_EQ(&pool->gameObject().parent()->transform(), &made->transform());
            for (const auto& copyRef : pool->pooledObjects()) {
                const plat::GameObject* copy = copyRef.get();
                ASSERT_NE(copy, nullptr);
                // Copies wait inactive in the pool until one is taken.
                EXPECT_FALSE(copy->activeSelf());
                const auto* info = copy->getComponent<EffectInfo>();
                ASSERT_NE(info, nullptr);
                EXPECT_EQ(info->entry.owner, c.name);
                // First direction of the check: every copy must trace back to a catalogue entry of
                // this owner, and its hide delay must be the one the catalogue gives.
                const EffectEntry* entry = catalogue.find(c.name, info->entry.stem);
                ASSERT_NE(entry, nullptr) << info->entry.stem;
                const auto* hide = copy->getComponent<EffectSelfHide>();
                ASSERT_NE(hide, nullptr);
                EXPECT_FLOAT_EQ(hide->delay(), entry->hideAfter);
                // Gathers the stems that were really copied, for the opposite check after the
                // pools: a catalogue entry that no pool copies fails there.
                used.insert(info->entry.stem);
            }
        }
        // Every entry the catalogue has for the owner is copied by one of its pools.
        for (const EffectEntry& entry : catalogue.entries())
            if (entry.owner == c.name) {
                EXPECT_TRUE(used.count(entry.stem)) << entry.stem << " is never copied";
            }
    }
}

TEST_F(PoolOwnersTest, PoolFieldsNameThePoolsInMakingOrder) {
    forEachPoolOwner([&]<class T>() {
        T* made = T::Instance();
        ASSERT_NE(made, nullptr) << T::kClassName;
        const auto rows = T::pools();
        // Inside the lambda a failed ASSERT returns from this class's call only; the remaining
        // owners are still checked.
        ASSERT_EQ(rows.size(), made->objectPoolers().size()) << T::kClassName;
        for (size_t i = 0; i < rows.size(); ++i) {
            // Each row holds a pointer to a member, so row i names the field that must refer to
            // pool i. Swapping two rows without their fields, or the reverse, shows up here.
            const PoolerRef& field = made->*rows[i].pool;
            EXPECT_EQ(field.get(), made->objectPoolers()[i].get()) << T::kClassName << " " << rows[i].stem;
            // The pool object is named after the row's prefabStem; stem serves only the failure
            // message above.
            EXPECT_EQ(field.get()->gameObject().name(), rows[i].prefabStem);
        }
    });
}

// The field's name and the template differ here: skill3T2F3Pooler hands out copies of skill2T2F3,
// and the catalogue has no skill3T2F3 entry. Making the names agree in one place only would leave
// the pool without its template.
TEST_F(PoolOwnersTest, CaptainAmericaSecondThirdFormObjectComesFromItsOwnTemplateField) {
    CaptainAmericaPooler* cap = CaptainAmericaPooler::Instance();
    plat::GameObject* copy = cap->skill3T2F3Pooler.GetPooledObject().get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getComponent<EffectInfo>()->entry.stem, "skill2T2F3");
    EXPECT_EQ(catalogue.find("CaptainAmericaPooler", "skill3T2F3"), nullptr);
}

TEST_F(PoolOwnersTest, Android16IsMadeInItsOwnOrder) {
    auto* a16 = ::Android16PoolerManager::Instance();
    std::vector<std::string> made;
    for (const auto& pool : a16->objectPoolers()) made.push_back(pool->gameObject().name());
    // The order is spelled out because pools are matched by position elsewhere: effectPunchPooler
    // has to be the fourth, index 3.
    EXPECT_EQ(made, (std::vector<std::string>{"skill3Player", "skill3Enemy", "effectSkill3", "effectPunch"}));
    EXPECT_EQ(a16->effectPunchPooler.get(), a16->objectPoolers()[3].get());
}

TEST_F(PoolOwnersTest, SidePairsCarryTheirSideAndCreepFamiliesShareOneOwner) {
    ThorPooler* thor = ThorPooler::Instance();
    // The two pools of a pair give copies that differ in their side, while a pool without a pair,
    // such as tuLucSkill3F2, carries None.
    const auto player = thor->skill1F1PlayerPooler.GetPooledObject();
    const auto enemy = thor->skill1F1EnemyPooler.GetPooledObject();
    EXPECT_EQ(player->getComponent<EffectInfo>()->entry.side, EffectSide::Player);
    EXPECT_EQ(enemy->getComponent<EffectInfo>()->entry.side, EffectSide::Enemy);
    EXPECT_EQ(player->getComponent<EffectInfo>()->entry.mover, EffectMover::Bullet);
    EXPECT_TRUE(player->compareTag("Bullet"));
    EXPECT_EQ(thor->tuLucSkill3F2Pooler.GetPooledObject()->getComponent<EffectInfo>()->entry.side, EffectSide::None);

    // A creep and an elite of one family reach one owner; the creeps' bullet is the manager's.
    EXPECT_EQ(JotunCreepPooler::Instance(), JotunCreepPooler::Instance());
    const auto creepBullet = ObjectPoolerManager::Instance()->skill1CreepPooler.GetPooledObject();
    EXPECT_EQ(creepBullet->getComponent<EffectInfo>()->entry.side, EffectSide::Enemy);
    EXPECT_EQ(creepBullet->getComponent<EffectInfo>()->entry.sound, "KiBlast");
}

TEST_F(PoolOwnersTest, ElevenFamiliesInOneRunRebuildAnEvictedOwner) {
    // One owner more than the manager keeps: eleven are made and ten stay registered, so one has
    // been dropped.
    for (size_t i = 0; i < 11; ++i) kOwners[i].instance();
    process.driver().step();
    EXPECT_EQ(ObjectPoolerManager::Instance()->registeredPoolers().size(), 10u);
    // Asking for row 0, the first one made, must give a live owner with its full set of pools, not
    // a reference to a destroyed one.
    plat::Ref<BasePoolerManager> rebuilt = kOwners[0].instance();
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->objectPoolers().size(), kOwners[0].copies.size());
}

// The catalogue file's own rules.
nlohmann::json validCatalogue() {
    // Each call parses the file anew, so a test can edit its result freely. It reads from the
    // current content path, so a test that redirects the path has to call this first.
    std::ifstream in(plat::Application::contentPath() + "/effects.json");
    return nlohmann::json::parse(in);
}

TEST(EffectCatalogueTest, BrokenEntriesNameTheFileTheEntryAndTheMember) {
    struct Case {
        const char* what;
        const char* owner;
        const char* stem;
        nlohmann::json entry;
        const char* message;
    };
    // Every entry is one fault placed in an otherwise valid catalogue, so the message can come
    // from that fault alone. The two speed cases cover both sides of one rule: a bullet without a
    // speed is refused, and so is a ball with one.
    const Case cases[] = {
        {"unknown side",
         "ThorPooler",
         "skill1F1Player",
         {{"side", "Left"}, {"tag", "Bullet"}, {"mover", "bullet"}, {"speed", 18}, {"hideAfter", 2}},
         "ThorPooler/skill1F1Player: member \"side\": must be one of"},
        {"missing delay",
         "ThorPooler",
         "effectSkill2F1",
         {{"side", "none"}, {"tag", "none"}, {"mover", "none"}},
         "ThorPooler/effectSkill2F1: member \"hideAfter\": is missing"},
        {"zero delay",
         "HulkPooler",
         "effectSkill2F1",
         {{"side", "none"}, {"tag", "none"}, {"mover", "none"}, {"hideAfter", 0}},
         "HulkPooler/effectSkill2F1: member \"hideAfter\": must be a number above 0"},
        {"bullet without speed",
         "ObjectPoolerManager",
         "skill1Creep",
         {{"side", "Enemy"}, {"tag", "Bullet"}, {"mover", "bullet"}, {"hideAfter", 2}},
         "ObjectPoolerManager/skill1Creep: member \"speed\": is missing"},
        {"speed on a ball",
         "ThorPooler",
         "skill3F1",
         {{"side", "none"}, {"tag", "Ball"}, {"mover", "ball"}, {"speed", 3}, {"hideAfter", 2}},
         "member \"speed\": belongs to a \"bullet\" mover only"},
        {"misspelt member",
         "ThorPooler",
         "skill3F1",
         {{"side", "none"}, {"tag", "none"}, {"mover", "none"}, {"hideAfter", 2}, {"sond", "KiBlast"}},
         "ThorPooler/skill3F1: member \"sond\": is not a member of this table"},
        {"empty sound",
         "ThorPooler",
         "skill3F1",
         {{"side", "none"}, {"tag", "none"}, {"mover", "none"}, {"hideAfter", 2}, {"sound", ""}},
         "member \"sound\": must be a sound name or null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json doc = validCatalogue();
        // Replaces the entry, or adds it if the owner has none of that name; the rest of the
        // document stays valid.
        doc[c.owner][c.stem] = c.entry;
        try {
            EffectCatalogue::parse(doc, "effects.json");
            // Reached only if parse() returns, which means the broken entry was let through.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // The name passed to parse() only labels its messages, as the document is already in
            // memory; each message must carry it next to the entry's own text.
            EXPECT_NE(std::string(e.what()).find("effects.json: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(EffectCatalogueTest, MissingOrUnknownTemplatesFailAtRegistration) {
    plat::testing::TestProcess process;
    nlohmann::json missing = validCatalogue();
    missing["LokiCreepPooler"].erase("skill3Elite");
    EXPECT_THROW(
        {
            try {
                // EXPECT_THROW looks at the exception's type alone, so the text is compared in
                // this inner block and the exception is then thrown on for the outer check.
                EffectCatalogue::parse(missing, "effects.json").registerTemplates();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "effects.json: LokiCreepPooler/skill3Elite: entry is missing");
                throw;
            }
        },
        std::runtime_error);

    nlohmann::json unknown = validCatalogue();
    // A copy of a valid entry under a name no pool uses: its members are all in order, so only the
    // unknown name can be refused.
    unknown["ThorPooler"]["skill9F1"] = unknown["ThorPooler"]["skill3F1"];
    EXPECT_THROW(EffectCatalogue::parse(unknown, "effects.json").registerTemplates(), std::runtime_error);
    EXPECT_THROW(EffectCatalogue::load("/nonexistent/effects.json"), std::runtime_error);
}

// Once the content check vouched for the folder, each pool owner's first copy registers its own
// effect templates, the ones it pools, and no other owner's.
TEST(EffectCatalogueTest, AVouchedCatalogueComesOwnerByOwner) {
    plat::testing::TestProcess process;
    // Vouches for the content folder set at this moment, so it has to come before the first copy
    // is made.
    EffectCatalogue::setContentChecked();
    EffectCatalogue::registerOnFirstUse();
    const std::string managerEffect =
        EffectCatalogue::effectPath(ObjectPoolerManager::kClassName, ObjectPoolerManager::pools()[0].prefabStem);
    const std::string thorEffect = EffectCatalogue::effectPath(ThorPooler::kClassName, "skill3F2");

    plat::Log::Capture log;
    ASSERT_NE(ObjectPoolerManager::Instance(), nullptr);
    EXPECT_TRUE(plat::Resources::has(managerEffect));
    // The vouched folder makes the difference: without it, the manager's first copy brings the
    // whole catalogue in, and Thor's template would be there already.
    EXPECT_FALSE(plat::Resources::has(thorEffect)) << "no Thor copy yet";
    ThorPooler* thor = ThorPooler::Instance();
    ASSERT_NE(thor, nullptr);
    EXPECT_TRUE(plat::Resources::has(thorEffect));
    EXPECT_TRUE(thor->skill3F2Pooler);
    // Every owner finds its own member of the file, whatever comes before it.
    forEachPoolOwner([]<class T>() {
        // Thor and the manager exist by now and the others are made here in turn, so each owner
        // has to find its own part of the file after different ones were read.
        ASSERT_NE(T::Instance(), nullptr) << T::kClassName;
        for (const auto& row : T::pools())
            EXPECT_TRUE(plat::Resources::has(EffectCatalogue::effectPath(T::kClassName, row.prefabStem)))
                << T::kClassName << "/" << row.prefabStem;
    });
    EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
}

// A member name written with an escape is not looked for in the text: the whole file is read.
TEST(EffectCatalogueTest, AVouchedCatalogueWithAnEscapedOwnerNameIsReadWhole) {
    plat::testing::TestProcess process;
    const std::string original = plat::Application::contentPath();
    const auto folder = std::filesystem::temp_directory_path() / "heroes_effects_escaped";
    std::filesystem::create_directories(folder);
    // Taken before the content path moves to the temporary folder, where no file exists yet.
    std::string text = validCatalogue().dump();
    const size_t at = text.find("\"ThorPooler\"");
    ASSERT_NE(at, std::string::npos);
    // The 12 characters are the ten of ThorPooler and its two quotes. The replacement writes the T
    // as a JSON escape: a parser reads the same name, but a search of the raw text for it finds
    // nothing.
    text.replace(at, 12, "\"\\u0054horPooler\"");
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before anything reads it.
    std::ofstream(folder / "effects.json") << text;
    plat::Application::setContentPath(folder.string());
    // Comes after the path change so that the temporary folder is the one vouched for; in the
    // other order its catalogue would be read whole for that reason, and the escape would not be
    // tested.
    EffectCatalogue::setContentChecked();
    EffectCatalogue::registerOnFirstUse();

    ThorPooler* thor = ThorPooler::Instance();
    ASSERT_NE(thor, nullptr);
    EXPECT_TRUE(thor->skill3F2Pooler);
    EXPECT_TRUE(plat::Resources::has(EffectCatalogue::effectPath(ThorPooler::kClassName, "skill3F2")));
    // The path is shared by the whole program, so it is put back before the folder is deleted.
    plat::Application::setContentPath(original);
    std::filesystem::remove_all(folder);
}

// The first copy of a pool owner checks the catalogue it registers unless the start-up content
// check vouched for that very content folder.
TEST(EffectCatalogueTest, RegisteringTheContentCatalogueChecksAFolderNotVouchedFor) {
    plat::testing::TestProcess process;
    const std::string original = plat::Application::contentPath();
    const auto folder = std::filesystem::temp_directory_path() / "heroes_effects_unvouched";
    std::filesystem::create_directories(folder);
    nlohmann::json missing = validCatalogue();
    // The missing entry belongs to Loki and breaks no rule of a single entry, so it is noticed
    // only when the catalogue is compared with what the pools need.
    missing["LokiCreepPooler"].erase("skill3Elite");
    std::ofstream(folder / "effects.json") << missing.dump();

    EffectCatalogue::setContentChecked();  // the real content folder, not this one
    plat::Application::setContentPath(folder.string());
    // The earlier vouching must not carry over to the new path: registerAll() has to check this
    // folder and refuse it.
    EXPECT_THROW(EffectCatalogue::registerAll(), std::runtime_error);
    plat::Application::setContentPath(original);
    std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

// A start that reaches no pool reads no catalogue: the effect templates come with the first
// copy of the manager or of an owner, from the content folder's catalogue.
TEST(EffectCatalogueTest, RegisteredOnFirstUseTheEffectsComeWithTheFirstCopy) {
    plat::testing::TestProcess process;
    // Nothing has vouched for the folder here, so the first copy will have to check the catalogue
    // as a whole.
    EffectCatalogue::registerOnFirstUse();
    const std::string managerEffect =
        EffectCatalogue::effectPath(ObjectPoolerManager::kClassName, ObjectPoolerManager::pools()[0].prefabStem);
    const std::string thorEffect = EffectCatalogue::effectPath(ThorPooler::kClassName, "skill3F2");
    EXPECT_TRUE(plat::Resources::has(ObjectPoolerManager::kResourcePath));
    EXPECT_TRUE(plat::Resources::has(ThorPooler::kResourcePath));
    // The owners' own paths are known at once, but no effect template is, since no pool has been
    // asked for yet.
    EXPECT_FALSE(plat::Resources::has(managerEffect));

    plat::Log::Capture log;
    ASSERT_NE(ObjectPoolerManager::Instance(), nullptr);
    EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
    EXPECT_TRUE(plat::Resources::has(managerEffect));
    // Thor's template arrives with the manager's first copy, before any Thor owner exists, because
    // an unvouched catalogue is registered all together and not owner by owner.
    EXPECT_TRUE(plat::Resources::has(thorEffect));
    ThorPooler* thor = ThorPooler::Instance();
    ASSERT_NE(thor, nullptr);
    EXPECT_TRUE(thor->skill3F2Pooler);
    EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
}

}  // namespace
