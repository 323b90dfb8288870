// Packs: what each road grants and records, and the pack offer dialog's pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../menus/home_fixture.h"
#include "core/DataUtils.h"
#include "core/HeroPacks.h"
#include "core/IndexInformation.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"
#include "rewards/NotifilecationUI.h"
#include "rewards/PackDialog.h"
#include "rewards/PackGrants.h"
#include "rewards/ResutlsDialog.h"
#include "rewards/ShopManager.h"

namespace {
using Pack = LocalPriceInapp::KEY_INAPP;
using Road = PackGrants::Road;

class Packs : public gametest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        bootHome();
        root().isTestAds = true;
    }
    // Each pack has its own child entry under the taken key, and a missing entry reads as not
    // taken.
    static bool taken(Pack p) {
        return Utils::GetDataBool(RootManager::kPackTakenKey, false, LocalPriceInapp::child(p));
    }
    // Reads the hero's live record and not a stored key: an unlockType of None means owned, and a
    // hero without a record counts as not owned.
    static bool owns(CharacterState s) {
        IndexInformation* info = RootManager::Instance()->GetIndexInformation(s);
        return info && info->unlockType == UnlockType::None;
    }
    // The offer road first shows the pack with SetData, because GrantPack grants whichever pack
    // the dialog is showing. Any other road goes to the shop here, so a caller that wants
    // Road::RemoveAds has to call PackGrants::Grant itself.
    static void grant(Pack p, Road road) {
        if (road == Road::PackOffer) {
            PackDialog* d = PackDialog::Instance();
            ASSERT_NE(d, nullptr);
            d->SetData(p, nullptr);
            d->GrantPack();
        } else {
            ShopManager::Instance()->InitBuyShop(p);
        }
    }
    // Looks at the button's own active state and ignores its parents, so it answers even when the
    // dialog around it is hidden. An empty reference counts as not shown.
    static bool shown(const plat::Ref<plat::ui::Button>& b) { return b.get() && b->gameObject().activeSelf(); }
};

TEST_F(Packs, EachRoadGrantsAndRecordsByThePack) {
    struct Case {
        Road road;
        Pack pack;
        bool firstTime;  // no coin or gem pack taken before
        bool recorded;
        int coin, coinBonus, gem, gemBonus;  // what the reward popup offers (-1 none; removeads: gems paid)
    };
    // Recording depends on the road as well as the pack: convenit_pack is recorded from the offer
    // dialog but not from a shop cell. The two packs ending in _old grant nothing, so their rows
    // expect no record and an untouched popup.
    const Case cases[] = {
        {Road::ShopCell, Pack::removeads, true, true, -1, -1, 300, -1},
        {Road::PackOffer, Pack::removeads, true, true, -1, -1, 300, -1},
        {Road::RemoveAds, Pack::removeads, true, true, -1, -1, 300, -1},
        {Road::ShopCell, Pack::convenit_pack, true, false, 150000, -1, 1200, -1},
        {Road::PackOffer, Pack::convenit_pack, true, true, 150000, -1, 1200, -1},
        {Road::ShopCell, Pack::crate_of_gem, true, false, -1, -1, 4000, 1200},
        {Road::ShopCell, Pack::handfull_of_coin, false, false, 30000, -1, -1, -1},
        {Road::ShopCell, Pack::bunch_of_coins, false, false, 80000, 8000, -1, -1},
        {Road::ShopCell, Pack::sack_of_gem, true, false, -1, -1, 3000, 600},
        {Road::ShopCell, Pack::Daeful_pack_old, false, false, -1, -1, -1, -1},
        {Road::RemoveAds, Pack::Spooder_pack_old, false, false, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LocalPriceInapp::name(c.pack) + (c.road == Road::ShopCell ? " shop" : " offer"));
        // All rows share one booted game, so the state they depend on is put back before each.
        // Without this, the second removeads row would find the pack already recorded by the
        // first.
        Utils::DeleteKeyData(RootManager::kPackTakenKey, LocalPriceInapp::child(c.pack));
        // The first-shop key is set either way, so a row does not depend on the rows before it. It
        // matters for the amounts, since the first coin or gem pack pays differently from later
        // ones.
        if (c.firstTime)
            Utils::DeleteKeyData(PackGrants::kFirstShopKey);
        else
            Utils::SetDataBool(PackGrants::kFirstShopKey, true);
        ResutlsDialog* popup = ResutlsDialog::Instance();
        ASSERT_NE(popup, nullptr);
        // With the four fields at -1 beforehand, a grant that never fills the popup can be told
        // from one that does, and values left by the previous row cannot pass for new ones.
        popup->coinUn = popup->coinBonus = popup->gemsUn = popup->bonusGems = -1;
        // Copied into an int so that it keeps the old amount. Gems add up from row to row, so only
        // the difference is compared.
        const int gemsBefore = DataUtils::Gem;
        if (c.road == Road::RemoveAds)
            PackGrants::Grant(c.pack, c.road);
        else
            grant(c.pack, c.road);
        settle();
        EXPECT_EQ(taken(c.pack), c.recorded);
        // Remove-ads pays its gems directly, so it is judged by the wallet and skips the popup
        // fields compared below.
        if (c.pack == Pack::removeads) {
            EXPECT_EQ(DataUtils::Gem - gemsBefore, 300) << "the grant itself pays the bonus, on every road";
            EXPECT_TRUE(DataUtils::isRemoveAds());
            continue;
        }
        EXPECT_EQ(popup->coinUn, c.coin);
        EXPECT_EQ(popup->coinBonus, c.coinBonus);
        EXPECT_EQ(popup->gemsUn, c.gem);
        EXPECT_EQ(popup->bonusGems, c.gemBonus);
        // Rows that offered something close the popup through its claim button, so the next row
        // does not start with it still open.
        if (c.coin > 0 || c.gem > 0) {
            popup->btn_claim->onClick.emit();
            settle(30);
        }
        // Only coin and gem packs are checked for the first-shop mark. The crate_of_gem and
        // sack_of_gem rows began with the key deleted, so there the grant itself has to set it.
        if (c.pack != Pack::convenit_pack && c.pack != Pack::Daeful_pack_old && c.pack != Pack::Spooder_pack_old &&
            c.road != Road::RemoveAds) {
            EXPECT_TRUE(ShopManager::isFirtsGemCoin());
        }
    }
}

TEST_F(Packs, ABundleIsPaidByItsGrantHoweverThePopupIsClosed) {
    enum class Close { Claim, CloseButton, BackKey };
    struct Case {
        Road road;
        Pack pack;
        Close close;
        int coins, gems;  // paid, bonus included (later amounts: not the first coin or gem pack)
    };
    const Case cases[] = {
        {Road::ShopCell, Pack::convenit_pack, Close::CloseButton, 150000, 1200},
        {Road::ShopCell, Pack::crate_of_coins, Close::BackKey, 260000, 0},
        {Road::ShopCell, Pack::bunch_of_gem, Close::Claim, 0, 1100},
        {Road::ShopCell, Pack::sack_of_coins, Close::Claim, 180000, 0},
        {Road::PackOffer, Pack::convenit_pack, Close::BackKey, 150000, 1200},
        {Road::PackOffer, Pack::convenit_pack, Close::CloseButton, 150000, 1200},
        {Road::PackOffer, Pack::convenit_pack, Close::Claim, 150000, 1200},
    };
    // Set once for all rows, so every coin and gem pack pays its later amount whatever the order
    // of the table.
    Utils::SetDataBool(PackGrants::kFirstShopKey, true);
    ResutlsDialog* popup = ResutlsDialog::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(LocalPriceInapp::name(c.pack) + (c.road == Road::ShopCell ? " shop" : " offer"));
        Utils::DeleteKeyData(RootManager::kPackTakenKey, LocalPriceInapp::child(c.pack));
        // Taken again for each row, and used both before and after the popup closes. If closing
        // paid the bundle a second time, the later difference would be 300000 coins and not
        // 150000.
        const int coins = DataUtils::Coin, gems = DataUtils::Gem;
        grant(c.pack, c.road);
        settle(30);
        EXPECT_EQ(DataUtils::Coin - coins, c.coins) << "paid by the grant, before the popup is touched";
        EXPECT_EQ(DataUtils::Gem - gems, c.gems);
        ASSERT_TRUE(popup->gameObject().activeSelf()) << "the popup shows what was paid";
        switch (c.close) {
            case Close::Claim:
                popup->btn_claim->onClick.emit();
                break;
            case Close::CloseButton:
                ASSERT_TRUE(plat::ui::press("ResutlsDialog/btn_Close"));
                break;
            case Close::BackKey:
                plat::ui::BackKey::press();
                break;
        }
        settle(30);
        EXPECT_FALSE(popup->gameObject().activeSelf());
        EXPECT_EQ(DataUtils::Coin - coins, c.coins) << "never paid twice";
        EXPECT_EQ(DataUtils::Gem - gems, c.gems);
    }
    // The stored wallet holds what was paid.
    EXPECT_EQ(Utils::GetInt("key_coin", 0), DataUtils::Coin.get());
    EXPECT_EQ(Utils::GetInt("key_gem", 0), DataUtils::Gem.get());
}

TEST_F(Packs, HeroPacksUnlockTheirFormsAndTheLastOneRecordsTheMegaPack) {
    // The red dot is cleared first, so finding it shown afterwards proves that the grant lit it.
    NotifilecationUI::Instance()->NotifilecationHero(false);
    grant(Pack::Lori_pack, Road::ShopCell);
    EXPECT_TRUE(NotifilecationUI::Instance()->isHeroShown()) << "the heroes red dot";
    grant(Pack::Warwolf_pack, Road::PackOffer);
    settle();
    for (CharacterState s : {CharacterState::LokiForm1, CharacterState::LokiForm2, CharacterState::LokiForm3,
                             CharacterState::WolverineForm1, CharacterState::WolverineForm3})
        EXPECT_TRUE(owns(s)) << static_cast<int>(s);
    EXPECT_TRUE(taken(Pack::Lori_pack));
    EXPECT_TRUE(taken(Pack::Warwolf_pack));
    EXPECT_FALSE(taken(Pack::Megaheros_pack));
    // Writes the taken keys directly, without granting anything, for every hero pack but
    // Natashie_pack. The grant that follows then finds the other thirteen recorded and completes
    // the set.
    for (Pack p : HeroPacks::restoreOrder())
        if (p != Pack::Natashie_pack) Utils::SetDataBool(RootManager::kPackTakenKey, true, LocalPriceInapp::child(p));
    grant(Pack::Natashie_pack, Road::ShopCell);
    EXPECT_TRUE(taken(Pack::Megaheros_pack)) << "the fourteenth hero pack records the all-heroes pack";
}

TEST_F(Packs, TheMegaPackUnlocksEveryoneAndTakesTheGift) {
    std::vector<CharacterState> buyable;
    // Collected before the grant, because unlocking turns a hero's unlockType into None and this
    // filter reads that same field. Ids without a record are skipped.
    for (int id = 1; id <= 42; ++id)
        if (IndexInformation* r = RootManager::Instance()->GetIndexInformation(static_cast<CharacterState>(id)))
            if (HeroPacks::isPurchasable(r->unlockType)) buyable.push_back(r->id);
    // With an empty list the ownership loop below would pass without checking a single hero.
    ASSERT_FALSE(buyable.empty());
    NotifilecationUI::Instance()->NotifilecationHero(false);
    grant(Pack::Megaheros_pack, Road::ShopCell);
    settle();
    EXPECT_TRUE(NotifilecationUI::Instance()->isHeroShown()) << "the heroes red dot";
    for (CharacterState s : buyable) EXPECT_TRUE(owns(s)) << static_cast<int>(s);
    EXPECT_TRUE(taken(Pack::Megaheros_pack));
    EXPECT_TRUE(Utils::GetDataBool(PackGrants::kGiftKey, false));
    // The shop then offers only the bundle.
    for (const ShopManager::PackCell& c : ShopManager::Instance()->packCells)
        EXPECT_EQ(c.cell->activeSelf(), c.pack == Pack::convenit_pack) << LocalPriceInapp::name(c.pack);
}

TEST_F(Packs, TheOfferDialogPagesPlainlyThroughThePacksOnOffer) {
    PackDialog& d = *PackDialog::Instance();
    d.SetData(Pack::convenit_pack, nullptr);
    // Counted only after a SetData call, and taken from the dialog itself, so the last page is
    // found from the packs on offer and not from a fixed number.
    const int count = static_cast<int>(d.newPack.size());
    ASSERT_GE(count, 3);
    struct Case {
        int page;
        bool prev, next;
    };
    for (const Case& c :
         {Case{0, false, true}, Case{1, true, true}, Case{2, true, true}, Case{count - 1, true, false}}) {
        SCOPED_TRACE(c.page);
        // Pages are reached by naming their pack; SetData works out the page number from it.
        d.SetData(d.newPack[static_cast<size_t>(c.page)].type_inap, nullptr);
        EXPECT_EQ(d.currentPage, c.page);
        EXPECT_EQ(shown(d.btn_preview), c.prev);
        EXPECT_EQ(shown(d.btn_next), c.next);
    }
    // Past either end nothing moves.
    d.ButtonNext(true);
    EXPECT_EQ(d.currentPage, count - 1);
    d.SetData(d.newPack[0].type_inap, nullptr);
    d.ButtonNext(false);
    EXPECT_EQ(d.currentPage, 0);
    d.ButtonNext(true);
    EXPECT_EQ(d.currentPage, 1);
    d.ButtonNext(false);
    EXPECT_EQ(d.currentPage, 0) << "page 0 is reachable back from page 1";

    // A pack no longer on offer has no page, no paging, and its take button grants nothing.
    Utils::SetDataBool(RootManager::kPackHiddenKey, true, LocalPriceInapp::child(Pack::Thumder_pack));
    // The pack was hidden just before this call, so SetData finds no page for it and marks that
    // with -1. GrantPack then has no shown pack to work on, although it is called directly here.
    d.SetData(Pack::Thumder_pack, nullptr);
    EXPECT_EQ(d.currentPage, -1);
    EXPECT_FALSE(shown(d.btn_preview));
    EXPECT_FALSE(shown(d.btn_next));
    EXPECT_FALSE(d.hasPackShown());
    d.GrantPack();
    EXPECT_FALSE(taken(Pack::Thumder_pack));
    EXPECT_FALSE(owns(CharacterState::ThorForm1));
}

TEST_F(Packs, APageTurnKeepsTheOpenersActionAndTheShownPackIsTheOneGranted) {
    PackDialog& d = *PackDialog::Instance();
    int done = 0;
    d.SetData(Pack::Daeful_pack, [&done] { ++done; });
    // Read before the page turns, to know which pack has to appear. This relies on Daeful_pack not
    // being the last one on offer, since the entry after it is used.
    const Pack next = d.newPack[static_cast<size_t>(d.currentPage + 1)].type_inap;
    d.ButtonNext(true);
    EXPECT_EQ(d.key_inapp, next);
    d.GrantPack();
    settle();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(taken(next));
    EXPECT_FALSE(taken(Pack::Daeful_pack)) << "only the shown pack is granted";
    // Opening with an empty action replaces the earlier one, so the second grant must leave the
    // counter at 1.
    d.SetData(Pack::Chieftain_pack, nullptr);
    d.GrantPack();
    EXPECT_EQ(done, 1) << "the action runs once";
}

TEST_F(Packs, AHomeOfferOpensTheDialogOnItsPack) {
    HomeMenu* h = home();
    ASSERT_NE(h, nullptr);
    for (HomeMenu::PackOffer& offer : h->packOffers) {
        plat::ui::Button* b = offer.button.get();
        // Asks for the state including the parents, unlike shown() above, because a button inside
        // a hidden group cannot be tapped by a player.
        if (!b || !b->gameObject().activeInHierarchy()) continue;
        b->onClick.emit();
        settle(30);
        PackDialog* d = PackDialog::Instance();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->gameObject().activeSelf());
        EXPECT_EQ(d->key_inapp, offer.pack);
        // The first visible offer is enough; the failure below is reached only when none of them
        // is visible.
        return;
    }
    FAIL() << "no pack offer shown on the home screen";
}

}  // namespace
