#pragma once
// A row of the hero pick's grid.
#include "menus/HeroRow.h"

class IClikedListerner;

class GroupHerosSelectedCell : public HeroRow {
public:
    IClikedListerner* cliked = nullptr;

    void SetData(const std::vector<IndexInformation*>& records, int start, IClikedListerner* listener);

    static void Build(plat::GameObject& root);

protected:
    void fillSlot(HeroSlot& slot, const IndexInformation* record) override;
};
