#include "menus/GroupVesusCell.h"

#include "menus/VersusManagerUI.h"
#include "menus/VesusCell.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

void GroupVesusCell::SetData(const std::vector<IndexInformation*>& records, int start, IClikedListerner* listener) {
    cliked = listener;
    fill(records, start);
}

void GroupVesusCell::fillSlot(HeroSlot& slot, const IndexInformation* record) {
    static_cast<VesusCell&>(slot).SetData(record, cliked);
}

void GroupVesusCell::Build(plat::GameObject& root) {
    root.rectTransform()->setSizeDelta({720, VersusManagerUI::kRowHeight});
    auto& row = root.addComponent<GroupVesusCell>();
    for (int i = 0; i < VersusManagerUI::kCellsPerRow; ++i) {
        plat::GameObject* cellObject = plat::GameObject::createUI("Hero" + std::to_string(i), &root);
        cellObject->rectTransform()->setAnchoredPosition({(static_cast<float>(i) - 2.f) * 140.f, 0});
        auto& cell = cellObject->addComponent<VesusCell>();
        VesusCell::Build(cell);
        row.keepSlot(cell);
    }
}
