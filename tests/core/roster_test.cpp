/*
 * Builds the hero roster from the game tables plus stored flags and checks who ends up owned, in
 * which order heroes are listed and how a random one is drawn. Tests write flags to the store
 * before startRoot, because the build is where taken packs, unlocks and progress are applied, or
 * call UnlockedCharacter on a live root to see its effects on pack flags and on-screen offers.
 * Restarts separate what was stored from what was only in memory. Ownership is read throughout as
 * an unlock type of None.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/Charactor.h"
#include "core/HeroPacks.h"
#include "core/Utils.h"
#include "game_state_fixture.h"
#include "menus/HomeMenu.h"
#include "recording_analytics.h"
#include "rewards/ShopManager.h"

namespace {

using Pack = LocalPriceInapp::KEY_INAPP;

class Roster : public gametest::GameState {
protected:
    // UnlockType::None means there is nothing left to unlock, so it marks an owned record. It is
    // unrelated to CharacterState::None, the id of the random record.
    static std::set<CharacterState> unlocked(const RootManager& r) {
        std::set<CharacterState> out;
        for (const IndexInformation* rec : r._listCharacter)
            if (rec->unlockType == UnlockType::None) out.insert(rec->id);
        return out;
    }
    static std::set<CharacterState> authoredOwned() {
        std::set<CharacterState> out;
        for (const IndexInformation& rec : GameTables::current().charactor->indexInformation)
            if (rec.unlockType == UnlockType::None) out.insert(rec.id);
        return out;
    }
    // Writes the flag straight to the store without going through a purchase. The forms are
    // granted only when the roster is built, so call this before startRoot or follow it with
    // InitDataCharacter.
    static void takePack(Pack p) { Utils::SetDataBool(RootManager::kPackTakenKey, true, LocalPriceInapp::child(p)); }
    static bool packTaken(Pack p) {
        return Utils::GetDataBool(RootManager::kPackTakenKey, false, LocalPriceInapp::child(p));
    }
    static bool packHidden(Pack p) {
        return Utils::GetDataBool(RootManager::kPackHiddenKey, false, LocalPriceInapp::child(p));
    }
    // Locks every form in this process but the given ones.
    static void ownOnly(RootManager& r, std::initializer_list<CharacterState> owned) {
        // The random record keeps its unlock type. Other forms that are not listed become
        // UnlockCoin even if they were owned before, so the list is the whole pool for a draw.
        // Only records in memory change; no stored key is written.
        for (IndexInformation* rec : r._listCharacter)
            if (rec->id != CharacterState::None)
                rec->unlockType = std::find(owned.begin(), owned.end(), rec->id) != owned.end()
                                      ? UnlockType::None
                                      : UnlockType::UnlockCoin;
    }
};

TEST_F(Roster, AFreshInstallOwnsExactlyWhatTheTableMarksOwned) {
    RootManager& r = startRoot();
    EXPECT_EQ(r._listCharacter.size(), GameTables::current().charactor->indexInformation.size());
    EXPECT_EQ(r._listCharacter.front()->id, CharacterState::None) << "the random record stays in the roster";
    EXPECT_EQ(unlocked(r), authoredOwned());
    // The roster holds the table's own records.
    EXPECT_EQ(r._listCharacter[1], &GameTables::current().charactor->indexInformation[1]);
}

TEST_F(Roster, ATakenHeroPackGrantsItsThreeFormsAfterARestart) {
    struct Case {
        Pack pack;
        CharacterState first;
    };
    // The packs whose numbers do not follow the hero order included.
    const Case cases[] = {
        {Pack::Steelman_pack, CharacterState::IronManForm1}, {Pack::Gigas_pack, CharacterState::HulkForm1},
        {Pack::Lori_pack, CharacterState::LokiForm1},        {Pack::Warwolf_pack, CharacterState::WolverineForm1},
        {Pack::Natos_pack, CharacterState::ThanosForm1},     {Pack::Natashie_pack, CharacterState::BlackWidowForm1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(LocalPriceInapp::name(c.pack));
        restartGame();
        // The store outlives a restart, so the flags of earlier cases would grant their packs here
        // too. Both the taken flags and the unlocks those grants stored for each form have to go.
        for (const Case& other : cases)
            Utils::DeleteKeyData(RootManager::kPackTakenKey, LocalPriceInapp::child(other.pack));
        for (const Case& other : cases)
            for (CharacterState f : HeroPacks::formsOf(other.pack))
                Utils::DeleteKeyData(RootManager::kUnlockedKey, characterStateChild(f));
        takePack(c.pack);
        // The flag must already be in the store when the new process builds its roster, as it
        // would be for a returning player.
        restartGame();
        RootManager& r = startRoot();
        std::set<CharacterState> expected = authoredOwned();
        // The three forms of a hero have consecutive enum values, so first + 0, + 1 and + 2 name
        // them. Reordering the enum would break this.
        for (int f = 0; f < 3; ++f) expected.insert(static_cast<CharacterState>(static_cast<int>(c.first) + f));
        EXPECT_EQ(unlocked(r), expected);
    }
}

TEST_F(Roster, EveryBuildUnlocksTheFormsOfTakenPacksAgainAndLogsEachOnce) {
    takePack(Pack::Natos_pack);
    // The sink has to be registered before the root starts, because the build itself logs the
    // unlocks.
    auto analytics = gametest::recordAnalytics();
    RootManager& r = startRoot();
    EXPECT_EQ(analytics->count("THANOSFORM1_UNLOCKED"), 1);
    // A second build in the same process applies the stored pack again, so the count rises to 2
    // rather than staying at 1. Each build logs a form once.
    r.InitDataCharacter();
    EXPECT_EQ(analytics->count("THANOSFORM1_UNLOCKED"), 2);
    EXPECT_EQ(analytics->count("THANOSFORM3_UNLOCKED"), 2);
    EXPECT_TRUE(packHidden(Pack::Natos_pack));
}

TEST_F(Roster, StoredUnlocksAndProgressComeBackAtTheBuild) {
    // The child key is the form's name in lower case. The same count key serves ads and spins:
    // which field receives the number depends on how the form is unlocked, so 2 lands in
    // numberWatchedAds for one and 17 in numberUsedSpin for the other.
    Utils::SetDataBool(RootManager::kUnlockedKey, true, "hulkform2");
    Utils::SetDataInt(RootManager::kUnlockCountKey, 2, "hulkform1");   // ads watched
    Utils::SetDataInt(RootManager::kUnlockCountKey, 17, "thorform3");  // spins used
    RootManager& r = startRoot();
    EXPECT_EQ(r.GetIndexInformation(CharacterState::HulkForm2)->unlockType, UnlockType::None);
    EXPECT_FLOAT_EQ(r.GetIndexInformation(CharacterState::HulkForm1)->numberWatchedAds, 2.f);
    EXPECT_FLOAT_EQ(r.GetIndexInformation(CharacterState::ThorForm3)->numberUsedSpin, 17.f);
    EXPECT_FALSE(r.GetIndexInformation(CharacterState::HulkForm1)->isUsedTrial);
}

TEST_F(Roster, UnlockingOneFormWithdrawsItsHerosPackOfferWithoutGrantingIt) {
    RootManager& r = startRoot();
    HomeMenu& home = plat::GameObject::createUI("HomeMenu")->addComponent<HomeMenu>();
    plat::GameObject* spooder = plat::GameObject::createUI("offer_spooder");
    plat::GameObject* chieftain = plat::GameObject::createUI("offer_chieftain");
    // Two heroes' offers are on the home menu but only one has a shop cell, so the checks can tell
    // a targeted withdrawal from one that hides everything.
    home.packOffers = {{Pack::Spooder_pack, spooder, {}}, {Pack::Chieftain_pack, chieftain, {}}};
    r.mHomeMenu = &home;
    auto& shop = plat::GameObject::createUI("Shop")->addComponent<ShopManager>();
    plat::GameObject* shopSpooder = plat::GameObject::createUI("cell_spooder");
    shop.packCells = {{Pack::Spooder_pack, shopSpooder}};

    r.UnlockedCharacter(CharacterState::SpidermanForm3);
    // Hidden and taken are separate flags. Buying one form makes the three-form pack a poor offer,
    // so it is hidden, but marking it taken would hand out the other two forms at the next build.
    EXPECT_TRUE(packHidden(Pack::Spooder_pack));
    EXPECT_FALSE(packTaken(Pack::Spooder_pack));
    EXPECT_FALSE(spooder->activeSelf());
    EXPECT_FALSE(shopSpooder->activeSelf());
    EXPECT_TRUE(chieftain->activeSelf());

    r.UnlockedCharacter(CharacterState::CapAmericaForm1);
    EXPECT_TRUE(packHidden(Pack::Chieftain_pack));
    EXPECT_FALSE(chieftain->activeSelf());
    // The restart proves that the hidden flag grants nothing: only the form that was unlocked
    // comes back owned.
    restartGame();
    RootManager& again = startRoot();
    EXPECT_EQ(again.GetIndexInformation(CharacterState::CapAmericaForm1)->unlockType, UnlockType::None);
    EXPECT_NE(again.GetIndexInformation(CharacterState::CapAmericaForm2)->unlockType, UnlockType::None);
    EXPECT_NE(again.GetIndexInformation(CharacterState::CapAmericaForm3)->unlockType, UnlockType::None);
}

TEST_F(Roster, UnlockingNoneOrAnUnknownFormDoesNothing) {
    auto analytics = gametest::recordAnalytics();
    RootManager& r = startRoot();
    r.UnlockedCharacter(CharacterState::None);
    // This id is a valid enum value with no record in the roster, so the lookup finds nothing to
    // unlock.
    r.UnlockedCharacter(CharacterState::DeadpoolCreep1);
    EXPECT_TRUE(analytics->events.empty());
    // The presence of the key is tested rather than its value, since a stored false would also be
    // a trace of the call.
    EXPECT_FALSE(Utils::isHashkeyData(RootManager::kUnlockedKey, "none"));
    EXPECT_FALSE(Utils::isHashkeyData(RootManager::kUnlockedKey, "deadpoolcreep1"));
}

TEST_F(Roster, TheLastPurchasableHeroRecordsTheAllHeroesPackAndHidesEveryOffer) {
    RootManager& r = startRoot();
    HomeMenu& home = plat::GameObject::createUI("HomeMenu")->addComponent<HomeMenu>();
    plat::GameObject* mega = plat::GameObject::createUI("offer_mega");
    home.packOffers = {{Pack::Megaheros_pack, mega, {}}};
    r.mHomeMenu = &home;
    std::vector<CharacterState> purchasable;
    // The list is copied before any unlock, because unlocking changes the very unlock type that
    // isPurchasable looks at.
    for (const IndexInformation* rec : r._listCharacter)
        if (HeroPacks::isPurchasable(rec->unlockType)) purchasable.push_back(rec->id);
    // With fewer than two purchasable heroes the loop below would unlock nothing, and the check
    // for one still missing would prove little.
    ASSERT_GT(purchasable.size(), 1u);
    // Stops one short of the end: with i + 1 < size, the last hero stays locked and the pack must
    // not be recorded yet.
    for (size_t i = 0; i + 1 < purchasable.size(); ++i) r.UnlockedCharacter(purchasable[i]);
    EXPECT_FALSE(packTaken(Pack::Megaheros_pack));
    EXPECT_TRUE(mega->activeSelf());
    r.UnlockedCharacter(purchasable.back());
    EXPECT_TRUE(packTaken(Pack::Megaheros_pack));
    EXPECT_FALSE(mega->activeSelf());

    const std::set<CharacterState> before = unlocked(r);
    // The pack flag is now stored, so this build applies the all-heroes grant for the first time.
    // Forms won by spin or given as a gift are not purchasable and must stay locked.
    r.InitDataCharacter();
    EXPECT_EQ(unlocked(r), before) << "the all-heroes grant changes nothing further";
    EXPECT_EQ(r.GetIndexInformation(CharacterState::ThorForm3)->unlockType, UnlockType::UnlockBySpin);
    EXPECT_EQ(r.GetIndexInformation(CharacterState::HawkEyeForm1)->unlockType, UnlockType::Gift);
}

TEST_F(Roster, TheAllHeroesPackUnlocksOnlyWhatCanBeBought) {
    takePack(Pack::Megaheros_pack);
    RootManager& r = startRoot();
    EXPECT_TRUE(r.isCheckUnlockedAdd());
    EXPECT_EQ(r.GetIndexInformation(CharacterState::SpidermanForm3)->unlockType, UnlockType::UnlockByDailyReward);
    EXPECT_EQ(r.GetIndexInformation(CharacterState::BlackWidowForm2)->unlockType, UnlockType::CommingSoon);
    // The grant also stores an unlock for each form, so ownership does not rest on the pack flag
    // alone.
    EXPECT_TRUE(Utils::GetDataBool(RootManager::kUnlockedKey, false, "thanosform2"));
}

TEST_F(Roster, HeroListsPutOwnedHeroesFirstAndTheVersusListTrialsNext) {
    RootManager& r = startRoot();
    // Ranks a record for the versus list: 0 owned, 1 offered as an ad trial, 2 the rest. Ownership
    // is tested first, so an owned hero that also has the trial flag ranks 0.
    auto group = [](const IndexInformation* rec) {
        return rec->unlockType == UnlockType::None ? 0 : rec->isTrialAds ? 1 : 2;
    };
    const std::vector<IndexInformation*> versus = r.GetListHeroVersusInformation();
    ASSERT_EQ(versus.size(), r._listCharacter.size());
    EXPECT_TRUE(std::is_sorted(versus.begin(), versus.end(), [&](const IndexInformation* a, const IndexInformation* b) {
        return group(a) < group(b);
    }));
    // Roster order inside each group.
    auto position = [&r](const IndexInformation* rec) {
        return std::find(r._listCharacter.begin(), r._listCharacter.end(), rec) - r._listCharacter.begin();
    };
    // Neighbours of equal rank must keep their roster order, which an unstable sort would not
    // guarantee.
    for (size_t i = 1; i < versus.size(); ++i) {
        if (group(versus[i - 1]) == group(versus[i])) {
            EXPECT_LT(position(versus[i - 1]), position(versus[i]));
        }
    }
    const std::vector<CharacterState> head = {versus[0]->id, versus[1]->id, versus[2]->id,
                                              versus[3]->id, versus[4]->id, versus[5]->id};
    EXPECT_EQ(head, (std::vector<CharacterState>{CharacterState::None, CharacterState::DeadpoolForm1,
                                                 CharacterState::SpidermanForm1, CharacterState::IronManForm1,
                                                 CharacterState::DeadpoolForm2, CharacterState::CapAmericaForm1}));

    const std::vector<IndexInformation*> heroes = r.GetListHeroInformation();
    EXPECT_EQ(heroes.size(), r._listCharacter.size() - 1) << "no random record";
    EXPECT_EQ(heroes[0]->id, CharacterState::DeadpoolForm1);
    // Leaving out the random record moves heroes up by one: DeadpoolForm2 is at index 4 in the
    // versus list and at 3 here.
    EXPECT_EQ(heroes[3]->id, CharacterState::DeadpoolForm2);
    EXPECT_EQ(r.GetListToHeros(), heroes);
}

TEST_F(Roster, ARandomHeroIsAnUnlockedOneNotYetInTheListAndTheDrawAlwaysEnds) {
    RootManager& r = startRoot();
    using S = CharacterState;
    ownOnly(r, {S::ThorForm1});
    EXPECT_EQ(r.GetRandomCharacter({}), S::ThorForm1);
    ownOnly(r, {S::ThorForm1, S::HulkForm1, S::LokiForm2, S::DoctorForm1, S::IronManForm3});
    // Four of the five unlocked heroes are already listed, leaving one valid answer. Twenty draws
    // make it very unlikely that a draw ignoring the list would pass by luck.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(r.GetRandomCharacter({S::ThorForm1, S::HulkForm1, S::LokiForm2, S::IronManForm3}), S::DoctorForm1);
    // With all unlocked heroes already in the list there is no fresh one to find, so a repeat is
    // accepted instead of searching forever.
    ownOnly(r, {S::ThorForm1, S::HulkForm1});
    const S repeat = r.GetRandomCharacter({S::ThorForm1, S::HulkForm1});
    EXPECT_TRUE(repeat == S::ThorForm1 || repeat == S::HulkForm1) << "a three-hero team with two unlocked heroes";
    // With nobody unlocked the draw falls back to a fixed hero.
    ownOnly(r, {});
    EXPECT_EQ(r.GetRandomCharacter({}), S::DeadpoolForm1);
}

TEST_F(Roster, AnEmptyPlayerTeamIsTakenLikeARandomChoice) {
    RootManager& r = startRoot();
    ownOnly(r, {CharacterState::ThorForm1});
    std::vector<CharacterState> empty;
    EXPECT_EQ(r.TakePlayerHero(empty), CharacterState::ThorForm1);
    // The drawn hero is also written into the caller's list, so an empty team has one member
    // afterwards.
    EXPECT_EQ(empty, std::vector<CharacterState>{CharacterState::ThorForm1});
    std::vector<CharacterState> random{CharacterState::None};
    EXPECT_EQ(r.TakePlayerHero(random), CharacterState::ThorForm1);
    // A real first choice is returned as it is, and a None in a later slot is neither filled nor
    // removed.
    std::vector<CharacterState> chosen{CharacterState::HulkForm2, CharacterState::None};
    EXPECT_EQ(r.TakePlayerHero(chosen), CharacterState::HulkForm2);
    EXPECT_EQ(chosen.size(), 2u);
}

}  // namespace
