#include "platform/desktop/LayoutRecord.h"

namespace plat::desktop {

void LayoutRecord::clear() {
    texts_.clear();
    boxes_.clear();
    seq_ = 0;
    ++frames_;
}

void LayoutRecord::addText(GameObject* object, Rect rect, const std::string& text, int minPx, const TextFit& fit) {
    texts_.push_back({object, rect, text, minPx, fit, seq_++});
}

void LayoutRecord::addBox(GameObject* object, Rect rect, bool button, bool interactable, bool touchable,
                          const std::string& artless) {
    boxes_.push_back({object, rect, button, interactable, touchable, seq_++, artless});
}

}  // namespace plat::desktop
