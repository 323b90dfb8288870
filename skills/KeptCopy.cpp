/*
 * Remembers a pooled copy together with its activation count, and gives it back or hides it only
 * while that count still matches.
 */
#include "skills/KeptCopy.h"

KeptCopy KeptCopy::show(plat::GameObject& copy) {
    // Must come before ofShown: a count read before this activation would be out of date in get().
    copy.setActive(true);
    return ofShown(copy);
}

KeptCopy KeptCopy::ofShown(plat::GameObject& copy) {
    KeptCopy kept;
    kept.copy_ = &copy;
    kept.activation_ = copy.activations();
    return kept;
}

plat::GameObject* KeptCopy::get() const {
    plat::GameObject* copy = copy_.get();
    if (!copy || copy->destroying() || !copy->activeSelf()) return nullptr;
    // Tells a reused copy apart: remembered at count 4 and shown again at 5, it is active but no
    // longer ours.
    if (copy->activations() != activation_) return nullptr;
    return copy;
}

bool KeptCopy::hide() const {
    // Going through get() means a second hide, or one after the copy was reused, changes nothing
    // and returns false.
    plat::GameObject* copy = get();
    if (!copy) return false;
    copy->setActive(false);
    return true;
}
