/*
 * Shows the wallet balance minus the held amount of the same currency, so with 500 coins stored
 * and 100 held the label reads 400, and an icon bringing 12 makes it 412.
 */
#include "core/RoyalItemDisplayer.h"

#include <algorithm>

#include "core/DataUtils.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

void RoyalItemDisplayer::Hold(int amount, bool isCon) {
    if (amount <= 0) return;
    (isCon ? heldCoin_ : heldGem_) += amount;
    refresh(isCon);
}

void RoyalItemDisplayer::Release(int amount, bool isCon) {
    int& held = isCon ? heldCoin_ : heldGem_;
    // Negative amounts count as zero and held stops at zero, so the label never exceeds the
    // balance.
    held = std::max(0, held - std::max(0, amount));
    refresh(isCon);
}

void RoyalItemDisplayer::AddItem(int quantity, bool isCon) {
    Release(quantity, isCon);
    plat::Transform& t = transform();
    // Icons can land mid-pulse, so the running tween is dropped before a new one starts.
    plat::tween::kill(plat::TweenTarget(t));
    plat::Ref<plat::Transform> ref(&t);
    plat::tween::scale(t, 1.1f, 1.f).setEase(plat::Ease::OutElastic).onComplete([ref] {
        if (plat::Transform* counter = ref.get()) plat::tween::scale(*counter, 1.f, 1.f).setEase(plat::Ease::OutBack);
    });
}

void RoyalItemDisplayer::refresh(bool isCon) {
    const int balance = isCon ? DataUtils::Coin.get() : DataUtils::Gem.get();
    if (auto* label = _itemDisplay.get()) label->setText(nameItem + std::to_string(balance - held(isCon)));
}
