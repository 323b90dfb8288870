#pragma once
// A row of the versus grid: numberOfCellsPerRow cells; cell i shows the roster entry at
// startingIndex + i and is hidden past the end of the list.
#include "menus/HeroRow.h"

class IClikedListerner;

class GroupVesusCell : public HeroRow {
public:
    IClikedListerner* cliked = nullptr;

    void SetData(const std::vector<IndexInformation*>& records, int start, IClikedListerner* listener);

    static void Build(plat::GameObject& root);

protected:
    void fillSlot(HeroSlot& slot, const IndexInformation* record) override;
};
