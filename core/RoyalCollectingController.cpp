/*
 * Turns one payment into a series of icons and counts down until its callback may run. CollectItem
 * creates a shared Payment, PopItems launches icons from it at intervals, and each arrival calls
 * Step. Launched icons settle themselves, even when destroyed early, while onDisable settles those
 * not yet launched; the launched count separates the two groups.
 */
#include "core/RoyalCollectingController.h"

#include <algorithm>

#include "core/RoyalItemDisplayer.h"
#include "core/Utils.h"
#include "platform/app/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"

bool RoyalCollectingController::hasTargets() const {
    return itemDisplayer && popPosition && itemPrefab && itemPrefab->valid() && isActiveAndEnabled();
}

void RoyalCollectingController::CollectItem(int quantity, int value, bool isCoin, std::function<void()> OnComplete) {
    auto payment = std::make_shared<Payment>();
    payment->quantity = std::max(quantity, 0);
    payment->left = payment->quantity;
    // Whole-number division: 100 over 8 icons is 12 each, so the icons bring 96 and the remaining
    // 4 are not released here.
    payment->each = quantity > 0 ? value / quantity : 0;
    payment->isCoin = isCoin;
    payment->done = std::move(OnComplete);
    plat::Log::info("VALUE: ", payment->each);
    std::erase_if(payments_, [](const std::shared_ptr<Payment>& p) { return !p->done; });
    payments_.push_back(payment);
    if (payment->quantity == 0) {
        // Step takes left from 0 to -1, which still counts as finished, so the callback runs at
        // once.
        Step(payment);
        return;
    }
    startRoutine(PopItems(payment));
}

void RoyalCollectingController::Step(const std::shared_ptr<Payment>& payment) {
    payment->left -= 1;
    plat::Log::info("NUMBER_CHEKED: ", payment->left);
    if (payment->left <= 0 && payment->done) {
        auto done = std::move(payment->done);
        payment->done = nullptr;
        done();
    }
}

plat::Routine RoyalCollectingController::PopItems(std::shared_ptr<Payment> payment) {
    std::erase_if(_itemList, [](const plat::Ref<RoyalCollectingAnimation>& icon) { return !icon; });
    while (payment->launched < payment->quantity) {
        // Counted before the launch, so onDisable does not settle an icon that is already on its
        // way.
        ++payment->launched;
        plat::Transform* start = popPosition.get();
        plat::GameObject* copy = itemPrefab && start ? plat::instantiate(*itemPrefab, &start->gameObject()) : nullptr;
        auto* icon = copy ? copy->getComponent<RoyalCollectingAnimation>() : nullptr;
        if (!icon) {
            // No icon to carry this part: it shows at once.
            if (copy) plat::destroy(copy);
            if (auto* counter =
                    itemDisplayer ? itemDisplayer->gameObject().getComponent<RoyalItemDisplayer>() : nullptr)
                counter->Release(payment->each, payment->isCoin);
            Step(payment);
        } else {
            _itemList.emplace_back(icon);
            plat::destroy(copy, kIconLifetime);
            plat::Log::info("Animation: ");
            // The callback shares ownership of the payment and Step is static, so an icon can
            // finish after this controller is gone.
            icon->Initialize(itemDisplayer.get(), &start->gameObject(), {0, 0, 0}, {1, 1, 1}, _playSoundMode,
                             _expansionMode, this, payment->each, payment->isCoin, [payment] { Step(payment); });
            icon->StartAnimation();
        }
        if (payment->launched < payment->quantity) co_await plat::wait::seconds(emissionRate);
    }
}

void RoyalCollectingController::onDisable() {
    RoyalItemDisplayer* counter =
        itemDisplayer ? itemDisplayer->gameObject().getComponent<RoyalItemDisplayer>() : nullptr;
    for (const auto& payment : payments_) {
        // With 10 icons and 4 launched, this releases 6 parts; the other 4 step on their own
        // arrival. Raising launched to quantity also leaves PopItems nothing more to launch.
        while (payment->done && payment->launched < payment->quantity) {
            ++payment->launched;
            if (counter) counter->Release(payment->each, payment->isCoin);
            Step(payment);
        }
    }
}

void RoyalCollectingController::PlayCollectingSound() {
    if (!audio) return;
    for (auto& ref : _audioSource) {
        plat::AudioSource* source = ref.get();
        // The first idle source plays; with all of them busy the sound is skipped.
        if (!source || source->isPlaying()) continue;
        source->setVolume(static_cast<float>(Utils::GetInt("enable_audio", 1)));
        source->playOneShot(audio);
        return;
    }
}
