#pragma once
// A row of the versus grid: numberOfCellsPerRow cells; cell i shows the roster entry at
// startingIndex + i and is hidden past the end of the list.
#include "menus/ClickedHeroRow.h"
#include "menus/VesusCell.h"

class GroupVesusCell : public ClickedHeroRow<GroupVesusCell, VesusCell> {
public:
    static void Build(plat::GameObject& root);
};
