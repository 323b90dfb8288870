#pragma once
// A row of the hero collection's grid.
#include "menus/HeroRow.h"

class GroupHerosCell : public HeroRow {
public:
    void SetData(const std::vector<IndexInformation*>& records, int start) { fill(records, start); }

    static void Build(plat::GameObject& root);

protected:
    void fillSlot(HeroSlot& slot, const IndexInformation* record) override;
};
