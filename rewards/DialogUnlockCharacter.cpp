/*
 * Plays the unlock celebration as a timed routine followed by callbacks. Show resets the overlay
 * and starts WaitingEffect, which plays the burst, then starts loading the hero's figure and
 * growing it; the end of the growth calls revealed for the text and fireworks. Show and Cofirm
 * both raise serial_, and callbacks carry the number they started with, so those of a run that was
 * restarted or confirmed change nothing. characterStateBuy has to be written before Show, as the
 * routine reads it after the burst.
 */
#include "rewards/DialogUnlockCharacter.h"

#include "core/DialogLayout.h"
#include "core/RootManager.h"
#include "menus/AddAnimatorSpine.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace {
void setShown(plat::GameObject* object, bool on) {
    if (object) object->setActive(on);
}
// Gives null for a component that is gone, which setShown accepts, so the two can be chained
// without a check.
template <class C>
plat::GameObject* objectOf(const plat::Ref<C>& ref) {
    C* c = ref.get();
    return c ? &c->gameObject() : nullptr;
}
}  // namespace

void DialogUnlockCharacter::onCreate() {
    // A second connection would run Cofirm twice for one tap.
    if (bound_) return;
    bound_ = true;
    plat::Ref<DialogUnlockCharacter> self(this);
    if (auto* b = btn_confirm.get())
        b->onClick.connect([self] {
            if (DialogUnlockCharacter* d = self.get()) d->Cofirm();
        });
}

// The alpha has to be tested as well, because Cofirm hides the overlay through its canvas group
// and leaves the object active.
bool DialogUnlockCharacter::isShown() const {
    const plat::ui::CanvasGroup* group = canvasGroup.get();
    return group && group->alpha() > 0 && gameObject().activeInHierarchy();
}

void DialogUnlockCharacter::Show() {
    ++serial_;
    gameObject().setActive(true);
    if (auto* group = canvasGroup.get()) {
        group->setAlpha(1);
        group->setBlocksRaycasts(true);
        group->setInteractable(true);
    }
    if (plat::GameObject* figure = objectOf(skeletonGraphic)) {
        // A growth tween left from an earlier run would enlarge the figure again after it is set
        // to zero, so it is killed first.
        plat::tween::kill(figure->transform());
        figure->transform().setLocalScale({0, 0, 0});
    }
    setShown(objectText.get(), false);
    setShown(objectOf(btn_confirm), false);
    if (waiting) stopRoutine(waiting);
    waiting = startRoutine(WaitingEffect());
}

// Counted from Show: the burst and the confirm button come at 0.5 s, the burst goes at 3.5 s, and
// the figure reaches full size at about 3.7 s, when revealed runs.
plat::Routine DialogUnlockCharacter::WaitingEffect() {
    const int serial = serial_;
    co_await plat::wait::seconds(kBurstDelay);
    if (plat::GameObject* burst = objectOf(buyHeroUI)) {
        burst->setActive(true);
        buyHeroUI->play();
    }
    // The player can confirm from here on, before the hero appears; Cofirm then stops this
    // routine.
    setShown(objectOf(btn_confirm), true);
    co_await plat::wait::seconds(kBurstLength);
    setShown(objectOf(buyHeroUI), false);
    // Without a hero the celebration ends with the burst, and the overlay stays up until it is
    // confirmed.
    if (characterStateBuy == CharacterState::None) {
        waiting = {};
        co_return;
    }
    plat::Log::info("UNLOCKED CHARACTER: ", characterStateName(characterStateBuy));
    RootManager* root = RootManager::Instance();
    const IndexInformation* record = root ? root->GetIndexInformation(characterStateBuy) : nullptr;
    if (!record) {
        waiting = {};
        co_return;
    }
    // Copied because characterStateBuy can be rewritten for another hero before the load finishes.
    const CharacterState hero = characterStateBuy;
    plat::Ref<DialogUnlockCharacter> self(this);
    if (plat::SkeletonGraphic* figure = skeletonGraphic.get()) {
        if (auto* reveal = figure->gameObject().getComponent<AddAnimatorSpine>()) reveal->hide();
        // The load and the growth run side by side and neither waits for the other. The figure is
        // hidden first and shown by the load callback, so the previous hero's skeleton is not the
        // one seen growing.
        root->LoadSkeletonIdle(figure, record->assetReferenceUI, [self, hero, serial] {
            DialogUnlockCharacter* d = self.get();
            if (!d || d->serial_ != serial) return;
            if (plat::SkeletonGraphic* f = d->skeletonGraphic.get())
                if (auto* reveal = f->gameObject().getComponent<AddAnimatorSpine>()) reveal->showAnimator(hero);
        });
        plat::tween::scale(figure->transform(), kFigureScale, kGrowTime).onComplete([self, serial] {
            if (DialogUnlockCharacter* d = self.get()) d->revealed(serial);
        });
    }
    co_await plat::wait::nextFrame();
    waiting = {};
}

// Reads the hero's record anew; if it cannot be found the message is still shown, with an empty
// name.
void DialogUnlockCharacter::revealed(int serial) {
    if (serial != serial_) return;
    RootManager* root = RootManager::Instance();
    const IndexInformation* record = root ? root->GetIndexInformation(characterStateBuy) : nullptr;
    setShown(objectText.get(), true);
    if (auto* label = txt_mess.get()) label->setParameter("HERONAME", record ? record->name : std::string());
    setShown(objectOf(btn_confirm), true);
    if (plat::GameObject* fireworks = objectOf(particalFireWork)) {
        fireworks->setActive(true);
        particalFireWork->play();
    }
}

// Raising serial_ matters although the routine is stopped, since a figure load already under way
// would still call back. Raycasts go off with the alpha, or the invisible overlay would keep
// catching taps meant for the screen below.
void DialogUnlockCharacter::Cofirm() {
    ++serial_;
    if (waiting) stopRoutine(waiting);
    waiting = {};
    if (plat::GameObject* figure = objectOf(skeletonGraphic)) plat::tween::kill(figure->transform());
    if (auto* group = canvasGroup.get()) {
        group->setAlpha(0);
        group->setBlocksRaycasts(false);
        group->setInteractable(false);
    }
    setShown(objectOf(particalFireWork), false);
}

void DialogUnlockCharacter::Build(plat::GameObject& root) {
    auto& group = root.addComponent<plat::ui::CanvasGroup>();
    group.setAlpha(0);
    group.setBlocksRaycasts(false);
    group.setInteractable(false);
    auto& celebration = root.addComponent<DialogUnlockCharacter>();
    celebration.canvasGroup = &group;
    root.rectTransform()->setSizeDelta({1920, 1080});
    root.addComponent<plat::ui::Image>("celebration_dim");

    plat::GameObject* burst = plat::GameObject::createUI("buyHeroUI", &root);
    celebration.buyHeroUI = &burst->addComponent<plat::ParticleSystem>();
    burst->setActive(false);

    plat::GameObject* figure = plat::GameObject::createUI("skeletonGraphic", &root);
    figure->rectTransform()->setSizeDelta({500, 600});
    // The figure is hidden in two ways: its scale, which the growth tween raises, and a canvas
    // group of its own, which is handed to AddAnimatorSpine and is separate from the overlay's
    // group.
    figure->transform().setLocalScale({0, 0, 0});
    auto& graphic = figure->addComponent<plat::SkeletonGraphic>();
    celebration.skeletonGraphic = &graphic;
    auto& figureGroup = figure->addComponent<plat::ui::CanvasGroup>();
    figureGroup.setAlpha(0);
    auto& reveal = figure->addComponent<AddAnimatorSpine>();
    reveal.skeleton = &graphic;
    reveal.canvasGroup = &figureGroup;

    plat::GameObject* holder = plat::GameObject::createUI("objectText", &root);
    holder->rectTransform()->setAnchoredPosition({0, -320});
    celebration.objectText = holder;
    celebration.txt_mess = &DialogLayout::label(holder, "txt_mess", {0, 0}, "HEROUNLOCKEDMESSAGE");
    holder->setActive(false);

    plat::GameObject* fireworks = plat::GameObject::createUI("particalFireWork", &root);
    celebration.particalFireWork = &fireworks->addComponent<plat::ParticleSystem>();
    fireworks->setActive(false);

    celebration.btn_confirm = &DialogLayout::button(&root, "btn_confirm", {0, -440}, "CONFIRM");
    celebration.btn_confirm->gameObject().setActive(false);
}
