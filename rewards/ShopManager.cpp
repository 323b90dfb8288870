/*
 * Runs the shop dialog: paid packs, coin and gem bundles, timed free claims and the daily free
 * tab. Progress lives in saved keys rather than in the dialog, so the refresh methods read the
 * keys again and repaint buttons, texts and notification marks from them. A claim changes its keys
 * inside a write group, commits, and then refreshes the screen. Build creates the object tree and
 * fills the lists that the other methods index, so the order in which it adds to them matters.
 * Show brings everything up to date, and tick then handles the countdowns and the change of day.
 */
#include "rewards/ShopManager.h"

#include <cstdio>

#include "core/AnimationDialogEffector.h"
#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/DialogLayout.h"
#include "core/DialogManager.h"
#include "core/IndexInformation.h"
#include "core/MessengeDialog.h"
#include "core/RootManager.h"
#include "core/ScreenLink.h"
#include "core/Utils.h"
#include "menus/TopMenu.h"
#include "platform/app/Clock.h"
#include "platform/app/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/loc/Localization.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/CustomItem.h"
#include "rewards/DialogUnlockCharacter.h"
#include "rewards/FreeBDEmpty.h"
#include "rewards/FreeShopEmty.h"
#include "rewards/NotifilecationUI.h"
#include "rewards/PackDialog.h"
#include "rewards/PackGrants.h"
#include "rewards/PackPurchase.h"
#include "rewards/ResutlsDialog.h"
#include "rewards/TabShopButton.h"
#include "services/AdsManager.h"

namespace {
using Pack = LocalPriceInapp::KEY_INAPP;

void click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}

// A null object is skipped, so callers can pass the result of Ref::get() unchecked.
void setActive(plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

void setShown(const plat::Ref<plat::ui::Button>& b, bool on) {
    if (auto* button = b.get()) button->gameObject().setActive(on);
}

// A claim button: open, or greyed with "TITLECLAIMED" (taken) or "CLAIM" (not yet).
void setClaim(const plat::Ref<CustomItem>& item, bool open, bool claimed) {
    CustomItem* c = item.get();
    if (!c) return;
    if (open)
        c->UnLockItem();
    else
        c->LockedItem(claimed);
}

// The reward popup for a free claim; inside the claim's write group, so the claim and the
// reward it owes are saved together.
void popup(int coin, int gem, const char* road) {
    ResutlsDialog::offer(ResutlsDialog::TYPE_REWARD_X::NONE, coin, gem, road);
}

void message(const char* term) {
    if (MessengeDialog* box = MessengeDialog::Instance()) {
        box->SetMessenge(plat::Localization::translate(term), -1, false, false, false);
        box->Show();
    }
}

std::string dealKey(int id) { return std::string(ShopManager::kDealKey) + std::to_string(id); }

// A missing root or record counts as owned, which makes GrantSaleHero refuse the hero instead of
// spending the deal on it.
bool owned(CharacterState s) {
    RootManager* root = RootManager::Instance();
    IndexInformation* info = root ? root->GetIndexInformation(s) : nullptr;
    return !info || info->unlockType == UnlockType::None;  // no record: nothing to offer
}

std::string heroName(CharacterState s) {
    RootManager* root = RootManager::Instance();
    IndexInformation* info = root ? root->GetIndexInformation(s) : nullptr;
    return info ? info->name : std::string();
}

// Stores the current moment as the day of the last free-tab activity; CheckNewDay reads it back to
// decide whether the claims start afresh.
void stampDay() { Utils::SetString(ShopManager::kTabFreeDayKey, Utils::NowText()); }
}  // namespace

// Formats seconds as h:mm:ss, so 7199 gives 1:59:59. Hours wrap at 24: the full 86400 seconds that
// tick computes at midnight come out as 0:00:00.
std::string ShopManager::clockText(int t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d", (t / 3600) % 24, (t / 60) % 60, t % 60);
    return buf;
}

// True once the first-time offer is used up, which is when the badges are hidden; a missing key
// reads as false.
bool ShopManager::isFirtsGemCoin() { return Utils::GetDataBool(PackGrants::kFirstShopKey, false); }

// The flag is saved even when no shop exists. Build reads it for a shop made later, while one that
// is already there has its badges hidden here.
void ShopManager::ResetFirtsGemCoin() {
    Utils::SetDataBool(PackGrants::kFirstShopKey, true);
    if (ShopManager* shop = Instance())
        for (GemCoinCell& c : shop->gemCoinEmpties) setActive(c.txt_frist.get(), false);
}

void ShopManager::Show() {
    Dialog<ShopManager>::Show();
    // The day check comes before the tab is painted, so claims left from an earlier day are
    // cleared first.
    CheckNewDay();
    InitFreeTab();
    RotateSaleHero();
    UpdateTabFree();
    LoadPackage();
    CheckedNotifilecation();
    // No countdown is ever -1, so this makes the tick below write all three texts and set both
    // claim buttons, whatever was shown before.
    shownCoinLeft_ = shownGemLeft_ = shownDayLeft_ = -1;
    // Today becomes the reference day here, so a day that passed while the shop was closed is left
    // to CheckNewDay and does not also trigger dayEnd.
    countdownDay_ = plat::Clock::now().day();
    tick();
}

void ShopManager::Close() {
    Dialog<ShopManager>::Close();
    // The callback is moved out and the member cleared before the call, so it runs once and may
    // itself set a new callback or close the shop again.
    std::function<void()> done = std::move(onCompleteClose_);
    onCompleteClose_ = nullptr;
    if (done) done();
}

// Shows the page whose index equals tab and marks its button; an index without a page would hide
// them all. It plays the click sound itself, so tab handlers need not.
void ShopManager::setTab(int tab) {
    click();
    currentTab = tab;
    for (size_t i = 0; i < cont_Tab.size(); ++i) setActive(cont_Tab[i].get(), static_cast<int>(i) == tab);
    for (size_t i = 0; i < Tab_button.size(); ++i)
        if (TabShopButton* b = Tab_button[i].get()) {
            if (static_cast<int>(i) == tab)
                b->TabSelected();
            else
                b->TabUnSelected();
        }
}

// Despite the name, isShow true shows the cell and false hides it. Only the first cell of that
// pack is touched.
void ShopManager::SetPackageHide(Pack keyPackage, bool isShow) {
    for (PackCell& c : packCells)
        if (c.pack == keyPackage) {
            setActive(c.cell.get(), isShow);
            return;
        }
}

// Decides which pack cells are visible and how wide their view is. Without an all-heroes cell in
// the grid it changes nothing.
void ShopManager::LoadPackage() {
    bool hasMega = false;
    for (PackCell& c : packCells) hasMega = hasMega || c.pack == Pack::Megaheros_pack;
    if (!hasMega) return;
    float width = 0;
    if (Utils::GetDataBool(RootManager::kPackTakenKey, false, LocalPriceInapp::child(Pack::Megaheros_pack))) {
        // The all-heroes pack leaves nothing else to sell here but convenit_pack, so every other
        // cell goes, whatever its own flags say.
        for (PackCell& c : packCells) setActive(c.cell.get(), c.pack == Pack::convenit_pack);
        width = 600;
    } else {
        int n = 0;
        for (PackCell& c : packCells) {
            const std::string child = LocalPriceInapp::child(c.pack);
            // Both flags are stored per pack under its child name, and either one is enough to
            // remove the cell.
            const bool gone = Utils::GetDataBool(RootManager::kPackTakenKey, false, child) ||
                              Utils::GetDataBool(RootManager::kPackHiddenKey, false, child);
            setActive(c.cell.get(), !gone);
            if (!gone) ++n;
        }
        // The width grows in steps with the visible cells: 8 give 600, 9 give 1200 and 11 give
        // 1600. Above 16 the result is -1, which the check below takes as leaving the present
        // width alone.
        width = n <= 8 ? 600.f : n <= 10 ? 1200.f : n <= 12 ? 1600.f : n <= 14 ? 2100.f : n <= 16 ? 2600.f : -1.f;
    }
    if (plat::RectTransform* rect = rectViewPackage.get(); rect && width > 0)
        rect->setSizeDelta({width, rect->sizeDelta().y});
}

// Recomputes the tab marks from nothing: all are switched off, then those with something to claim
// are lit again. The shop's outer badge is only ever switched on here, never off.
void ShopManager::CheckedNotifilecation() {
    for (auto& b : notifileShop) setActive(b.get(), false);
    const size_t n = notifileShop.size();
    bool any = false;
    // Marks are counted from the end of the list, where Build puts coins, gems and free in that
    // order: 1 is the free tab, 2 gems, 3 coins. A list too short for the position is skipped.
    auto light = [&](size_t fromEnd, bool on) {
        if (!on || n < fromEnd) return;
        setActive(notifileShop[n - fromEnd].get(), true);
        any = true;
    };
    // The free tab is lit while fewer than three video claims are used or deal 1 or 3 is open.
    // Deal 2, the hero, does not light it.
    light(1, Utils::GetDataInt(kTabFreeCountKey, 0) < 3 || !Utils::isHashkeyData(dealKey(1)) ||
                 !Utils::isHashkeyData(dealKey(3)));
    light(2, Utils::GetInt(kClaimGemsKey, 0) <= 0);
    light(3, Utils::GetInt(kClaimCoinKey, 0) <= 0);
    if (any)
        if (NotifilecationUI* badges = NotifilecationUI::Instance()) badges->NotifilecationShop(true);
}

void ShopManager::onCreate() {
    Dialog<ShopManager>::onCreate();
    // Only the shop that Instance() returns registers as the ShopOffers link, so a second copy
    // cannot replace it.
    if (Instance() == this) ScreenLink<ShopOffers>::set(this);
}

void ShopManager::InitBuyShop(Pack typeInapp) { PackGrants::Grant(typeInapp, PackGrants::Road::ShopCell); }

void ShopManager::BuyPack(Pack typeInapp) {
    plat::Ref<ShopManager> self(this);
    PackPurchase::buy(typeInapp, [self, typeInapp] {
        if (ShopManager* s = self.get()) s->InitBuyShop(typeInapp);
    });
}

void ShopManager::ShowInforPack(Pack typeInapp) {
    PackDialog* dialog = PackDialog::Instance();
    if (!dialog) return;
    plat::Ref<ShopManager> self(this);
    // The callback works out the visible cells again, since a pack dealt with in the dialog may
    // have to leave the grid. It goes through the Ref because the shop may be gone by then.
    dialog->SetData(typeInapp, [self] {
        if (ShopManager* s = self.get()) s->LoadPackage();
    });
    dialog->Show();
}

// Seconds until the free coins or gems can be claimed again, from 0 to kCooldownSeconds. Without a
// claim flag there is no cooldown and the result is 0.
int ShopManager::cooldownLeft(bool isGems) {
    if (Utils::GetInt(isGems ? kClaimGemsKey : kClaimCoinKey, 0) <= 0) return 0;
    const plat::DateTime now = plat::Clock::now();
    // A missing start reads as now, so a flag without a start gives the full wait.
    const auto start = plat::DateTime::parseIso(Utils::GetString(isGems ? kStartGemKey : kStartCoinKey, now.toIso()));
    // A start that does not parse ends the cooldown rather than keeping it for ever.
    if (!start) return 0;
    // A claim made 60 seconds ago leaves 7200 - 60 = 7140. A negative elapsed time is treated as 0
    // below.
    const int64_t elapsed = now.totalSeconds() - start->totalSeconds();
    // A clock set back before the claim never lengthens the cooldown past its two hours.
    const int64_t left = kCooldownSeconds - (elapsed < 0 ? 0 : elapsed);
    return left <= 0 ? 0 : static_cast<int>(left);
}

// Takes the free coins or gems and starts their cooldown. The presence of the flag blocks a second
// claim until tick deletes it.
void ShopManager::claimFree(bool isGems) {
    click();
    const char* flag = isGems ? kClaimGemsKey : kClaimCoinKey;
    if (Utils::isHashkey(flag)) return;
    {
        Utils::WriteGroup group;
        Utils::SetString(isGems ? kStartGemKey : kStartCoinKey, Utils::NowText());
        Utils::SetInt(flag, 1);
        // -1 stands for the currency that this reward does not include.
        popup(isGems ? -1 : kFreeCoins, isGems ? kFreeGems : -1, isGems ? "shop_free_gems" : "shop_free_coins");
        group.commit();
    }
    CheckedNotifilecation();
    // Ticking at once swaps the claim button for the countdown instead of waiting for the next
    // regular tick.
    tick();
}

// Gives the same amounts as the free claim, but neither reads nor starts the cooldown. The
// callback captures only isGems, so the reward does not depend on the shop still being there.
void ShopManager::WatchVideo(bool isGems) {
    click();
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    ads->WatchVideoAds([isGems](bool ok) {
        if (!ok) return message("NOTLOADEDAD");
        popup(isGems ? -1 : kFreeCoins, isGems ? kFreeGems : -1, isGems ? "shop_video_gems" : "shop_video_coins");
    });
}

void ShopManager::ClaimFreeTab() {
    // The day's three claims are refused before any video plays.
    if (Utils::GetDataInt(kTabFreeCountKey, 0) > 2) return;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    plat::Ref<ShopManager> self(this);
    ads->WatchVideoAds([self](bool ok) {
        if (!ok) return message("NOTLOADEDAD");
        // The count is read again because it may have changed while the video was playing.
        const int n = Utils::GetDataInt(kTabFreeCountKey, 0);
        if (n > 2) return;
        Utils::WriteGroup group;
        Utils::SetDataInt(kTabFreeCountKey, n + 1);
        stampDay();
        // The reward follows the day's count before this claim: the first gives 350 coins, the
        // second 500 coins, the third 10 gems.
        popup(n == 0 ? 350 : n == 1 ? 500 : -1, n == 2 ? 10 : -1, "free_tab");
        group.commit();
        // The claim is already committed at this point; only the repaint needs a living shop.
        if (ShopManager* s = self.get()) {
            s->UpdateTabFree();
            s->CheckedNotifilecation();
        }
    });
}

// Deal 1 costs a video, deal 2 hands over the sale hero and deal 3 is bought with coins. Any other
// id does nothing, and each deal is refused once its key exists.
void ShopManager::ClaimDailyDeals(int id) {
    plat::Ref<ShopManager> self(this);
    // Copied into the video callback, this holds the shop through a Ref and quietly does nothing
    // once the shop is gone.
    auto after = [self] {
        if (ShopManager* s = self.get()) {
            s->CheckedNotifilecation();
            s->UpdateTabFree();
        }
    };
    if (id == 1) {
        if (Utils::isHashkeyData(dealKey(1))) return;
        AdsManager* ads = AdsManager::Instance();
        if (!ads) return;
        ads->WatchVideoAds([after](bool ok) {
            if (!ok) return message("NOTLOADEDAD");
            // Checked a second time after the video, so two videos started before either finished
            // pay the deal once.
            if (Utils::isHashkeyData(dealKey(1))) return;
            Utils::WriteGroup group;
            Utils::SetDataBool(dealKey(1), true);
            stampDay();
            popup(500, -1, "deal1");
            group.commit();
            after();
        });
    } else if (id == 2) {
        if (Utils::isHashkeyData(dealKey(2))) return;
        GrantSaleHero();
    } else if (id == 3) {
        if (Utils::isHashkeyData(dealKey(3))) return;
        // A balance exactly equal to the price is enough and leaves 0.
        if (DataUtils::Coin.get() >= kDeal3Coins) {
            {
                // A purchase: the price, the deal, the 10 gems and the spend counters together.
                Utils::WriteGroup group;
                DataUtils::Coin.get() -= kDeal3Coins;
                DataUtils::SaveCoinAll();
                stampDay();
                Utils::SetDataBool(dealKey(3), true);
                RootManager* root = RootManager::Instance();
                if (root) {
                    root->initRewardCoin(-1, -1, kDeal3Gems, -1);
                    root->setSpendAchievementCoin(kDeal3Coins);
                }
                group.commit();
            }
            // The coin display and the result popup follow the commit, so they show a purchase
            // that is already recorded.
            if (TopMenu* top = TopMenu::Instance()) top->setCoin();
            if (ResutlsDialog* p = ResutlsDialog::Instance()) {
                p->Show();
                p->setPaidCoin(-1, -1, kDeal3Gems, -1);
            }
            after();
        } else {
            // Too few coins take the player to the tab where coins are offered, and the message
            // then explains why.
            setTab(TAB_COIN);
            message("NOTCOIN");
        }
    }
}

// Finds the deal cell that carries a hero, which Build marks with isLoadCharacter on the middle
// deal. Callers must handle null.
FreeShopEmty* ShopManager::saleCell() const {
    for (const auto& c : freeShopItem)
        if (FreeShopEmty* cell = c.get(); cell && cell->isLoadCharacter) return cell;
    return nullptr;
}

// Hands over the hero that the sale cell currently offers and marks deal 2 as taken. Nothing is
// written when the root or cell is missing, the sale is closed or the hero is already owned.
void ShopManager::GrantSaleHero() {
    RootManager* root = RootManager::Instance();
    FreeShopEmty* cell = saleCell();
    if (!root || !cell) return;
    const CharacterState hero = cell->GetCharacterState();
    // The deal is spent only on a hero it really hands over.
    if (!cell->saleOpen() || owned(hero)) return;
    {
        // The hero and the deal's key are saved as one group, so neither is stored without the
        // other.
        Utils::WriteGroup group;
        root->UnlockedCharacter(hero);
        Utils::SetDataBool(dealKey(2), true);
        stampDay();
        group.commit();
    }
    if (NotifilecationUI* badges = NotifilecationUI::Instance()) badges->NotifilecationHero(true);
    if (DialogManager* dm = DialogManager::Instance())
        if (DialogUnlockCharacter* c = dm->unlockCharacter.get()) {
            c->SetCharacter(hero);
            c->Show();
        }
    CheckedNotifilecation();
    UpdateTabFree();
}

void ShopManager::RotateSaleHero() {
    if (FreeShopEmty* cell = saleCell()) cell->UnLockedItem();
}

void ShopManager::InitFreeTab() {
    // With the default of 1, only the first cell of freeShopEmties is unlocked. The deal cells
    // below are unlocked whatever this number is.
    const int enabled = Utils::GetDataInt(kFreeCellsKey, 1, "FREE01");
    for (size_t i = 0; i < freeShopEmties.size(); ++i)
        if (FreeShopEmty* cell = freeShopEmties[i].get()) cell->setLockedFree(static_cast<int>(i) >= enabled);
    for (auto& c : freeShopItem)
        if (FreeShopEmty* cell = c.get()) cell->setLockedFree(false);
}

// Repaints the free tab from the saved keys, so it has to run after any change to them.
void ShopManager::UpdateTabFree() {
    const int n = Utils::GetDataInt(kTabFreeCountKey, 0);
    if (n >= 0 && n <= 3)
        for (int i = 0; i < static_cast<int>(_freeItem.size()) && i < 3; ++i)
            setClaim(_freeItem[static_cast<size_t>(i)], i == n, i < n);
    FreeShopEmty* sale = saleCell();
    for (int id = 1; id <= 3 && id <= static_cast<int>(_freeDaily.size()); ++id) {
        const bool taken = Utils::isHashkeyData(dealKey(id));
        // Deal 2 needs more than an unused key: its cell must exist and its sale must be open. A
        // closed sale that was not taken is greyed as not yet claimable.
        const bool open = !taken && (id != 2 || (sale && sale->saleOpen()));
        setClaim(_freeDaily[static_cast<size_t>(id - 1)], open, taken);
    }
    const std::string claimed = plat::Localization::translate("TITLECLAIMED");
    if (sale) {
        if (Utils::isHashkeyData(dealKey(2))) {
            sale->LockedItem(claimed);
        } else if (plat::ui::Text* t = sale->txt_money.get()) {
            // The hero's name appears only while the sale is open; otherwise the line is blanked
            // so that no earlier name stays behind.
            t->setText(sale->saleOpen() ? heroName(sale->GetCharacterState()) : std::string());
        }
    }
    // The third deal cell has a status line that shows the coin price until the deal is taken.
    if (freeShopItem.size() >= 3)
        if (FreeShopEmty* third = freeShopItem[2].get())
            if (FreeBDEmpty* status = third->freeDBEmpty.get()) {
                if (Utils::isHashkeyData(dealKey(3)))
                    status->SetClaimed(claimed, false);
                else
                    status->SetClaimed(std::to_string(kDeal3Coins), true);
            }
}

// Clears the three video claims and deals 1 and 3 when the stored day is over. Deal 2's key is
// left alone here, and a missing stored day is read as now.
void ShopManager::CheckNewDay() {
    if (!Utils::CheckedTimer(Utils::GetString(kTabFreeDayKey, Utils::NowText()))) return;
    Utils::WriteGroup group;
    Utils::DeleteKeyData(kTabFreeCountKey);
    Utils::DeleteKeyData(dealKey(1));
    Utils::DeleteKeyData(dealKey(3));
    group.commit();
    UpdateTabFree();
    CheckedNotifilecation();
}

// Handles midnight passing while the shop is open. Unlike CheckNewDay it asks no stored day, since
// tick has already seen the change, and it stamps the new day itself.
void ShopManager::dayEnd() {
    {
        Utils::WriteGroup group;
        Utils::DeleteKeyData(kTabFreeCountKey);
        Utils::DeleteKeyData(dealKey(1));
        Utils::DeleteKeyData(dealKey(3));
        stampDay();
        group.commit();
    }
    // The hero is rotated before the repaint, because UpdateTabFree reads the sale cell's hero and
    // whether its sale is open.
    RotateSaleHero();
    UpdateTabFree();
    CheckedNotifilecation();
}

// Advances the three countdowns and ends finished cooldowns. Texts are written only when their
// number of seconds changes, so calling it often is cheap; while the shop is hidden it does
// nothing.
void ShopManager::tick() {
    if (!gameObject().activeInHierarchy()) return;
    const plat::DateTime now = plat::Clock::now();
    // The day countdown runs to the next local midnight: at 23:59:59 one second is left, at
    // midnight it reads 0:00:00, and the day's end is handled once, a second later.
    if (countdownDay_ >= 0 && now.day() != countdownDay_ && now.totalSeconds() - now.date().totalSeconds() >= 1) {
        // Set before dayEnd, so the following ticks no longer see a change of day.
        countdownDay_ = now.day();
        dayEnd();
    }
    const int dayLeft = static_cast<int>(now.date().addDays(1).totalSeconds() - now.totalSeconds());
    if (dayLeft != shownDayLeft_) {
        shownDayLeft_ = dayLeft;
        if (auto* t = txt_countDownTabFree.get()) t->setText("<color=#fdfed4>" + clockText(dayLeft) + "</color>");
    }
    for (bool isGems : {false, true}) {
        int& shown = isGems ? shownGemLeft_ : shownCoinLeft_;
        const char* flag = isGems ? kClaimGemsKey : kClaimCoinKey;
        const int left = cooldownLeft(isGems);
        // The wait is over but the flag is still stored. It has to be deleted, not set to 0,
        // because claimFree refuses as long as the key exists.
        if (left == 0 && Utils::isHashkey(flag)) {
            Utils::WriteGroup group;
            Utils::DeleteKey(flag);
            Utils::DeleteKey(isGems ? kStartGemKey : kStartCoinKey);
            group.commit();
            CheckedNotifilecation();
        }
        if (left == shown) continue;
        shown = left;
        plat::ui::Text* text = (isGems ? txt_countDownGems : txt_countDownCoin).get();
        // The claim button and the countdown text take turns: the button shows at 0, the text
        // above 0.
        setShown(isGems ? btn_claimGems : btn_clamCoin, left == 0);
        if (text) {
            text->gameObject().setActive(left > 0);
            // The text counts the seconds still to wait after this one: 1:59:59 right after a claim.
            text->setText(clockText(left > 0 ? left - 1 : 0));
        }
    }
}

// Creates the dialog's objects under root and wires them to one ShopManager. Pages, tab buttons,
// marks, claims and deals are appended in index order, which setTab, CheckedNotifilecation and
// UpdateTabFree rely on.
void ShopManager::Build(plat::GameObject& root) {
    auto& group = root.addComponent<plat::ui::CanvasGroup>();
    root.addComponent<AnimationDialogEffector>().canvasGroup = &group;
    auto& shop = root.addComponent<ShopManager>();
    shop.usingAddStack = true;
    shop.usingBack = true;
    shop.isButtonBack = true;
    shop.isTopBar = true;
    shop.title = TopMenu::key_SHOP;
    plat::Ref<ShopManager> self(&shop);
    // Wraps a button's action so that the shop is looked up through the Ref at each click; a click
    // after the shop is gone does nothing.
    auto on = [self](plat::ui::Button& b, std::function<void(ShopManager&)> action) {
        b.onClick.connect([self, action] {
            if (ShopManager* s = self.get()) action(*s);
        });
    };
    plat::GameObject* panel = DialogLayout::panel(&root, "Panel", "shop_background");
    const char* tabTerms[] = {"SHOPTAB_PACKS", "SHOPTAB_COINS", "SHOPTAB_GEMS", "SHOPTAB_FREE"};
    for (int i = 0; i < 4; ++i) {
        TabShopButton& tab = TabShopButton::Build(*panel, "tab" + std::to_string(i),
                                                  -600.f + 400.f * static_cast<float>(i), 330, tabTerms[i], i > 0);
        on(*tab.GetButton(), [i](ShopManager& s) { s.setTab(i); });
        shop.Tab_button.emplace_back(&tab);
        plat::GameObject* page = plat::GameObject::createUI("page" + std::to_string(i), panel);
        page->rectTransform()->setSizeDelta({1800, 700});
        page->rectTransform()->setAnchoredPosition({0, -120});
        shop.cont_Tab.emplace_back(page);
        // The packs tab adds no mark, so the list holds coins, gems and free, in that order.
        if (i > 0) shop.notifileShop.emplace_back(tab.notifition.get());
    }

    // Packs: a grid of cells, each framed, with its name over its picture, its price under it,
    // and the take and information buttons at its foot.
    plat::GameObject* packs = shop.cont_Tab[0].get();
    plat::GameObject* view = plat::GameObject::createUI("rectViewPackage", packs);
    shop.rectViewPackage = view->rectTransform();
    int index = 0;
    for (const ShopEmpties& r : ShopDatabase::current().shopEmpties) {
        const Pack pack = r.type_inap;
        plat::GameObject* cell = plat::GameObject::createUI("pack_" + LocalPriceInapp::child(pack), view);
        cell->rectTransform()->setSizeDelta({280, 230});
        cell->rectTransform()->setAnchoredPosition(
            {-750.f + 300.f * static_cast<float>(index % 6), 240.f - 240.f * static_cast<float>(index / 6)});
        cell->addComponent<plat::ui::Image>("pack_cell_frame");
        DialogLayout::panel(cell, "avatar", r.avatar, {110, 110})->rectTransform()->setAnchoredPosition({0, 18});
        DialogLayout::label(cell, "txt_name", {0, 92}, LocalPriceInapp::name(pack), {260, 40});
        DialogLayout::text(cell, "txt_price", {0, -52}, "<color=#ffd24a>" + LocalPriceInapp::price(pack) + "</color>",
                           {260, 34});
        plat::ui::Button& take = DialogLayout::button(cell, "btn_take", {-52, -90}, "TAKEPACK", {160, 44});
        on(take, [pack](ShopManager& s) {
            click();
            s.BuyPack(pack);
        });
        plat::ui::Button& info = DialogLayout::button(cell, "btn_info", {85, -90}, "INFO", {96, 44});
        on(info, [pack](ShopManager& s) {
            click();
            s.ShowInforPack(pack);
        });
        shop.packCells.push_back({pack, cell});
        ++index;
    }

    // Coins and gems: four bundles each, the free claim with its countdown, and a video.
    for (int tab = 1; tab <= 2; ++tab) {
        const bool gems = tab == 2;
        plat::GameObject* page = shop.cont_Tab[static_cast<size_t>(tab)].get();
        const Pack first = gems ? Pack::handfull_of_gem : Pack::handfull_of_coin;
        for (int i = 0; i < 4; ++i) {
            // The bundles are reached by counting up from the first, so the four coin packs, and
            // likewise the four gem packs, must keep consecutive values in KEY_INAPP.
            const Pack pack = static_cast<Pack>(static_cast<int>(first) + i);
            plat::GameObject* cell = plat::GameObject::createUI("cell_" + LocalPriceInapp::child(pack), page);
            // The bundle's picture, with the first-time badge above it, its name, amount, bonus
            // and price below it, the best-value note and the take button under those, each in
            // a box of its own so no two overlap.
            cell->rectTransform()->setSizeDelta({200, 200});
            cell->rectTransform()->setAnchoredPosition({-600.f + 400.f * static_cast<float>(i), 140});
            cell->addComponent<plat::ui::Image>(gems ? "icon_gem" : "icon_coin");
            PackGrants::Amounts a;
            PackGrants::bundleAmounts(pack, false, a);
            const plat::Vector2 line{360, 46};
            DialogLayout::label(cell, "txt_name", {0, 176}, LocalPriceInapp::name(pack), line);
            DialogLayout::text(cell, "txt_amount", {0, -124}, std::to_string(gems ? a.gem : a.coin), {360, 48});
            const int bonus = gems ? a.gemBonus : a.coinBonus;
            if (bonus > 0) {
                plat::LocalizedLabel& b = DialogLayout::label(cell, "txt_bonus", {0, -166}, "SHOPBONUS", {360, 36});
                b.setParameter("BONUS", std::to_string(bonus));
            }
            DialogLayout::text(cell, "txt_price", {0, -204},
                               "<color=#ffd24a>" + LocalPriceInapp::price(pack) + "</color>", {360, 38});
            plat::GameObject* firstBadge =
                &DialogLayout::label(cell, "txt_frist", {0, 126}, "FIRSTX2", line).gameObject();
            // The badge starts hidden if the first-time offer is already used; ResetFirtsGemCoin
            // hides it later through gemCoinEmpties.
            firstBadge->setActive(!isFirtsGemCoin());
            plat::GameObject* best = nullptr;
            // Only the fourth and last bundle carries the best-value note; for the others best
            // stays null.
            if (i == 3) {
                best = &DialogLayout::label(cell, "txt_mostbest", {0, -240}, "MOSTBEST", {360, 32}).gameObject();
            }
            plat::ui::Button& take = DialogLayout::button(cell, "btn_take", {0, -295}, "TAKEPACK", {200, 70});
            on(take, [pack](ShopManager& s) {
                click();
                s.BuyPack(pack);
            });
            shop.gemCoinEmpties.push_back({pack, firstBadge, best, i == 3});
        }
        plat::ui::Button& claim = DialogLayout::button(page, gems ? "btn_claimGems" : "btn_clamCoin", {-300, -300},
                                                       gems ? "FREEGEMS" : "FREECOINS", {440, 100});
        on(claim, [gems](ShopManager& s) { gems ? s.ClaimGems() : s.ClaimCoin(); });
        // This sits at the same position as the claim button, which works because tick shows only
        // one of the two.
        plat::ui::Text& countdown =
            DialogLayout::text(page, gems ? "txt_countDownGems" : "txt_countDownCoin", {-300, -300}, {}, {320, 90});
        plat::ui::Button& video = DialogLayout::button(page, "btn_watchVideo", {300, -300}, "WATCHVIDEO", {440, 100});
        on(video, [gems](ShopManager& s) { s.WatchVideo(gems); });
        (gems ? shop.btn_claimGems : shop.btn_clamCoin) = &claim;
        (gems ? shop.txt_countDownGems : shop.txt_countDownCoin) = &countdown;
    }

    // The free tab: three video claims, three daily deals, the countdown to the day's end.
    plat::GameObject* free = shop.cont_Tab[3].get();
    FreeShopEmty& head = FreeShopEmty::Build(*free, "countdownCell", 0, 300);
    // The countdown's cell is the only entry in freeShopEmties, so InitFreeTab leaves it unlocked
    // by default.
    shop.freeShopEmties.emplace_back(&head);
    shop.txt_countDownTabFree = &DialogLayout::text(&head.gameObject(), "txt_countDownTabFree", {0, 0}, {}, {600, 90});
    // Each column's texts keep to a box of their own, narrower than the column, so the three
    // columns never run into each other.
    const plat::Vector2 columnText{460, 90};
    const char* claimTerms[] = {"FREECLAIM1", "FREECLAIM2", "FREECLAIM3"};
    const char* dealTerms[] = {"DEAL1", "DEAL2", "DEAL3"};
    for (int i = 0; i < 3; ++i) {
        const float x = -500.f + 500.f * static_cast<float>(i);
        DialogLayout::label(free, std::string("txt_claim") + std::to_string(i + 1), {x, 200}, claimTerms[i],
                            columnText);
        CustomItem& claim = CustomItem::Build(*free, "btn_free" + std::to_string(i + 1), x, 100);
        // All three buttons run the same claim. The saved count, not the button pressed, selects
        // the reward, and UpdateTabFree keeps one button open at a time.
        on(*claim.button(), [](ShopManager& s) {
            click();
            s.ClaimFreeTab();
        });
        shop._freeItem.emplace_back(&claim);
        // A deal's cell: its name, its value or status line, its claim button.
        FreeShopEmty& cell = FreeShopEmty::Build(*free, "deal" + std::to_string(i + 1), x, -140);
        plat::GameObject& at = cell.gameObject();
        DialogLayout::label(&at, std::string("txt_deal") + std::to_string(i + 1), {0, 100}, dealTerms[i], {460, 100});
        CustomItem& deal = CustomItem::Build(at, "btn_deal" + std::to_string(i + 1), 0, -100);
        cell.btn_claim = deal.button();
        on(*deal.button(), [i](ShopManager& s) {
            click();
            // Deal ids start at 1 while i starts at 0; UpdateTabFree undoes the shift when it
            // indexes _freeDaily with id - 1.
            s.ClaimDailyDeals(i + 1);
        });
        shop._freeDaily.emplace_back(&deal);
        if (i == 1) {
            // This flag is how saleCell recognises the hero deal, so it belongs on one cell only.
            cell.isLoadCharacter = true;
            cell._listBuy0_99 = {CharacterState::DeadpoolForm1, CharacterState::SpidermanForm1,
                                 CharacterState::ThorForm1,     CharacterState::IronManForm1,
                                 CharacterState::HulkForm1,     CharacterState::LokiForm1};
            cell.txt_money = &DialogLayout::text(&at, "txt_money", {0, 15}, {}, {460, 50});
        } else if (i == 2) {
            cell.freeDBEmpty = &FreeBDEmpty::Build(at, "freeDBEmpty", 0, 15);
        }
        shop.freeShopItem.emplace_back(&cell);
    }
    // Selecting the first tab comes last because setTab walks the page and button lists, which
    // must be filled by then.
    shop.setTab(TAB_PACKAGE);
}
