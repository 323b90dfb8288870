/*
 * Plays two scale tweens in a row on a click, the second started when the first completes.
 */
#include "fight/ButtonEffectClick.h"

#include "platform/tween/Tweens.h"

void ButtonEffectClick::onStart() {
    if (plat::Transform* image = imageScale.get()) {
        defaultScale = image->localScale();
        scale = defaultScale * 1.2f;
    }
}

void ButtonEffectClick::OnPointerClick(const plat::PointerEvent& /*eventData*/) {
    plat::Transform* image = imageScale.get();
    if (!image) return;
    if (image->localScale().x >= defaultScale.x) plat::tween::kill(*image);
    // The button or its image may be gone when the tween completes, so the callback holds a ref
    // and checks both again.
    plat::Ref<ButtonEffectClick> self(this);
    plat::tween::scale(*image, scale, 0.1f).onComplete([self] {
        ButtonEffectClick* b = self.get();
        if (!b) return;
        if (plat::Transform* t = b->imageScale.get()) plat::tween::scale(*t, b->defaultScale, 0.1f);
    });
}
