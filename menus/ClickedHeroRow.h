#pragma once
// A row of a hero grid whose cells answer a tap through a listener: Self is the row's class,
// Cell the class of its cells (each with SetData(record, listener)).
//
//     class GroupVesusCell : public ClickedHeroRow<GroupVesusCell, VesusCell> {...};
#include <string>
#include <vector>

#include "menus/HeroRow.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

class IClikedListerner;

template <class Self, class Cell>
class ClickedHeroRow : public HeroRow {
public:
    IClikedListerner* cliked = nullptr;

    void SetData(const std::vector<IndexInformation*>& records, int start, IClikedListerner* listener) {
        cliked = listener;
        fill(records, start);
    }

protected:
    void fillSlot(HeroSlot& slot, const IndexInformation* record) override {
        static_cast<Cell&>(slot).SetData(record, cliked);
    }

    // Makes the row on root: `cells` cells 140 apart around the middle, each built by buildCell.
    static void BuildRow(plat::GameObject& root, float height, int cells, void (*buildCell)(Cell&)) {
        root.rectTransform()->setSizeDelta({720, height});
        auto& row = root.addComponent<Self>();
        for (int i = 0; i < cells; ++i) {
            plat::GameObject* cellObject = plat::GameObject::createUI("Hero" + std::to_string(i), &root);
            cellObject->rectTransform()->setAnchoredPosition({(static_cast<float>(i) - 2.f) * 140.f, 0});
            auto& cell = cellObject->addComponent<Cell>();
            buildCell(cell);
            row.keepSlot(cell);
        }
    }
};
