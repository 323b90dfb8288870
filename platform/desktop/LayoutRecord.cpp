/*
 * Gathers one frame's texts, boxes and artless pictures into lists, texts and boxes sharing one
 * counter so their drawing order can be compared.
 */
#include "platform/desktop/LayoutRecord.h"

namespace plat::desktop {

void LayoutRecord::clear() {
    texts_.clear();
    boxes_.clear();
    artless_.clear();
    seq_ = 0;
    ++frames_;
}

void LayoutRecord::addText(GameObject* object, Rect rect, const std::string& text, int minPx, const TextFit& fit) {
    texts_.push_back({object, rect, text, minPx, fit, seq_++});
}

void LayoutRecord::addBox(GameObject* object, Rect rect, bool button, bool interactable, bool touchable) {
    boxes_.push_back({object, rect, button, interactable, touchable, seq_++});
}

// Each id is kept once, with the first object that showed it, and takes no sequence number.
void LayoutRecord::addArtless(GameObject* object, const std::string& id) {
    for (const Artless& a : artless_)
        if (a.id == id) return;
    artless_.push_back({object, id});
}

}  // namespace plat::desktop
