#include "skills/KeptCopy.h"

#include "skills/CopyMark.h"

KeptCopy KeptCopy::show(plat::GameObject& copy) {
    CopyMark::of(copy);
    copy.setActive(true);
    return ofShown(copy);
}

KeptCopy KeptCopy::ofShown(plat::GameObject& copy) {
    KeptCopy kept;
    kept.copy_ = &copy;
    kept.activation_ = CopyMark::of(copy).activations();
    return kept;
}

plat::GameObject* KeptCopy::get() const {
    plat::GameObject* copy = copy_.get();
    if (!copy || copy->destroying() || !copy->activeSelf()) return nullptr;
    CopyMark* mark = copy->getComponent<CopyMark>();
    if (!mark || mark->activations() != activation_) return nullptr;
    return copy;
}

bool KeptCopy::hide() const {
    plat::GameObject* copy = get();
    if (!copy) return false;
    copy->setActive(false);
    return true;
}
