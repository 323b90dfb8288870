/*
 * Fills one avatar cell from a sprite name and a fallen flag, skipping any widget whose ref is
 * empty.
 */
#include "fight/CharacterIngameInforUI.h"

#include "platform/ui/Image.h"

namespace Base {

void CharacterIngameInforUI::SetData(std::string_view avt, bool setOff) {
    if (!gameObject().activeSelf()) gameObject().setActive(true);
    plat::ui::Image* image = avatar.get();
    if (image && !avt.empty()) image->setSprite(avt);
    if (plat::GameObject* overlay = off.get()) overlay->setActive(setOff);
    // Only a fallen member's fill is emptied; a later call with setOff false leaves the amount as
    // it is.
    if (setOff)
        if (plat::ui::Image* f = fill.get()) f->setFillAmount(0);
}

std::string CharacterIngameInforUI::GetSprite() const {
    const plat::ui::Image* image = avatar.get();
    return image ? image->sprite() : std::string();
}

}  // namespace Base
