#pragma once
// A warning text that blinks and hides itself: "not enough mana", "mana full". Active()
// shows it, or restarts the blink when it is still showing. The blink runs on game time:
// to endColor, back to startColor, to endColor again, fade out, hide; the warning sound plays
// at the start and at the second flash.
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class EffectWarningAutoHide : public plat::Behaviour {
public:
    EffectWarningAutoHide() = default;
    // The settings authored on the template.
    EffectWarningAutoHide(plat::ui::Text* text, plat::Color start, plat::Color end, float stepSeconds = 0.3f)
        : startColor(start), endColor(end), timeFill(stepSeconds), _text(text) {}

    void Active();

private:
    void Anim();
    void Step(int step);
    static void Sound();

    plat::Color startColor = plat::Color::white();
    plat::Color endColor = plat::Color::red();
    float timeFill = 0.3f;
    plat::Ref<plat::ui::Text> _text;
};
