/*
 * Runs the popup that shows rewards, asks for an unlock confirmation, or says that currency is
 * short. Every setter goes through arm, which starts a new opening; the first accepted button
 * clears armed_, so one opening is answered once. A reward is either paid before it is shown
 * (paid_) or paid in NoThanks, multiplied if a video was watched. Rewards can also be stored in
 * PendingRewards first, so that a later run can offer or pay them; pendingId_ ties the open panel
 * to its record. In amounts, a negative number stands for a currency that is not part of the
 * reward.
 */
#include "rewards/ResutlsDialog.h"

#include "core/AnimationDialogEffector.h"
#include "core/AudioManager.h"
#include "core/DialogLayout.h"
#include "core/MessengeDialog.h"
#include "core/NumberText.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/HeroesManager.h"
#include "menus/HeroesSelectedManager.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/time/MainThread.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/FilledImage.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/NotifilecationUI.h"
#include "rewards/PendingRewards.h"
#include "services/AdsManager.h"

namespace {

void setShown(plat::GameObject* object, bool on) {
    if (object) object->setActive(on);
}

void setShown(const plat::Ref<plat::ui::Button>& button, bool on) {
    if (auto* b = button.get()) b->gameObject().setActive(on);
}

int typeNumber(ResutlsDialog::TYPE_REWARD_X t) { return static_cast<int>(t); }

// Strips blanks and line ends from both ends only: " A B \n" becomes "A B", and text made of
// nothing else becomes empty.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// Tells the player that no video could be shown; without a message box it does nothing.
void notLoaded() {
    if (MessengeDialog* box = MessengeDialog::Instance()) {
        box->SetMessenge(plat::Localization::translate("NOTLOADEDAD"), -1, false, false, false);
        box->Show();
    }
}

}  // namespace

void ResutlsDialog::onCreate() {
    Dialog<ResutlsDialog>::onCreate();
    // Guards against connecting the handlers twice, which would run each click twice.
    if (bound_ || gameObject().destroying()) return;
    bound_ = true;
    plat::Ref<ResutlsDialog> self(this);
    // The handler holds a reference and looks the dialog up at click time, so a click after the
    // dialog is gone does nothing. Buttons that are not set are skipped.
    auto bind = [self](const plat::Ref<plat::ui::Button>& button, void (ResutlsDialog::*fn)()) {
        if (auto* b = button.get())
            b->onClick.connect([self, fn] {
                if (ResutlsDialog* d = self.get()) (d->*fn)();
            });
    };
    bind(btn_Close, &ResutlsDialog::OnBackPressed);
    bind(btn_confirm, &ResutlsDialog::ClickedConfirm);
    bind(btn_gotShop, &ResutlsDialog::ClickedGoToShop);
    bind(btn_watchVideo, &ResutlsDialog::ClickedWatchVideo);
    bind(btn_RewardX3, &ResutlsDialog::WatchVideoX3);
    bind(btn_nothanks, &ResutlsDialog::NoThanks);
    // Both buttons end in NoThanks; whether the amount is multiplied depends on isWatchVideo, not
    // on which one was pressed.
    bind(btn_claim, &ResutlsDialog::NoThanks);
}

// Clears everything that belongs to the previous opening. Callers that need onCredited, paid_,
// pendingId_ or startOffer_ must therefore set them after the setter that calls this. The raised
// opening_ makes WatchVideoX3 ignore a video answer meant for an earlier panel. A pending record
// is only let go of here, not removed, so it stays in storage.
void ResutlsDialog::arm() {
    ++opening_;
    onCredited = nullptr;
    armed_ = true;
    paid_ = false;
    pendingId_ = 0;
    startOffer_ = false;
}

void ResutlsDialog::setPaidCoin(int coin, int bonusCoin, int gems, int gemsBonus) {
    setPaidCoin(TYPE_REWARD_X::NONE, coin, bonusCoin, gems, gemsBonus);
}

void ResutlsDialog::setPaidCoin(TYPE_REWARD_X typeReward, int coin, int bonusCoin, int gems, int gemsBonus) {
    setResutltCoin(typeReward, coin, bonusCoin, gems, gemsBonus);
    // Set after setResutltCoin, because arm inside it resets the flag.
    paid_ = true;
}

void ResutlsDialog::Close() {
    // Read before the fields are reset. The id counts as given up only while the panel is still
    // armed and unpaid; NoThanks clears both armed_ and pendingId_ before it closes, so a taken
    // reward does not pass through here.
    const int givenUp = armed_ && !paid_ ? pendingId_ : 0;
    const bool chain = startOffer_;
    armed_ = false;
    isWatchVideo = false;
    pendingId_ = 0;
    startOffer_ = false;
    if (givenUp) {
        // Closed without taking: the free reward is given up.
        Utils::WriteGroup group;
        PendingRewards::remove(givenUp);
        group.commit();
    }
    Dialog<ResutlsDialog>::Close();
    // The next reward left by an earlier run follows once this panel has gone.
    if (chain) plat::MainThread::postAfterFrames(30, [] { offerLeftOver(); });
}

void ResutlsDialog::showPanel(bool reward) {
    setShown(Reward.get(), reward);
    setShown(Confirm.get(), !reward);
}

// Any type other than the two video types gives 1, so multiplying by the result is harmless for a
// plain reward.
int ResutlsDialog::factor() const {
    switch (type_reward_x) {
        case TYPE_REWARD_X::REWARD_X2:
            return 2;
        case TYPE_REWARD_X::REWARD_X3:
            return 3;
        default:
            return 1;
    }
}

// Stores a reward for later and returns its id, or 0 when there is nothing to store. Amounts of 0
// or less become -1: 100 coins and 0 gems are kept as 100 and -1, while 0 and 0 add no record.
int ResutlsDialog::owe(TYPE_REWARD_X typeReward, int coins, int gems, const char* road, bool owed) {
    PendingRewards::Reward reward;
    reward.road = road ? road : "";
    reward.coin = coins > 0 ? coins : -1;
    reward.gem = gems > 0 ? gems : -1;
    reward.multiplier = static_cast<int>(typeReward);
    reward.owed = owed;
    if (reward.coin < 0 && reward.gem < 0) return 0;
    Utils::WriteGroup group;
    const int id = PendingRewards::add(reward);
    group.commit();
    return id;
}

// Stores the reward before showing it, so the record exists while the panel is up. NoThanks or
// Close removes it again.
void ResutlsDialog::offer(TYPE_REWARD_X typeReward, int coins, int gems, const char* road) {
    Utils::WriteGroup group;
    const int id = owe(typeReward, coins, gems, road);
    if (id) offerPending(id);
    group.commit();
}

void ResutlsDialog::payOwed(int id) {
    std::optional<PendingRewards::Reward> reward = PendingRewards::find(id);
    // A record that has already been removed pays nothing, so calling this again with the same id
    // has no effect.
    if (!reward) return;
    RootManager* root = RootManager::Instance();
    {
        // The unlock, the payment and the removal of the record share one write group, so that the
        // reward and its record change together.
        Utils::WriteGroup group;
        if (root && reward->hero != CharacterState::None) root->UnlockedCharacter(reward->hero);
        if (root) root->initRewardCoin(reward->coin, -1, reward->gem, -1);
        PendingRewards::remove(id);
        group.commit();
    }
    // The celebration and the badge come after the commit, when the unlock is already written.
    if (reward->hero != CharacterState::None) {
        FortuneWheelManager::celebrate(reward->hero);
        if (NotifilecationUI* badges = NotifilecationUI::Instance()) badges->NotifilecationHero(true);
    }
}

// Chooses between paying at once and letting the player take the reward. Owed rewards, heroes, and
// any reward when there is no popup are paid immediately; the panel then only reports the
// currencies. A hero with 100 coins is unlocked and the coins are paid, and the panel shows 100 as
// paid; a hero alone shows no panel here.
void ResutlsDialog::offerPending(int id) {
    std::optional<PendingRewards::Reward> reward = PendingRewards::find(id);
    if (!reward) return;
    // The stored number is checked before the cast: 0 to 2 are kept, anything else, such as 7,
    // becomes 0.
    const auto type =
        static_cast<TYPE_REWARD_X>(reward->multiplier >= 0 && reward->multiplier <= 2 ? reward->multiplier : 0);
    const bool currencies = reward->coin > 0 || reward->gem > 0;
    ResutlsDialog* popup = Instance();
    if (reward->owed || reward->hero != CharacterState::None || !popup) {
        // The record is gone after this call; reward is a copy, so its amounts can still be shown
        // below.
        payOwed(id);
        if (!popup || !currencies) return;
        popup->Show();
        popup->setPaidCoin(type, reward->coin, -1, reward->gem, -1);
        return;
    }
    popup->Show();
    popup->setResutltCoin(type, reward->coin, -1, reward->gem, -1);
    // Must follow setResutltCoin, whose arm call sets the id to 0. Without it the record would
    // stay after the reward is taken and be offered again.
    popup->pendingId_ = id;
}

// Works once per run of the flag: later calls return false without looking at storage.
bool ResutlsDialog::offerPendingAtStart() {
    if (startOffered_) return false;
    startOffered_ = true;
    return offerLeftOver();
}

// Returns whether any stored reward was found, even if none of them needed a panel. It walks a
// copy of the list, since paying inside the loop removes records from storage.
bool ResutlsDialog::offerLeftOver() {
    std::vector<PendingRewards::Reward> left = PendingRewards::all();
    if (left.empty()) return false;
    ResutlsDialog* popup = Instance();
    if (popup && popup->armed_) return true;  // a panel is up: the rest waits for the next start
    // An owed reward without currencies (a hero) is paid and the next one follows at once.
    for (const PendingRewards::Reward& r : left) {
        offerPending(r.id);
        // Stops at the first reward that opens a panel. With a hero and then 50 coins stored, the
        // hero is paid, the coins are shown, and Close looks for the rest afterwards.
        if (popup && popup->armed_) {
            // Set after offerPending, because arm clears it; Close reads it to decide whether to
            // continue with the next record.
            popup->startOffer_ = true;
            return true;
        }
    }
    return true;
}

// Opens a reward that is not paid yet and keeps the base amounts, which WatchVideoX3 and NoThanks
// multiply later. NONE shows just the claim button. A video type shows the video button first, and
// the refusal button appears when the ring has finished.
void ResutlsDialog::setResutltCoin(TYPE_REWARD_X typeReward, int coin, int bonusCoin, int gems, int gemsBonus) {
    arm();
    type_reward_x = typeReward;
    coinUn = coin;
    coinBonus = bonusCoin;
    gemsUn = gems;
    bonusGems = gemsBonus;
    isWatchVideo = false;
    showPanel(true);
    plat::Log::info("RESULT_00  : ", typeNumber(typeReward));
    const bool withVideo = typeReward != TYPE_REWARD_X::NONE;
    if (withVideo) {
        setShown(btn_claim, false);
        if (auto* l = txt_reward.get()) l->setTerm(typeReward == TYPE_REWARD_X::REWARD_X2 ? "REWARDX2" : "REWARDX3");
    } else {
        setShown(btn_claim, true);
        setShown(btn_RewardX3, false);
        setShown(btn_nothanks, false);
    }
    plat::Log::info("RESULT_01  : ", typeNumber(typeReward));
    InitResultCoin(coin, bonusCoin, gems, gemsBonus);
    plat::Log::info("RESULT_02  : ", typeNumber(typeReward), "  TIMER: ", plat::Time::timeScale());
    if (!withVideo) return;
    plat::Log::info("RESULT_03  : ", typeNumber(typeReward));
    // Hidden again on each opening, since an earlier panel may have left it visible.
    setShown(btn_nothanks, false);
    setShown(btn_RewardX3, true);
    plat::ui::Button* video = btn_RewardX3.get();
    if (!video) return;
    video->setInteractable(true);
    if (auto* ring = video->gameObject().getComponent<FilledImage>()) {
        plat::Ref<ResutlsDialog> self(this);
        ring->StartFiledImage([self, typeReward] {
            plat::Log::info("RESULT_04  : ", typeNumber(typeReward));
            if (ResutlsDialog* d = self.get()) setShown(d->btn_nothanks, true);
        });
    }
}

// Only draws; nothing is paid here. A bonus is added when it is not negative: 100 with bonus 20
// shows 120, with bonus -1 it shows 100. A currency that is not part of the reward must be
// negative, not 0, for the single-currency branches to match.
void ResutlsDialog::InitResultCoin(int coin, int bonusCoin, int gems, int gemsBonus) {
    const int coinShown = bonusCoin >= 0 ? coin + bonusCoin : coin;
    const int gemShown = gemsBonus >= 0 ? gems + gemsBonus : gems;
    // Index 0 of spritesCoinGem is used for coins and 1 for gems; the index is checked against the
    // list before use.
    auto oneCurrency = [this](size_t sprite, int amount) {
        setShown(coinGemImg.get(), false);
        setShown(coinImg.get(), true);
        if (auto* icon = coinImg.get() ? coinImg->getComponent<plat::ui::Image>() : nullptr)
            if (sprite < spritesCoinGem.size()) icon->setSprite(spritesCoinGem[sprite]);
        if (auto* t = txt_all.get()) t->setText(std::to_string(amount));
    };
    if (coin > 0 && gems < 0) {
        oneCurrency(0, coinShown);
    } else if (coin < 0 && gems > 0) {
        oneCurrency(1, gemShown);
    } else if (coin > 0 && gems > 0) {
        setShown(coinGemImg.get(), true);
        setShown(coinImg.get(), false);
        if (auto* t = txt_coin.get()) t->setText(std::to_string(coinShown));
        if (auto* t = txt_gem.get()) t->setText(std::to_string(gemShown));
    }
}

// Asks for the video and, once it was watched, redraws the panel with the multiplied amounts. The
// payment itself waits for the claim button.
void ResutlsDialog::WatchVideoX3() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !armed_) return;
    plat::Ref<ResutlsDialog> self(this);
    // Remembered by value, so the answer can be compared with the opening that is current when it
    // arrives.
    const unsigned opening = opening_;
    ads->WatchVideoAds([self, opening](bool ok) {
        if (!ok) {
            notLoaded();
            return;
        }
        ResutlsDialog* d = self.get();
        // A late answer for a panel that was taken, closed or replaced changes nothing.
        if (!d || d->opening_ != opening || !d->armed_) return;
        d->isWatchVideo = true;
        if (d->type_reward_x == TYPE_REWARD_X::NONE) return;
        setShown(d->btn_RewardX3, false);
        setShown(d->btn_nothanks, false);
        setShown(d->btn_claim, true);
        const int f = d->factor();
        // Absent currencies stay negative under the factor: with 50 coins, no gems and factor 3
        // the call gets 150 and -3, and still draws coins alone.
        d->InitResultCoin(d->coinUn * f, d->coinBonus * f, d->gemsUn * f, d->bonusGems * f);
    });
}

// Takes the reward, for the claim button as well as for the refusal. armed_ is cleared first, so a
// second tap while the panel closes pays nothing.
void ResutlsDialog::NoThanks() {
    if (!armed_) return;
    armed_ = false;
    // These are copied before OnBackPressed, because closing resets the fields.
    const bool watched = isWatchVideo;
    const int pending = pendingId_;
    const bool paid = paid_;
    const std::function<void()> then = std::move(onCredited);
    onCredited = nullptr;
    pendingId_ = 0;  // taken, not given up
    Utils::WriteGroup group;
    if (paid) {
        // Paid when it was granted: only a watched video's extra is paid now.
        const int extra = watched ? factor() - 1 : 0;
        // Example: 50 coins with REWARD_X3 were paid when granted. A watched video gives extra 2
        // and pays 100 more, 150 in total; without the video extra is 0 and nothing is added.
        if (extra > 0)
            if (RootManager* root = RootManager::Instance())
                root->initRewardCoin(coinUn * extra, coinBonus * extra, gemsUn * extra, bonusGems * extra);
    } else {
        // Here nothing has been paid yet, so the full amount goes out: 50 coins give 150 after an
        // X3 video and 50 without one.
        const int f = watched ? factor() : 1;
        if (RootManager* root = RootManager::Instance())
            root->initRewardCoin(coinUn * f, coinBonus * f, gemsUn * f, bonusGems * f);
        // onCredited runs only on this road, after the payment and before the group is committed;
        // a reward set through setPaidCoin does not call it.
        if (then) then();
    }
    // Removed before the panel closes, so that the search for the next stored reward does not find
    // this one again.
    if (pending) PendingRewards::remove(pending);
    group.commit();
    OnBackPressed();
    isWatchVideo = false;
}

// Shows the question on the confirm panel and remembers who asked; ClickedConfirm uses typeSence
// to send the answer back to that screen.
void ResutlsDialog::setCofirm(UnlockType unlockType, float valueUnlock, const std::string& nameCharacter,
                              int typeScene) {
    arm();
    typeSence = typeScene;
    showPanel(false);
    setShown(childConfirm.get(), true);
    setShown(childNotEough.get(), false);
    type = TYPE_RESULT_DIALOG::MESSENGER;
    plat::LocalizedLabel* label = txt_infor.get();
    if (!label) return;
    switch (unlockType) {
        case UnlockType::UnlockByDailyReward:
            // The daily text takes no parameters, so it returns before they are set; the gem and
            // coin texts need the price and the name.
            label->setTerm("UNLOCKTYPEDAILY");
            return;
        case UnlockType::UnlockGems:
            label->setTerm("CONFIRMUNLOCKGEM");
            break;
        case UnlockType::UnlockCoin:
            label->setTerm("CONFIRMUNLOCKCOIN");
            break;
        default:
            return;
    }
    label->setParameters({{"UNLOCKVALUE", NumberText::plain(valueUnlock)}, {"NAME", nameCharacter}});
}

// Uses the same panel as setCofirm, with the shop and video buttons in place of the confirm
// button.
void ResutlsDialog::setNotEnough(const std::string& mess, bool isCoin, int typescene) {
    arm();
    typeSence = typescene;
    showPanel(false);
    setShown(childConfirm.get(), false);
    setShown(childNotEough.get(), true);
    // The message is used as a translation key, so stray blanks around it would keep it from
    // matching.
    if (auto* label = txt_infor.get()) label->setTerm(trimmed(mess));
    IsCoin = isCoin;
    // These texts are fixed, while ClickedWatchVideo pays kVideoCoins or kVideoGems; change the
    // two together.
    if (auto* t = txt_coinNotEoungh.get()) t->setText(isCoin ? "320 <sprite=0>" : "5 <sprite=1>");
}

void ResutlsDialog::ClickedConfirm() {
    if (!armed_) return;
    armed_ = false;
    // The caller is copied and the popup closed first, so whatever the hero screen opens next
    // comes after this panel has been told to go. Any other caller just gets the panel closed.
    const int caller = typeSence;
    OnBackPressed();
    if (caller == HERO_SELECTED) {
        if (HeroesSelectedManager* pick = heroesSelectedManager.get()) pick->ConfirmHeros();
    } else if (caller == HERO_MANAGER) {
        if (HeroesManager* heroes = HeroesManager::Instance()) heroes->ConfirmHeros();
    }
}

void ResutlsDialog::ClickedGoToShop() {
    if (!armed_) return;
    armed_ = false;
    plat::Log::info("VAO UI ");
    const int caller = typeSence;
    OnBackPressed();
    if (caller == HERO_MANAGER) {
        if (HeroesManager* heroes = HeroesManager::Instance()) heroes->GotoShop();
    } else if (HeroesSelectedManager* pick = heroesSelectedManager.get()) {
        pick->GotoShop();
    }
}

void ResutlsDialog::ClickedWatchVideo() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
    if (!armed_) return;
    armed_ = false;
    // Copied now because the answer comes later, when IsCoin may belong to another opening.
    const bool coins = IsCoin;
    typeSence = -1;
    OnBackPressed();
    plat::Ref<ResutlsDialog> self(this);
    // The payment goes through RootManager and does not need the dialog, so a watched video pays
    // even when the popup is gone by then. Only the IsCoin reset needs it.
    if (AdsManager* ads = AdsManager::Instance())
        ads->WatchVideoAds([self, coins](bool ok) {
            if (ok) {
                if (RootManager* root = RootManager::Instance())
                    coins ? root->initRewardCoin(kVideoCoins, -1, -1, -1)
                          : root->initRewardCoin(-1, -1, kVideoGems, -1);
            } else {
                notLoaded();
            }
            if (ResutlsDialog* d = self.get()) d->IsCoin = false;
        });
}

// Creates both panels under one root. Reward starts visible and Confirm hidden, and showPanel
// swaps them later.
void ResutlsDialog::Build(plat::GameObject& root) {
    auto& group = root.addComponent<plat::ui::CanvasGroup>();
    root.addComponent<AnimationDialogEffector>().canvasGroup = &group;
    auto& popup = root.addComponent<ResutlsDialog>();
    popup.usingAddStack = true;
    popup.usingBack = true;

    plat::GameObject* reward = DialogLayout::panel(&root, "Reward", "popup_dim");
    popup.Reward = reward;
    DialogLayout::label(reward, "txt_title", {0, 300}, "REWARD");
    plat::GameObject* one = plat::GameObject::createUI("coinImg", reward);
    one->rectTransform()->setAnchoredPosition({-120, 80});
    one->rectTransform()->setSizeDelta({120, 120});
    one->addComponent<plat::ui::Image>("icon_coin");
    popup.coinImg = one;
    // A child of the icon, so hiding coinImg hides the amount too.
    popup.txt_all = &DialogLayout::text(one, "txt_all", {260, 0});
    plat::GameObject* two = plat::GameObject::createUI("coinGemImg", reward);
    two->setActive(false);
    popup.coinGemImg = two;
    auto line = [two](const char* name, const char* lineName, float y, const char* icon) {
        plat::GameObject* row = plat::GameObject::createUI(lineName, two);
        row->rectTransform()->setAnchoredPosition({-120, y});
        row->rectTransform()->setSizeDelta({100, 100});
        row->addComponent<plat::ui::Image>(icon);
        return &DialogLayout::text(row, name, {240, 0});
    };
    popup.txt_coin = line("txt_coin", "coinLine", 150, "icon_coin");
    popup.txt_gem = line("txt_gem", "gemLine", 20, "icon_gem");

    plat::ui::Button& video = DialogLayout::button(reward, "btn_RewardX3", {0, -140}, "REWARDX2", {420, 120});
    popup.btn_RewardX3 = &video;
    // Takes the button's first child as its label, so the label must stay at index 0; the ring is
    // added after it.
    popup.txt_reward = video.gameObject().child(0)->getComponent<plat::LocalizedLabel>();
    plat::GameObject* ringObject = plat::GameObject::createUI("ring", &video.gameObject());
    ringObject->rectTransform()->setAnchoredPosition({250, 0});
    ringObject->rectTransform()->setSizeDelta({90, 90});
    auto& ringImage = ringObject->addComponent<plat::ui::Image>("ring_countdown");
    // Lets taps on the ring pass through instead of being caught by the picture.
    ringImage.setRaycastTarget(false);
    // The countdown sits on the button object itself, because setResutltCoin looks for it there,
    // while the picture it fills is the child.
    auto& ring = video.gameObject().addComponent<FilledImage>();
    ring.img = &ringImage;
    video.gameObject().setActive(false);
    popup.btn_nothanks = &DialogLayout::button(reward, "btn_nothanks", {0, -300}, "NOTHANKS");
    popup.btn_nothanks->gameObject().setActive(false);
    popup.btn_claim = &DialogLayout::button(reward, "btn_claim", {0, -140}, "CLAIM");
    popup.btn_Close = &DialogLayout::button(&root, "btn_Close", {820, 420}, "CLOSE", {140, 110});

    plat::GameObject* confirm = DialogLayout::panel(&root, "Confirm", "popup_dim");
    confirm->setActive(false);
    popup.Confirm = confirm;
    popup.txt_infor = &DialogLayout::label(confirm, "txt_infor", {0, 160}, "CONFIRMUNLOCKCOIN");
    plat::GameObject* yes = plat::GameObject::createUI("childConfirm", confirm);
    popup.childConfirm = yes;
    popup.btn_confirm = &DialogLayout::button(yes, "btn_confirm", {0, -160}, "CONFIRM");
    plat::GameObject* shortOf = plat::GameObject::createUI("childNotEough", confirm);
    shortOf->setActive(false);
    popup.childNotEough = shortOf;
    popup.btn_gotShop = &DialogLayout::button(shortOf, "btn_gotShop", {-230, -160}, "GOTOSHOP");
    plat::ui::Button& forVideo = DialogLayout::button(shortOf, "btn_watchVideo", {230, -160}, "WATCHVIDEO");
    popup.btn_watchVideo = &forVideo;
    popup.txt_coinNotEoungh = &DialogLayout::text(shortOf, "txt_coinNotEoungh", {230, -40});
    // The close button sits over the panels.
    popup.btn_Close->gameObject().setSiblingIndex(root.childCount() - 1);
}
