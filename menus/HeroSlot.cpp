/*
 * Builds and draws the look shared by the hero slots and forwards the button's tap to the
 * subclass's OnSelectChar. Build creates the parts once; showRecord then switches them for
 * whichever record the slot is given, and showMark is left to the subclass.
 */
#include "menus/HeroSlot.h"

#include "menus/HeroGrid.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void HeroSlot::onCreate() {
    // A repeated call must not connect a second handler, or one tap would run OnSelectChar twice.
    if (bound_) return;
    bound_ = true;
    plat::Ref<HeroSlot> self(this);
    if (auto* b = gameObject().getComponent<plat::ui::Button>())
        b->onClick.connect([self] {
            if (HeroSlot* s = self.get()) s->OnSelectChar();
        });
}

void HeroSlot::showMark(bool on) {
    if (auto* mark = Selected.get()) {
        mark->gameObject().setActive(on);
        if (on) mark->setSprite(HeroGrid::kSelectedSprite);
    }
}

// Lock badge and type icon are set both on and off, because the same slot may have shown a locked
// hero before an owned one. Subclasses should stop on false, since _data is null then.
bool HeroSlot::showRecord(const IndexInformation* record) {
    _data = record;
    gameObject().setActive(record != nullptr);
    if (!record) {
        if (auto* icon = typeCell.get()) icon->gameObject().setActive(false);
        return false;
    }
    const bool isLocked = record->unlockType != UnlockType::None;
    if (auto* badge = locked.get()) badge->setActive(isLocked);
    if (auto* icon = typeCell.get()) {
        icon->gameObject().setActive(isLocked);
        if (isLocked) icon->setSprite(HeroGrid::typeSprite(record->unlockType));
    }
    // The first sprite of the record serves as the avatar.
    if (auto* a = avatar.get(); a && !record->spAvatar.empty()) a->setSprite(record->spAvatar.front());
    return true;
}

void HeroSlot::Build(HeroSlot& s) {
    plat::GameObject& slot = s.gameObject();
    slot.rectTransform()->setSizeDelta({120, 120});
    slot.addComponent<plat::ui::Image>("slot_frame");
    slot.addComponent<plat::ui::Button>();
    auto part = [&slot](const char* name, const char* sprite, plat::Vector2 at, plat::Vector2 size) {
        plat::GameObject* o = plat::GameObject::createUI(name, &slot);
        o->rectTransform()->setAnchoredPosition(at);
        o->rectTransform()->setSizeDelta(size);
        auto& image = o->addComponent<plat::ui::Image>(sprite);
        // The parts lie over the slot, so they are no raycast targets and leave the tap to the
        // slot's button.
        image.setRaycastTarget(false);
        return &image;
    };
    // The mark is a frame behind the avatar.
    plat::ui::Image* mark = part("Selected", HeroGrid::kSelectedSprite, {0, 0}, {132, 132});
    mark->gameObject().setActive(false);
    plat::ui::Image* avatarImage = part("avatar", "", {0, 0}, {110, 110});
    // Lock and type icon sit in opposite corners, so both stay readable on a locked hero.
    plat::ui::Image* lockImage = part("locked", "icon_lock", {-38, 38}, {40, 40});
    plat::ui::Image* typeImage = part("typeCell", "", {38, -38}, {44, 44});
    s.avatar = avatarImage;
    s.locked = &lockImage->gameObject();
    s.typeCell = typeImage;
    s.Selected = mark;
}
