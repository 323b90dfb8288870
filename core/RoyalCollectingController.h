#pragma once
// The fly effect of one currency: a payment launches icons one after another from the start
// point; each flies to the counter and lets its part of the payment show there. The payment
// itself is already in the wallet: the icons only animate the counter.
#include <functional>
#include <memory>
#include <vector>

#include "core/RoyalCollectingAnimation.h"
#include "core/SoundDatabase.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace plat {
class AudioSource;
class Template;
class Transform;
}  // namespace plat

class RoyalCollectingController : public plat::Behaviour {
public:
    static constexpr float kIconLifetime = 2.2f;

    RoyalCollectingAnimation::PLAY_SOUND_MODE _playSoundMode = RoyalCollectingAnimation::PLAY_SOUND_MODE::None;
    RoyalCollectingAnimation::EXPANSION_MODE _expansionMode = RoyalCollectingAnimation::EXPANSION_MODE::Going_Up;
    float emissionRate = 0.08f;                // seconds between two icons of one payment
    plat::Ref<plat::Transform> itemDisplayer;  // the counter
    plat::Ref<plat::Transform> popPosition;    // where icons start (their parent)
    const plat::Template* itemPrefab = nullptr;
    std::vector<plat::Ref<RoyalCollectingAnimation>> _itemList;
    std::vector<plat::Ref<plat::AudioSource>> _audioSource;
    ClipPtr audio;

    // Whether icons can fly: the counter, the start point and the icon template are there.
    bool hasTargets() const;
    // Launches quantity icons that together carry value (value / quantity each); OnComplete
    // runs once, when the last has arrived.
    void CollectItem(int quantity, int value, bool isCoin, std::function<void()> OnComplete);
    void PlayCollectingSound();

protected:
    // Payments cut short (the controller goes away) settle their icons that never left.
    void onDisable() override;

private:
    struct Payment {
        int quantity = 0;
        int launched = 0;
        int left = 0;
        int each = 0;
        bool isCoin = true;
        std::function<void()> done;
    };
    plat::Routine PopItems(std::shared_ptr<Payment> payment);
    static void Step(const std::shared_ptr<Payment>& payment);
    std::vector<std::shared_ptr<Payment>> payments_;
};
