/*
 * Draws a batch of wheel prizes in one go, reveals them slot by slot and pays them once, doubled
 * if the player watches a video. show() decides and records the whole batch as an owed pending
 * reward, then step(), driven by fixedUpdate, uncovers the slots and brings in the video button
 * and later the no-thanks button. The ways of taking the batch all end in pay(), which credits it
 * and removes the pending record. active_ is true from show() to pay() and guards them all;
 * coinReward and gemReward stay undoubled, the factor being applied on display and on payment.
 */
#include "rewards/RewardSpinToTime.h"

#include <string>

#include "core/AudioManager.h"
#include "core/DialogLayout.h"
#include "core/IndexInformation.h"
#include "core/MessengeDialog.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/app/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/loc/Localization.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/DialogUnlockCharacter.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/NotifilecationUI.h"
#include "rewards/PendingRewards.h"
#include "services/AdsManager.h"

namespace {

void click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}

void showButton(const plat::Ref<plat::ui::Button>& b, bool on) {
    if (plat::ui::Button* button = b.get()) button->gameObject().setActive(on);
}

// ITEM counts as 15 gems, which is what its slot pays when the draw cannot give a hero. A kind
// without a case is worth 0.
int amountOf(RewardSpinToTime::TypeReward kind) {
    switch (kind) {
        case RewardSpinToTime::TypeReward::Coin100:
            return 100;
        case RewardSpinToTime::TypeReward::Coin200:
            return 200;
        case RewardSpinToTime::TypeReward::Coin400:
            return 400;
        case RewardSpinToTime::TypeReward::Coin600:
            return 600;
        case RewardSpinToTime::TypeReward::DIA4:
            return 4;
        case RewardSpinToTime::TypeReward::DIA10:
            return 10;
        case RewardSpinToTime::TypeReward::DIA15:
        case RewardSpinToTime::TypeReward::ITEM:
            return 15;
    }
    return 0;
}

bool isGem(RewardSpinToTime::TypeReward kind) {
    return kind == RewardSpinToTime::TypeReward::DIA4 || kind == RewardSpinToTime::TypeReward::DIA10 ||
           kind == RewardSpinToTime::TypeReward::DIA15 || kind == RewardSpinToTime::TypeReward::ITEM;
}

}  // namespace

int RewardSpinToTime::GetIndexRotated() const {
    // The random hook, when set, supplies the roll in place of plat::Random; either way the roll
    // is looked up in minMaxSpins, which Build fills.
    int r = random ? random() : plat::Random::range(0, 1000);
    return SpinBands::bandOf(minMaxSpins, r);
}

RewardSpinToTime::TypeReward RewardSpinToTime::GetTypeReward() const {
    int band = GetIndexRotated();
    // A band index with no entry in kBandKinds falls back to the 100 coin kind instead of reading
    // outside the table.
    if (band < 0 || band >= static_cast<int>(kBandKinds.size())) return TypeReward::Coin100;
    return kBandKinds[static_cast<size_t>(band)];
}

void RewardSpinToTime::show() {
    isRewardx2 = false;
    coinReward = 0;
    gemReward = 0;
    slots.assign(kSlots, Slot{});
    RootManager* root = RootManager::Instance();
    for (Slot& slot : slots) {
        TypeReward kind = GetTypeReward();
        // Requiring state to be None limits a batch to one hero: once a slot has set it, a further
        // ITEM falls through and becomes 15 gems.
        if (kind == TypeReward::ITEM && root && root->isRewardItem && state == CharacterState::None && fortune &&
            !fortune->isCheckedItem()) {
            state = fortune->GetCharacterState();
            slot.hero = state;
            // The -1 marks a hero slot for showSlot, and the continue keeps it out of the coin and
            // gem totals.
            slot.value = -1;
            continue;
        }
        slot.gem = isGem(kind);
        slot.value = amountOf(kind);
        (slot.gem ? gemReward : coinReward) += slot.value;
    }
    // The batch is owed from the moment it is drawn, in the write group of its price.
    PendingRewards::Reward batch;
    batch.road = "ten_spin";
    // Slots of 200 coins, 400 coins and 10 gems record coin 600 and gem 10; a currency that was
    // not drawn is recorded as -1, not 0.
    batch.coin = coinReward > 0 ? coinReward : -1;
    batch.gem = gemReward > 0 ? gemReward : -1;
    batch.multiplier = 1;  // its video doubles it
    batch.owed = true;
    batch.hero = state;
    {
        Utils::WriteGroup group;
        pendingId_ = PendingRewards::add(batch);
        group.commit();
    }
    Clear();
    showButton(btn_reward, false);
    showButton(btn_nothanks, false);
    showButton(btn_claim, false);
    revealed = 0;
    clock_ = 0.f;
    offering_ = false;
    active_ = true;
}

void RewardSpinToTime::Hide() {
    showButton(btn_nothanks, false);
    showButton(btn_reward, false);
}

void RewardSpinToTime::Clear() {
    for (auto& t : slotTexts)
        if (plat::ui::Text* text = t.get()) text->setText("");
    for (auto& a : slotAvatars)
        if (plat::ui::Image* image = a.get()) image->gameObject().setActive(false);
}

// The factor changes the printed number and not the slot, so drawing a 400 coin slot again with 2
// shows 800 while its stored value stays 400. A hero slot ignores the factor.
void RewardSpinToTime::showSlot(int i, int factor) {
    if (i < 0 || i >= static_cast<int>(slots.size()) || i >= static_cast<int>(slotTexts.size())) return;
    plat::ui::Text* text = slotTexts[static_cast<size_t>(i)].get();
    if (!text) return;
    const Slot& slot = slots[static_cast<size_t>(i)];
    plat::ui::Image* avatar =
        i < static_cast<int>(slotAvatars.size()) ? slotAvatars[static_cast<size_t>(i)].get() : nullptr;
    if (slot.value <= 0) {
        // A hero shows its first avatar and no number.
        text->setText("");
        RootManager* root = RootManager::Instance();
        IndexInformation* info = root ? root->GetIndexInformation(slot.hero) : nullptr;
        if (avatar) {
            // A hero without a record or without avatars still gets a picture, the avatar_random
            // sprite.
            avatar->setSprite(info && !info->spAvatar.empty() ? info->spAvatar.front() : "avatar_random");
            avatar->gameObject().setActive(true);
        }
        return;
    }
    if (avatar) {
        avatar->setSprite(slot.gem ? "icon_gem" : "icon_coin");
        avatar->gameObject().setActive(true);
    }
    text->setText(plat::Localization::translate(slot.gem ? "SPINSLOTGEMS" : "SPINSLOTCOINS",
                                                {{"AMOUNT", std::to_string(slot.value * factor)}}));
}

void RewardSpinToTime::step(float dt) {
    if (!active_) return;
    clock_ += dt;
    // Slot i is due at i times kRevealStep, so the first one appears on the first step. The loop
    // catches up when one long step covers several slots.
    while (revealed < static_cast<int>(slots.size()) && clock_ >= kRevealStep * static_cast<float>(revealed)) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundFX(audio->itemRewardSpin);
        showSlot(revealed++, 1);
    }
    if (revealed < static_cast<int>(slots.size())) return;
    // The last slot appears at (size - 1) steps, so the offer comes one full step after it.
    float offered = kRevealStep * static_cast<float>(slots.size());
    if (!offering_ && clock_ >= offered && !isRewardx2) {
        offering_ = true;
        showButton(btn_reward, true);
    }
    // The video may be watched before kOfferFill has passed. Without the isRewardx2 check, the
    // no-thanks button that Hide() put away would then come back beside the claim button.
    if (offering_ && !isRewardx2 && clock_ >= offered + kOfferFill) showButton(btn_nothanks, true);
}

void RewardSpinToTime::fixedUpdate() { step(plat::Time::fixedDeltaTime()); }

// Pays the batch and closes the panel. The factor multiplies coins and gems, while a hero is
// unlocked once whatever the factor; heroDot says whether the hero badge is lit as well.
void RewardSpinToTime::pay(int factor, bool heroDot) {
    if (!active_) return;
    // Cleared before anything is paid, so a second press or a late video answer finds no batch to
    // take.
    active_ = false;
    RootManager* root = RootManager::Instance();
    CharacterState hero = state;
    state = CharacterState::None;
    int coins = coinReward * factor;
    int gems = gemReward * factor;
    {
        // The hero and the currencies of the batch are stored together.
        Utils::WriteGroup group;
        if (hero != CharacterState::None && root) root->UnlockedCharacter(hero);
        if (root) root->initRewardCoin(coins > 0 ? coins : -1, -1, gems > 0 ? gems : -1, -1);
        // Removed in the same group as the credit: written apart, a stop between the two could
        // leave a paid batch on record, to be paid again, or lose an unpaid one.
        PendingRewards::remove(pendingId_);
        pendingId_ = 0;
        group.commit();
    }
    // Runs after the commit, so the hero is celebrated once its unlock has been written.
    if (hero != CharacterState::None && root) {
        FortuneWheelManager::celebrate(hero);
        if (heroDot)
            if (NotifilecationUI* badges = NotifilecationUI::Instance()) badges->NotifilecationHero(true);
        if (fortune) fortune->ChangedAItem();
    }
    isRewardx2 = false;
    Clear();
    gameObject().setActive(false);
}

// Settles the batch without a button press. If the video was watched but the claim button not yet
// pressed, the doubled amounts are paid; with no batch active, nothing happens.
void RewardSpinToTime::takeAsItStands() { pay(isRewardx2 ? 2 : 1, true); }

void RewardSpinToTime::ClickNothanks() {
    click();
    pay(1, true);
}

// The factor given here is 2. The batch is not paid when the button is pressed but when the
// video's answer arrives.
void RewardSpinToTime::WatchVideoX3() {
    click();
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !active_) return;
    plat::Ref<RewardSpinToTime> self(this);
    ads->WatchVideoAds([self](bool ok) {
        RewardSpinToTime* panel = self.get();
        // The answer comes later, when the panel may be gone or its batch already taken, so both
        // are checked again.
        if (!panel || !panel->active_) return;
        // A failed video leaves the batch and its buttons as they were, so the player can try
        // again or decline.
        if (!ok) {
            if (MessengeDialog* box = MessengeDialog::Instance()) {
                box->SetMessenge(plat::Localization::translate("NOTLOADEDAD"), -1, false, false, true);
                box->Show();
            }
            return;
        }
        // A batch holding a hero is paid doubled at once, with no claim step and without lighting
        // the hero badge.
        if (panel->state != CharacterState::None) {
            panel->pay(2, false);
            return;
        }
        // The two offer buttons go before the claim button appears, so the player cannot take the
        // batch at its single value after earning the double.
        panel->Hide();
        showButton(panel->btn_claim, true);
        panel->isRewardx2 = true;
        for (int i = 0; i < static_cast<int>(panel->slots.size()); ++i) panel->showSlot(i, 2);
    });
}

void RewardSpinToTime::ClaimX2() {
    click();
    // The flag is set by a successful video and cleared by pay() and show(), so this button pays
    // nothing on its own.
    if (isRewardx2) pay(2, true);
}

void RewardSpinToTime::Build(plat::GameObject& root) {
    auto& panel = root.addComponent<RewardSpinToTime>();
    panel.minMaxSpins = SpinBands::current()->tenSpin;
    plat::GameObject* grid = DialogLayout::panel(&root, "Slots", "popup_dim");
    for (int i = 0; i < kSlots; ++i) {
        // Five cells to a row: slot 7 is in column 2, at x = -600 + 600 = 0, in the lower row at y
        // = -80.
        float x = -600.f + 300.f * static_cast<float>(i % 5);
        float y = i < 5 ? 120.f : -80.f;
        plat::GameObject* cell = DialogLayout::rect(grid, "slot_" + std::to_string(i), {x, y}, {240, 180});
        plat::GameObject* avatar = DialogLayout::panel(cell, "avatar", "icon_coin", {110, 110});
        avatar->rectTransform()->setAnchoredPosition({0, 25});
        avatar->setActive(false);
        // Avatars and texts are added in the same pass, so index i in both lists belongs to
        // slots[i], as showSlot expects.
        panel.slotAvatars.emplace_back(avatar->getComponent<plat::ui::Image>());
        plat::ui::Text& t = DialogLayout::text(cell, "txt_value", {0, -65}, "", {230, 44});
        panel.slotTexts.emplace_back(&t);
    }
    plat::Ref<RewardSpinToTime> self(&panel);
    auto bind = [&](const char* name, plat::Vector2 at, const char* term, plat::Ref<plat::ui::Button>& field,
                    void (RewardSpinToTime::*action)()) {
        plat::ui::Button& b = DialogLayout::button(grid, name, at, term);
        field = plat::Ref<plat::ui::Button>(&b);
        // The handler holds a Ref and checks it, so a press after the panel is gone does nothing.
        b.onClick.connect([self, action] {
            if (RewardSpinToTime* p = self.get()) (p->*action)();
        });
        b.gameObject().setActive(false);
    };
    bind("btn_reward", {-250, -300}, "WATCHX2", panel.btn_reward, &RewardSpinToTime::WatchVideoX3);
    bind("btn_nothanks", {250, -300}, "NOTHANKS", panel.btn_nothanks, &RewardSpinToTime::ClickNothanks);
    bind("btn_claim", {0, -300}, "CLAIM", panel.btn_claim, &RewardSpinToTime::ClaimX2);
    // The panel starts inactive and pay() switches it off again; show() does not activate it, so
    // that is left to the caller.
    root.setActive(false);
}
