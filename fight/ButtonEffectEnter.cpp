/*
 * Sets the image to one of two absolute sizes measured in onStart, so repeated enter events do not
 * enlarge it further.
 */
#include "fight/ButtonEffectEnter.h"

void ButtonEffectEnter::onStart() {
    if (plat::Transform* image = imageScale.get()) {
        defaultScale = image->localScale();
        scale = defaultScale * 1.2f;
    }
}

void ButtonEffectEnter::OnPointerEnter(const plat::PointerEvent& /*eventData*/) {
    if (plat::Transform* image = imageScale.get()) image->setLocalScale(scale);
}

void ButtonEffectEnter::OnPointerExit(const plat::PointerEvent& /*eventData*/) {
    if (plat::Transform* image = imageScale.get()) image->setLocalScale(defaultScale);
}
