/*
 * Builds a collection row of five HerosCell slots and keeps them in the row, whose inherited fill
 * later hands each slot its record through fillSlot.
 */
#include "menus/GroupHerosCell.h"

#include "menus/HerosCell.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

// The cast relies on Build keeping nothing but HerosCell slots in this row.
void GroupHerosCell::fillSlot(HeroSlot& slot, const IndexInformation* record) {
    static_cast<HerosCell&>(slot).SetData(record);
}

void GroupHerosCell::Build(plat::GameObject& root) {
    root.rectTransform()->setSizeDelta({720, 139.16f});
    auto& row = root.addComponent<GroupHerosCell>();
    for (int i = 0; i < 5; ++i) {
        plat::GameObject* slotObject = plat::GameObject::createUI("Hero" + std::to_string(i), &root);
        // Slot 2 is the centre: i = 0 to 4 gives x = -280, -140, 0, 140 and 280.
        slotObject->rectTransform()->setAnchoredPosition({(static_cast<float>(i) - 2.f) * 140.f, 0});
        auto& slot = slotObject->addComponent<HerosCell>();
        HeroSlot::Build(slot);
        row.keepSlot(slot);
    }
}
