/*
 * Counts the delay down each frame and deactivates the object; a delay of zero or less never hides
 * it.
 */
#include "fight/EffectSelfHide.h"

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

void EffectSelfHide::update() {
    if (delay_ <= 0) return;
    left_ -= plat::Time::deltaTime();
    if (left_ <= 0) gameObject().setActive(false);
}
