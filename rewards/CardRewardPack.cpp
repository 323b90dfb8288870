/*
 * Plays a card's flip and then reveals its picture. ShowCard() sizes the picture and starts the
 * Flip() routine, whose handle is kept in running so that a later ShowCard() or ResetCard() can
 * stop it. Build() assembles the objects and connects the references the other methods use.
 */
#include "rewards/CardRewardPack.h"

#include <memory>

#include "core/DialogLayout.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void CardRewardPack::ResetCard() {
    // Stopped first: a flip still waiting would otherwise show its picture again on the cleared
    // card.
    if (running) stopRoutine(running);
    running = {};
    if (auto* t = txt_value.get()) t->setText("");
    if (auto* a = avatar.get()) a->gameObject().setActive(false);
    if (auto* s = skeletonGraphic.get()) s->gameObject().setActive(false);
}

// A hero card leaves txt_value as it is, so a card being reused needs ResetCard() first to drop an
// old amount.
void CardRewardPack::ShowCard(const std::string& picture, bool isCoin, int amount) {
    if (amount > 0) {
        if (auto* t = txt_value.get()) {
            t->gameObject().setActive(true);
            t->setText(std::to_string(amount));
        }
        if (auto* a = avatar.get()) a->setSize(isCoin ? plat::Vector2{82, 106} : plat::Vector2{110, 96});
    } else if (auto* a = avatar.get()) {
        a->setSize({160, 160});
    }
    if (running) stopRoutine(running);
    running = {};
    // An inactive card starts no flip, and its picture is not revealed.
    if (gameObject().activeInHierarchy()) running = startRoutine(Flip(picture));
}

// The picture name is taken by value because the routine reads it after the wait, when the
// caller's string may be gone.
plat::Routine CardRewardPack::Flip(std::string picture) {
    if (plat::SkeletonGraphic* flip = skeletonGraphic.get()) {
        flip->gameObject().setActive(true);
        flip->setAnimation(0, "animation", false);
    }
    co_await plat::wait::seconds(kFlipDelay);
    // The reference is read only after the wait, since the image may have been destroyed
    // meanwhile.
    if (plat::ui::Image* a = avatar.get()) {
        a->gameObject().setActive(true);
        a->setSprite(picture);
    }
    plat::Log::info("AVATAR: ", picture);
    running = {};
}

void CardRewardPack::Build(plat::GameObject& root) {
    root.rectTransform()->setSizeDelta({240, 320});
    root.addComponent<plat::ui::Image>("card_back").setRaycastTarget(false);
    auto& card = root.addComponent<CardRewardPack>();
    plat::GameObject* flip = plat::GameObject::createUI("flip", &root);
    flip->rectTransform()->setSizeDelta({240, 320});
    card.skeletonGraphic = &flip->addComponent<plat::SkeletonGraphic>(std::make_shared<plat::SkeletonData>(
        "card_flip", std::vector<plat::SkeletonData::Animation>{{"animation", kFlipDelay}}));
    flip->setActive(false);
    plat::GameObject* picture = plat::GameObject::createUI("avatar", &root);
    card.avatar = &picture->addComponent<plat::ui::Image>();
    card.avatar->setRaycastTarget(false);
    picture->setActive(false);
    card.txt_value = &DialogLayout::text(&root, "txt_value", {0, -120});
}
