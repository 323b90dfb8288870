#pragma once
// Tilts a UI element a little about its vertical axis 1.25 s of game time after each time it
// is shown, by a fresh random angle of 4 to 14 degrees.
#include "platform/core/Behaviour.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

class EffectUtils : public plat::Behaviour {
public:
    explicit EffectUtils(plat::RectTransform* target = nullptr) : rectTransform(target) {}

protected:
    void onEnable() override;

private:
    plat::Routine Chang();

    plat::Ref<plat::RectTransform> rectTransform;
    plat::RoutineHandle coroutine;
};
