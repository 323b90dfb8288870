/*
 * Runs the spin dialog: it takes the price of a spin, starts the fortune wheel or the ten-spin
 * panel, and counts each spin towards unlocking one hero. onCreate finds the widgets, and Show
 * then picks the hero entry in information; while that is null, counting and claiming do nothing.
 * The free spin's cooldown and the hero's count live in stored keys, so both outlast the dialog.
 * Related writes share a WriteGroup that is committed once the whole step is done.
 */
#include "rewards/SpinManager.h"

#include <cctype>
#include <cstdio>

#include "core/AnimationDialogEffector.h"
#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/DialogLayout.h"
#include "core/IndexInformation.h"
#include "core/MessengeDialog.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/TopMenu.h"
#include "platform/app/Clock.h"
#include "platform/app/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/loc/Localization.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/DialogUnlockCharacter.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/NotifilecationUI.h"
#include "rewards/RewardSpinToTime.h"
#include "rewards/SpinBands.h"
#include "services/AdsManager.h"
#include "services/HandleFireBase.h"

namespace {

void click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}

void message(const char* term, int goTo, bool heroSelected) {
    MessengeDialog* box = MessengeDialog::Instance();
    if (!box) return;
    box->SetMessenge(plat::Localization::translate(term), goTo, false, heroSelected, false);
    box->Show();
}

// Leaves the button as it is when the root is absent or its sprite list is too short for the
// index.
void buttonLook(plat::ui::Button* button, int sprite) {
    RootManager* root = RootManager::Instance();
    if (!button || !root || sprite >= static_cast<int>(root->sprButton.size())) return;
    if (auto* img = button->gameObject().getComponent<plat::ui::Image>())
        img->setSprite(root->sprButton[static_cast<size_t>(sprite)]);
}

}  // namespace

void SpinManager::onCreate() {
    Dialog<SpinManager>::onCreate();
    // The base call can leave this object marked for destruction; nothing is bound then.
    if (gameObject().destroying()) return;
    plat::Ref<SpinManager> self(this);
    // Finds a button by path and connects a member function to it. The handler goes through the
    // Ref and checks it, so a click that arrives after the dialog is gone does nothing. A missing
    // object or button gives null, which the later code tests for.
    auto bind = [&](const char* path, void (SpinManager::*action)()) {
        plat::GameObject* o = gameObject().findChild(path);
        auto* b = o ? o->getComponent<plat::ui::Button>() : nullptr;
        if (!b) return b;
        b->onClick.connect([self, action] {
            if (SpinManager* d = self.get()) (d->*action)();
        });
        return b;
    };
    plat::GameObject* close = gameObject().findChild("Panel/btn_Close");
    if (auto* b = close ? close->getComponent<plat::ui::Button>() : nullptr)
        b->onClick.connect([self] {
            if (SpinManager* d = self.get()) d->OnBackPressed();
        });
    btn_free = plat::Ref<plat::ui::Button>(bind("Panel/btn_free", &SpinManager::SpinToFree));
    btn_watchvideo = plat::Ref<plat::ui::Button>(bind("Panel/btn_watchvideo", &SpinManager::SpinToWatchVideo));
    btn_spintoget = plat::Ref<plat::ui::Button>(bind("Panel/btn_spintoget", &SpinManager::SpineToTime));
    btn_unlockCheracter =
        plat::Ref<plat::ui::Button>(bind("Panel/btn_unlockCheracter", &SpinManager::SpinUnlockedCharacter));
    if (plat::GameObject* w = gameObject().findChild("Panel/FortuneWheel"))
        fortuneWheel = plat::Ref<FortuneWheelManager>(w->getComponent<FortuneWheelManager>());
    if (plat::GameObject* p = gameObject().findChild("RewardSpin"))
        rewardSpin = plat::Ref<RewardSpinToTime>(p->getComponent<RewardSpinToTime>());
    if (plat::GameObject* t = gameObject().findChild("Panel/txt_nameCharacter"))
        txt_nameCharacter = plat::Ref<plat::ui::Text>(t->getComponent<plat::ui::Text>());
    if (plat::GameObject* a = gameObject().findChild("Panel/img_avatarCharacter"))
        img_avatarCharacter = plat::Ref<plat::ui::Image>(a->getComponent<plat::ui::Image>());
    // The label is searched below its own button, since both buttons name their label child "txt".
    if (btn_free.get())
        if (plat::GameObject* t = btn_free->gameObject().findChild("txt"))
            txt_free = plat::Ref<plat::LocalizedLabel>(t->getComponent<plat::LocalizedLabel>());
    if (btn_unlockCheracter.get())
        if (plat::GameObject* t = btn_unlockCheracter->gameObject().findChild("txt"))
            txt_watchvideoCharacter = plat::Ref<plat::LocalizedLabel>(t->getComponent<plat::LocalizedLabel>());
}

void SpinManager::Show() {
    Dialog<SpinManager>::Show();
    if (RewardSpinToTime* panel = rewardSpin.get()) {
        // The panel gets the wheel here, before any batch can be bought.
        panel->setFortuneWheelManager(fortuneWheel.get());
        panel->Clear();
        // A panel still busy after Clear stays visible, so its batch is not hidden halfway.
        if (!panel->busy()) panel->gameObject().setActive(false);
    }
    RootManager* root = RootManager::Instance();
    CharacterState hero = SpinBands::current()->spinHero;
    information = root ? root->GetIndexInformation(hero) : nullptr;
    if (FortuneWheelManager* wheel = fortuneWheel.get()) wheel->ChangedAItem();
    if (information) {
        if (plat::ui::Text* t = txt_nameCharacter.get()) t->setText(information->name);
        if (plat::ui::Image* a = img_avatarCharacter.get(); a && !information->spAvatar.empty())
            a->setSprite(information->spAvatar.front());
        // The stored count replaces the one in memory, so reopening the dialog does not add spins
        // twice.
        information->numberUsedSpin = static_cast<float>(
            Utils::GetDataInt("KEY_GRAVENDOR_UNLOCKED_CHARACTER_COUNT", 0, characterStateChild(hero)));
    }
    // Must come before InitCountSpin, which changes this sprite only once the needed count is
    // reached and would otherwise have its choice overwritten.
    buttonLook(btn_unlockCheracter.get(), 5);
    tick_ = 0.f;
    refreshFree();
    InitCountSpin(0);
}

void SpinManager::Close() {
    // A ten-spin batch already paid for is taken as it stands.
    if (RewardSpinToTime* panel = rewardSpin.get(); panel && panel->busy()) panel->takeAsItStands();
    Dialog<SpinManager>::Close();
    isHeroSelected = false;
    // Each callback is moved out and its field cleared before the call, so it runs once and may
    // set a new one for a later close. OnClose is read only after the first callback returns, so
    // one set in there still runs during this close.
    std::function<void()> first = std::move(OnCompleteClose);
    OnCompleteClose = nullptr;
    if (first) first();
    std::function<void()> second = std::move(OnClose);
    OnClose = nullptr;
    if (second) second();
}

// Covers the three buttons that start spins; the hero's claim button and the close button keep
// working while the wheel turns.
void SpinManager::setSpinButtons(bool on) {
    for (auto* b : {btn_free.get(), btn_spintoget.get(), btn_watchvideo.get()})
        if (b) b->setInteractable(on);
}

void SpinManager::logEvent(const std::string& name) {
    if (HandleFireBase* analytics = HandleFireBase::Instance()) analytics->LogEventWithString(name);
}

void SpinManager::showSpinCount(int spins) {
    plat::LocalizedLabel* label = txt_watchvideoCharacter.get();
    if (!label) return;
    label->setTerm("SPINTOGET");
    label->setParameter("SPINROLL", std::to_string(spins));
    // The count the hero needs, so the label says how far it is.
    if (information) label->setParameter("SPINNEED", std::to_string(static_cast<int>(information->valueUnlock)));
}

// Adds count spins to the hero's total, stores it and redraws the claim button's label. A count of
// 0 adds nothing and serves as a refresh, though it still logs the event. For example, 45 stored
// spins plus a batch of 10 make 55; if valueUnlock is 50, the progress text is set first and then
// replaced by the claim text.
void SpinManager::InitCountSpin(int count) {
    IndexInformation* info = information;
    if (!info) return;
    CharacterState hero = info->id;
    info->numberUsedSpin = info->numberUsedSpin + static_cast<float>(count);
    int spins = static_cast<int>(info->numberUsedSpin);
    showSpinCount(spins);
    Utils::SetDataInt("KEY_GRAVENDOR_UNLOCKED_CHARACTER_COUNT", spins, characterStateChild(hero));
    std::string upper = characterStateName(hero);
    // toupper is undefined for negative values, which a plain char may hold, hence the cast.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    logEvent("SPINNER_UNLOCKED__" + upper);
    if (static_cast<float>(spins) >= info->valueUnlock) {
        // UnlockType::None means the hero has nothing left to unlock, so the label says claimed
        // instead of offering the claim.
        bool owned = info->unlockType == UnlockType::None;
        buttonLook(btn_unlockCheracter.get(), owned ? 5 : 0);
        if (plat::LocalizedLabel* label = txt_watchvideoCharacter.get()) {
            label->clearParameters();
            label->setTerm(owned ? "TITLECLAIMED" : "CLAIM");
        }
    }
}

// The cooldown is on as long as KEY_FREE_SPIN_CLAIM exists; its value is not read here. The start
// time only tells how much of the wait is left.
void SpinManager::SaveTimeSpin() {
    Utils::SetString(KEY_FREE_SPIN_START_ALL, plat::Clock::now().toIso());
    Utils::SetInt(KEY_FREE_SPIN_CLAIM, 1);
}

// Seconds left, worked out from the stored start on each call. Zero or less means the wait is
// over, and so does a missing claim key.
double SpinManager::remainingFree() const {
    if (!Utils::isHashkey(KEY_FREE_SPIN_CLAIM)) return 0;
    std::optional<plat::DateTime> at = plat::DateTime::parseIso(Utils::GetString(KEY_FREE_SPIN_START_ALL, ""));
    // An unreadable start ends the cooldown rather than holding the free spin back for ever.
    if (!at) return 0;
    return static_cast<double>(kFreeCooldown) -
           static_cast<double>(plat::Clock::now().totalSeconds() - at->totalSeconds());
}

// Handles only the state without a cooldown; during one, DealyCheckedTimer writes the label.
void SpinManager::refreshFree() {
    plat::LocalizedLabel* label = txt_free.get();
    if (!Utils::isHashkey(KEY_FREE_SPIN_CLAIM)) {
        if (label) {
            label->clearParameters();
            label->setTerm("FREE");
        }
    }
}

// Ends the cooldown once its time is up, otherwise shows the time left. It is this deletion of the
// claim key that makes SpinToFree free again, not the clock by itself.
void SpinManager::DealyCheckedTimer() {
    if (!Utils::isHashkey(KEY_FREE_SPIN_CLAIM)) return;
    double remaining = remainingFree();
    plat::LocalizedLabel* label = txt_free.get();
    if (remaining <= 0) {
        {
            Utils::WriteGroup group;
            Utils::DeleteKey(KEY_FREE_SPIN_START_ALL);
            Utils::DeleteKey(KEY_FREE_SPIN_CLAIM);
            group.commit();
        }
        // Has to follow the deletion, because refreshFree sets the label only when the claim key
        // is gone.
        refreshFree();
        return;
    }
    if (!label) return;
    auto left = static_cast<int64_t>(remaining);
    char text[16];
    // 7384 seconds give 2 hours, 123 % 60 = 3 minutes and 4 seconds, shown as "2:03:04". Hours are
    // taken modulo 24, so the text fits waits shorter than a day.
    std::snprintf(text, sizeof text, "%d:%02d:%02d", static_cast<int>((left / 3600) % 24),
                  static_cast<int>((left / 60) % 60), static_cast<int>(left % 60));
    label->setTerm("WAITFREESPIN");
    label->setParameter("TIMERON", text);
}

void SpinManager::update() {
    // Unscaled time keeps the countdown going when the game's time scale is changed or zero.
    tick_ += plat::Time::unscaledDeltaTime();
    if (tick_ < 1.f) return;
    // Subtracting instead of zeroing keeps the remainder: a check at 1.02 leaves 0.02 for the next
    // second, so the checks do not drift.
    tick_ -= 1.f;
    DealyCheckedTimer();
}

// One button for two kinds of spin: without the claim key the spin is free and starts the
// cooldown, with it the spin costs kCoinSpin coins.
void SpinManager::SpinToFree() {
    click();
    FortuneWheelManager* wheel = fortuneWheel.get();
    if (!wheel || wheel->_isStarted) return;
    RootManager* root = RootManager::Instance();
    plat::Ref<SpinManager> self(this);
    // Given to the wheel to call when the spin is over; it undoes the setSpinButtons(false) below.
    auto done = [self] {
        if (SpinManager* d = self.get()) d->setSpinButtons(true);
    };
    const char* event = "SPINNER_FREE";
    {
        Utils::WriteGroup group;
        if (Utils::isHashkey(KEY_FREE_SPIN_CLAIM)) {
            // Tested before anything changes, so this early return leaves the wheel, the coins and
            // the count untouched.
            if (DataUtils::Coin < kCoinSpin) {
                message("NOTCOIN", 4, isHeroSelected);
                return;
            }
            wheel->TurnWheel(done, true);
            DataUtils::SaveCoin(-kCoinSpin);
            if (root) root->setSpendAchievementCoin(kCoinSpin);
            event = "SPINNER_COIN";
        } else {
            wheel->TurnWheel(done);
            SaveTimeSpin();
        }
        if (root) root->setSpendSpin(1);
        setSpinButtons(false);
        // The spin's own event comes before the spin hero's count.
        logEvent(event);
        InitCountSpin(1);
        // Payment or cooldown start, achievement progress and hero count are committed together,
        // after the last of them.
        group.commit();
    }
    // After the coins were taken, so that the top bar can pick up the new balance.
    if (TopMenu* top = TopMenu::Instance()) top->setCoin();
    tick_ = 0.f;
}

void SpinManager::SpinToWatchVideo() {
    click();
    FortuneWheelManager* wheel = fortuneWheel.get();
    AdsManager* ads = AdsManager::Instance();
    if (!wheel || wheel->_isStarted || !ads) return;
    plat::Ref<SpinManager> self(this);
    // The result arrives later, when the dialog may be gone or the wheel already turning, so the
    // callback looks up and checks both again instead of using the pointers above. The spin and
    // its count are given only on success.
    ads->WatchVideoAds([self](bool ok) {
        SpinManager* d = self.get();
        if (!d) return;
        FortuneWheelManager* w = d->fortuneWheel.get();
        if (!ok) {
            message("NOTLOADEDAD", -1, false);
            return;
        }
        if (!w || w->_isStarted) return;
        {
            Utils::WriteGroup group;
            d->InitCountSpin(1);
            w->TurnWheel(
                [self] {
                    if (SpinManager* s = self.get()) s->setSpinButtons(true);
                },
                true);
            if (RootManager* root = RootManager::Instance()) root->setSpendSpin(1);
            group.commit();
        }
        d->setSpinButtons(false);
        d->logEvent("SPINNER_WATCH_VIDEO");
    });
}

// Sells a batch of ten for kTenSpinGems gems. The batch plays in its own panel, yet the wheel must
// exist too, since Show handed it to that panel.
void SpinManager::SpineToTime() {
    click();
    RewardSpinToTime* panel = rewardSpin.get();
    if (!fortuneWheel.get() || !panel) return;
    // One batch at a time: while its panel is up the ten-spin cannot be bought again.
    if (panel->busy()) return;
    if (DataUtils::Gem < kTenSpinGems) {
        message("NOTGEM", 2, isHeroSelected);
        return;
    }
    // The panel was switched off by Show, so it is activated before it is reset and started.
    panel->gameObject().setActive(true);
    panel->Hide();
    {
        Utils::WriteGroup group;
        DataUtils::SaveGem(-kTenSpinGems);
        // The batch counts as ten spins towards the hero, just as ten single ones would.
        InitCountSpin(10);
        if (RootManager* root = RootManager::Instance()) {
            root->setSpendAchiementGems(kTenSpinGems);
            root->setSpendSpin(10);
        }
        panel->show();
        group.commit();
    }
    if (TopMenu* top = TopMenu::Instance()) top->setGem();
    logEvent("SPINNER_DIAMOND");
}

// Claims the hero once enough spins are counted. With valueUnlock at 50, 49 spins only refresh the
// label; at 50 the claim goes on, unless the stored flag or the unlock type shows that it was
// already made.
void SpinManager::SpinUnlockedCharacter() {
    click();
    IndexInformation* info = information;
    if (!info) return;
    int spins = static_cast<int>(info->numberUsedSpin);
    if (static_cast<float>(spins) < info->valueUnlock) {
        // Short of the count: the label shows it, nothing else happens.
        showSpinCount(spins);
        return;
    }
    if (Utils::GetBool(KEY_UNLOCKED_CHARACTER_80, false) || info->unlockType == UnlockType::None) return;
    RootManager* root = RootManager::Instance();
    if (!root) return;
    CharacterState hero = info->id;
    {
        Utils::WriteGroup group;
        root->UnlockedCharacter(hero);
        // Stored in the same group as the unlock, so that the flag blocking a second claim goes
        // with the hero it stands for.
        Utils::SetBool(KEY_UNLOCKED_CHARACTER_80, true);
        group.commit();
    }
    FortuneWheelManager::celebrate(hero);
    buttonLook(btn_unlockCheracter.get(), 5);
    if (NotifilecationUI* badges = NotifilecationUI::Instance()) badges->NotifilecationShop(true);
    // Adds no spins; it redraws the label from the unlock type as it is after the claim.
    InitCountSpin(0);
}

// Creates the objects that onCreate looks up by path, so a name or parent changed here must be
// changed there too; a lookup that fails leaves its widget null without an error.
void SpinManager::Build(plat::GameObject& root) {
    auto& group = root.addComponent<plat::ui::CanvasGroup>();
    root.addComponent<AnimationDialogEffector>().canvasGroup = &group;
    auto& spin = root.addComponent<SpinManager>();
    spin.usingAddStack = true;
    spin.usingBack = true;
    spin.isTopBar = true;
    spin.isButtonBack = true;
    spin.title = "SPIN";
    plat::GameObject* panel = DialogLayout::panel(&root, "Panel", "popup_dim");
    DialogLayout::label(panel, "txt_title", {0, 360}, "TITLESPIN");
    // Below the top bar, which the spin dialog shows with its back button.
    DialogLayout::button(panel, "btn_Close", {840, 300}, "CLOSE", {140, 110});
    plat::GameObject* wheel = plat::GameObject::createUI("FortuneWheel", panel);
    FortuneWheelManager::Build(*wheel);
    wheel->transform().setLocalPosition({-300, -40, 0});
    DialogLayout::panel(panel, "img_avatarCharacter", "avatar_random", {120, 120})
        ->rectTransform()
        ->setAnchoredPosition({190, 250});
    // Clear of the close button on its right.
    DialogLayout::text(panel, "txt_nameCharacter", {480, 250}, {}, {440, 90});
    DialogLayout::button(panel, "btn_free", {500, 100}, "FREE");
    DialogLayout::button(panel, "btn_watchvideo", {500, -30}, "SPINVIDEO");
    DialogLayout::button(panel, "btn_spintoget", {500, -160}, "SPINTEN");
    DialogLayout::button(panel, "btn_unlockCheracter", {500, -290}, "SPINTOGET");
    // A child of the root, not of Panel, which is why its lookup path has no "Panel/" prefix.
    RewardSpinToTime::Build(*plat::GameObject::createUI("RewardSpin", &root));
}
