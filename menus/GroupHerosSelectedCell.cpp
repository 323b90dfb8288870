#include "menus/GroupHerosSelectedCell.h"

#include "menus/HeroSelectedCell.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

void GroupHerosSelectedCell::SetData(const std::vector<IndexInformation*>& records, int start,
                                     IClikedListerner* listener) {
    cliked = listener;
    fill(records, start);
}

void GroupHerosSelectedCell::fillSlot(HeroSlot& slot, const IndexInformation* record) {
    static_cast<HeroSelectedCell&>(slot).SetData(record, cliked);
}

void GroupHerosSelectedCell::Build(plat::GameObject& root) {
    root.rectTransform()->setSizeDelta({720, 137.2f});
    auto& row = root.addComponent<GroupHerosSelectedCell>();
    for (int i = 0; i < 5; ++i) {
        plat::GameObject* slotObject = plat::GameObject::createUI("Hero" + std::to_string(i), &root);
        slotObject->rectTransform()->setAnchoredPosition({(static_cast<float>(i) - 2.f) * 140.f, 0});
        auto& slot = slotObject->addComponent<HeroSelectedCell>();
        HeroSlot::Build(slot);
        row.keepSlot(slot);
    }
}
