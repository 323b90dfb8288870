/*
 * Plays the reveal of an opened pack and pays its coins and gems when the player claims them.
 * SetData opens the dialog, lays out a card per reward and starts showWaitingReward, which fills
 * the cards in order and then shows the claim button. A running number ties the claim handler to
 * its opening: SetData and Close both raise it, so a handler holding an old number does nothing.
 */
#include "rewards/RewardPackUnlock.h"

#include "core/AnimationDialogEffector.h"
#include "core/AudioManager.h"
#include "core/DialogLayout.h"
#include "core/RootManager.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "rewards/CardRewardPack.h"

// May be called again during a reveal: the handler, the cards and the routine are all replaced.
// With more rewards than cards, the last heroes get no card but still take their turn in the
// reveal.
void RewardPackUnlock::SetData(const std::vector<CharacterState>& heroes, int coin, int gem) {
    Show();
    const int serial = ++serial_;
    if (auto* b = btn_Claim.get()) {
        // Without the clear, each opening would leave one more handler on the same button.
        b->onClick.clear();
        plat::Ref<RewardPackUnlock> self(this);
        b->onClick.connect([self, serial, coin, gem] {
            if (RewardPackUnlock* d = self.get()) d->claim(serial, coin, gem);
        });
        b->gameObject().setActive(false);
    }
    // Must count the rewards just as showWaitingReward walks through them, or cards would be
    // switched on and never filled. 250 coins, no gems and two heroes need 3 cards, placed at x =
    // -300, 0 and 300.
    const size_t needed = (coin > 0 ? 1u : 0u) + (gem > 0 ? 1u : 0u) + heroes.size();
    for (size_t i = 0; i < cardRewardPacks.size(); ++i) {
        CardRewardPack* card = cardRewardPacks[i].get();
        if (!card) continue;
        card->gameObject().setActive(false);
        card->ResetCard();
        if (i >= needed) continue;
        card->gameObject().setActive(true);
        // The cards in use stand centred in their row.
        if (plat::RectTransform* at = card->gameObject().rectTransform())
            at->setAnchoredPosition(
                {(static_cast<float>(i) - static_cast<float>(needed - 1) / 2.f) * kCardStep, at->anchoredPosition().y});
    }
    if (revealing) stopRoutine(revealing);
    revealing = {};
    if (gameObject().activeInHierarchy()) revealing = startRoutine(showWaitingReward(heroes, coin, gem));
}

// Takes the heroes by value because the routine goes on after SetData has returned, when a
// reference to the caller's list could dangle.
plat::Routine RewardPackUnlock::showWaitingReward(std::vector<CharacterState> heroes, int coin, int gem) {
    size_t shown = 0;
    const size_t total = (coin > 0 ? 1u : 0u) + (gem > 0 ? 1u : 0u) + heroes.size();
    // Moves on even when no card is left, returning null, so the count and the sound follow the
    // rewards and not the cards.
    auto next = [this, &shown]() -> CardRewardPack* {
        CardRewardPack* card = shown < cardRewardPacks.size() ? cardRewardPacks[shown].get() : nullptr;
        ++shown;
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundFX(audio->itemRewardSpin);
        return card;
    };
    if (coin > 0) {
        if (CardRewardPack* card = next()) card->ShowCard(sprites.empty() ? "" : sprites[0], true, coin);
        co_await plat::wait::seconds(kCardInterval);
    }
    if (gem > 0) {
        if (CardRewardPack* card = next()) card->ShowCard(sprites.size() > 1 ? sprites[1] : "", false, gem);
        co_await plat::wait::seconds(kCardInterval);
    }
    plat::Log::info("COUNT: ", total, "    countReward: ", shown);
    RootManager* root = RootManager::Instance();
    for (CharacterState hero : heroes) {
        const IndexInformation* record = root ? root->GetIndexInformation(hero) : nullptr;
        const size_t position = shown;
        CardRewardPack* card = next();
        // A hero without a record leaves its card unfilled, yet still uses up that card and its
        // half second.
        if (record) {
            plat::Log::info("countReward: ", position);
            plat::Log::info("NAME AVATAR: ", record->name);
            if (card) card->ShowCard(record->spAvatar.empty() ? "" : record->spAvatar.front(), false, -1);
        }
        co_await plat::wait::seconds(kCardInterval);
    }
    if (auto* b = btn_Claim.get()) b->gameObject().setActive(true);
    revealing = {};
}

void RewardPackUnlock::Close() {
    ++serial_;
    Dialog<RewardPackUnlock>::Close();
}

void RewardPackUnlock::claim(int serial, int coin, int gem) {
    // serial is this call's own copy: closing raises serial_, so a second press fails here while
    // this call goes on to pay.
    if (serial != serial_) return;
    // Closed through the dialog manager, so it also leaves the stack (the manager clicks).
    OnBackPressed();
    // Equal numbers mean the back press did not reach Close, so it is called directly.
    if (serial == serial_) Close();
    RootManager* root = RootManager::Instance();
    if (!root) return;
    if (coin > 0) root->Effect_Coin(coin);
    if (gem > 0) root->Effect_Gem(gem);
}

void RewardPackUnlock::Build(plat::GameObject& root) {
    auto& group = root.addComponent<plat::ui::CanvasGroup>();
    root.addComponent<AnimationDialogEffector>().canvasGroup = &group;
    auto& dialog = root.addComponent<RewardPackUnlock>();
    dialog.usingAddStack = true;
    dialog.usingBack = true;
    plat::GameObject* panel = DialogLayout::panel(&root, "Panel", "popup_dim");
    DialogLayout::label(panel, "txt_title", {0, 360}, "PACKCONTENTS");
    plat::GameObject* row = plat::GameObject::createUI("Cards", panel);
    for (int i = 0; i < kCards; ++i) {
        plat::GameObject* cardObject = plat::GameObject::createUI("Card" + std::to_string(i), row);
        CardRewardPack::Build(*cardObject);
        // A starting layout from -600 to 600; SetData moves the cards it uses along x and keeps
        // this y.
        cardObject->rectTransform()->setAnchoredPosition({(static_cast<float>(i) - 2.f) * kCardStep, 40});
        dialog.cardRewardPacks.emplace_back(cardObject->getComponent<CardRewardPack>());
        cardObject->setActive(false);
    }
    dialog.btn_Claim = &DialogLayout::button(panel, "btn_Claim", {0, -360}, "CLAIM");
    dialog.btn_Claim->gameObject().setActive(false);
}
