#include "fight/EffectWarningAutoHide.h"

#include "core/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

void EffectWarningAutoHide::Active() {
    // A blink cut short from outside (the warning hidden with its parent) may still have a
    // step running on the text: it is stopped too, so only one blink ever runs.
    if (plat::ui::Text* text = _text.get()) plat::tween::kill(*text);
    if (!gameObject().activeSelf()) gameObject().setActive(true);
    Anim();
}

void EffectWarningAutoHide::Anim() {
    plat::ui::Text* text = _text.get();
    if (!text) return;
    text->setColor(startColor);
    Sound();
    Step(1);
}

// One step of the blink; the next starts when this one completes. Killing the text's tweens
// stops the chain where it is.
void EffectWarningAutoHide::Step(int step) {
    plat::ui::Text* text = _text.get();
    if (!text) return;
    plat::Ref<EffectWarningAutoHide> self(this);
    auto next = [self, step] {
        if (EffectWarningAutoHide* w = self.get()) w->Step(step + 1);
    };
    switch (step) {
        case 1:
            plat::tween::color(*text, endColor, timeFill).onComplete(next);
            break;
        case 2:
            plat::tween::color(*text, startColor, timeFill).onComplete(next);
            break;
        case 3:
            Sound();
            plat::tween::color(*text, endColor, timeFill).onComplete(next);
            break;
        case 4:
            plat::tween::fade(*text, 0.f, timeFill).onComplete(next);
            break;
        default:
            gameObject().setActive(false);
            break;
    }
}

void EffectWarningAutoHide::Sound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundFX(audio->notEnoughMana, false);
}
