/*
 * Pays out a taken pack and records that it was taken. Grant works in two steps: the kind of pack
 * (remove-ads, bundle, all heroes, single hero pack) decides what is given, then the road decides
 * which flags, shop updates and log events follow. One write group spans both steps and is
 * committed at the end. The dialogs opened along the way only show what has already been given, so
 * no payment waits for a button press.
 */
#include "rewards/PackGrants.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/HeroPacks.h"
#include "core/MessengeDialog.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/HomeMenu.h"
#include "platform/app/Log.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Button.h"
#include "rewards/GiftOnlyHomeDialog.h"
#include "rewards/NotifilecationUI.h"
#include "rewards/ResutlsDialog.h"
#include "rewards/RewardPackUnlock.h"
#include "rewards/ShopDatabase.h"
#include "rewards/ShopManager.h"
#include "services/HandleFireBase.h"

namespace {
using Pack = PackGrants::Pack;

// All packs share one key and differ by the child, so marking one pack leaves the flags of the
// others alone. Writing the flag again changes nothing, which Grant relies on where both its
// branch and its road record the pack.
void record(Pack pack) { Utils::SetDataBool(RootManager::kPackTakenKey, true, LocalPriceInapp::child(pack)); }

// The event is the pack's name in upper case with a suffix: sack_of_gem becomes
// SACK_OF_GEM_UNLOCKED.
void logGrant(Pack pack) {
    std::string event = LocalPriceInapp::name(pack);
    // The lambda takes unsigned char because std::toupper is undefined for the negative values a
    // plain char may hold.
    std::transform(event.begin(), event.end(), event.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    event += "_UNLOCKED";
    if (HandleFireBase* fb = HandleFireBase::Instance()) fb->LogEventWithString(event);
}

void message(const std::string& text, int gotoTarget, bool isClose) {
    if (MessengeDialog* box = MessengeDialog::Instance()) {
        box->SetMessenge(text, gotoTarget, false, false, isClose);
        box->Show();
    }
}

void heroBadge() {
    if (NotifilecationUI* badges = NotifilecationUI::Instance()) badges->NotifilecationHero(true);
}

// A bundle is paid by the grant, with what it records; the popup then only shows what was paid,
// so closing it without taking loses nothing and taking it pays nothing twice.
void payBundle(const PackGrants::Amounts& a) {
    if (RootManager* root = RootManager::Instance()) root->initRewardCoin(a.coin, a.coinBonus, a.gem, a.gemBonus);
    if (ResutlsDialog* popup = ResutlsDialog::Instance()) {
        popup->setPaidCoin(a.coin, a.coinBonus, a.gem, a.gemBonus);
        popup->Show();
    }
}

// Both roads that use this rule call it after the granted pack has had its own flag written, where
// it gets one.
void allPacksRule() {
    RootManager* root = RootManager::Instance();
    if (root && root->CheckedBuyAllPack()) record(Pack::Megaheros_pack);
}
}  // namespace

// This rests on the numeric values of the enum: 4, 6 and so on up to 30 are hero packs, while 5
// and 32 are not. Inserting or renumbering packs in the enum changes the answer.
bool PackGrants::isHeroPack(Pack pack) {
    const int v = static_cast<int>(pack);
    return v >= 4 && v <= 30 && v % 2 == 0;
}

// Grant also uses the result as its test for a bundle; on false, out is left untouched. A first
// purchase doubles both base and bonus, so crate_of_coins goes from 200000 + 60000 to 400000 +
// 120000. The -1 entries mean none and must not be multiplied, and convenit_pack ignores first.
bool PackGrants::bundleAmounts(Pack pack, bool first, Amounts& out) {
    const int k = first ? 2 : 1;
    switch (pack) {
        case Pack::convenit_pack:
            out = {150000, -1, 1200, -1};
            return true;
        case Pack::handfull_of_coin:
            out = {30000 * k, -1, -1, -1};
            return true;
        case Pack::bunch_of_coins:
            out = {80000 * k, 8000 * k, -1, -1};
            return true;
        case Pack::sack_of_coins:
            out = {150000 * k, 30000 * k, -1, -1};
            return true;
        case Pack::crate_of_coins:
            out = {200000 * k, 60000 * k, -1, -1};
            return true;
        case Pack::handfull_of_gem:
            out = {-1, -1, 500 * k, -1};
            return true;
        case Pack::bunch_of_gem:
            out = {-1, -1, 1000 * k, 100 * k};
            return true;
        case Pack::sack_of_gem:
            out = {-1, -1, 1500 * k, 300 * k};
            return true;
        case Pack::crate_of_gem:
            out = {-1, -1, 2000 * k, 600 * k};
            return true;
        default:
            return false;
    }
}

void PackGrants::Grant(Pack pack, Road road, const std::string& shownName) {
    RootManager* root = RootManager::Instance();
    // Root, home and shop may each be null, so each use is guarded; the taken flag is written
    // without them.
    HomeMenu* home = root ? root->mHomeMenu.get() : nullptr;
    ShopManager* shop = ShopManager::Instance();
    // Opened before the first write, so that payment, unlocks and flags belong to one group until
    // the commit at the end.
    Utils::WriteGroup group;

    Amounts amounts;
    if (pack == Pack::removeads) {
        if (road == Road::ShopCell) {
            if (shop) shop->SetPackageHide(Pack::removeads, false);
            record(Pack::removeads);
            if (home) home->UpdateRemoveAds();
        } else if (plat::ui::Button* button = home ? home->btn_removeads.get() : nullptr) {
            // The offer dialog leaves the button in place until the home screen refreshes it;
            // the remove-ads dialog hides it.
            button->setInteractable(false);
            if (road == Road::RemoveAds) button->gameObject().setActive(false);
        }
        if (NotifilecationUI* badges = NotifilecationUI::Instance()) badges->NotifilecationRemoveAds(false);
        // The bonus is paid here on every road, not by a button of the message box.
        if (root) root->initRewardCoin(-1, -1, kRemoveAdsGems, -1);
        // Each road sets this flag at its own place: the shop road did so above, and the offer
        // road does it in the switch below.
        if (road == Road::RemoveAds) record(Pack::removeads);
        message(plat::Localization::translate("REMOVEADS_CONTENT"), -1, false);
    } else if (bundleAmounts(pack, false, amounts)) {
        // The call in the condition used the plain amounts, which are final for convenit_pack. For
        // coin and gem packs a false isFirtsGemCoin means the doubling is still open; it is then
        // used up and the amounts are worked out again, so 500 gems become 1000.
        if (pack != Pack::convenit_pack) {
            const bool first = !ShopManager::isFirtsGemCoin();
            if (first) ShopManager::ResetFirtsGemCoin();
            bundleAmounts(pack, first, amounts);
        }
        payBundle(amounts);
    } else if (pack == Pack::Megaheros_pack) {
        if (root) root->UnlockedALL();
        if (home) home->HidePackageHome();
        heroBadge();
        Utils::SetDataBool(kGiftKey, true);
        record(Pack::Megaheros_pack);
        if (shop) shop->LoadPackage();
        const std::string name =
            shownName.empty() ? ShopDatabase::current().GetNamePack(Pack::Megaheros_pack) : shownName;
        message(plat::Localization::translate("BUYSUCCESS") + " <color=red>" + name + "</color>", 1, true);
    } else if (isHeroPack(pack)) {
        // The forms are collected while they are unlocked, so the contents dialog lists exactly
        // what this pack holds, including forms the player already had.
        std::vector<CharacterState> forms;
        for (CharacterState f : HeroPacks::formsOf(pack)) {
            if (root) root->UnlockedCharacter(f);
            forms.push_back(f);
        }
        heroBadge();
        if (home) home->HidePackage(pack);
        record(pack);
        GiftOnlyHomeDialog::endIfOwned();  // a pack with the gift hero ends the gift
        if (RewardPackUnlock* contents = RewardPackUnlock::Instance()) {
            contents->SetData(forms, -1, -1);
            contents->Show();
        }
    }

    // The shop road writes no taken flag for a bundle, while the offer road writes one for
    // whatever pack it granted.
    switch (road) {
        case Road::ShopCell:
            allPacksRule();
            if (shop) shop->LoadPackage();
            logGrant(pack);
            break;
        case Road::PackOffer:
            record(pack);
            allPacksRule();
            if (shop) shop->SetPackageHide(pack, false);
            logGrant(pack);
            break;
        // The remove-ads branch has done all this road needs; no event is logged here.
        case Road::RemoveAds:
            break;
    }
    // The commit is explicit because its result matters: a failure is logged with the pack's name,
    // and Grant still returns normally.
    if (!group.commit()) plat::Log::error("PackGrants: the grant of ", LocalPriceInapp::name(pack), " was not saved");
}
