/*
 * Each enable starts one delayed random turn of the target.
 */
#include "fight/EffectUtils.h"

#include "platform/app/Random.h"

void EffectUtils::onEnable() {
    // A wait left from an earlier enable is stopped, so two turns never overlap.
    if (coroutine) {
        stopRoutine(coroutine);
        coroutine = {};
    }
    coroutine = startRoutine(Chang());
}

plat::Routine EffectUtils::Chang() {
    co_await plat::wait::seconds(1.25f);
    // 4 to 14 degrees, both included.
    const int r = plat::Random::range(4, 15);
    if (plat::RectTransform* t = rectTransform.get()) t->setEulerAngles({0.f, static_cast<float>(r), 0.f});
}
