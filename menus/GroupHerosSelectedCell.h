#pragma once
// A row of the hero pick's grid.
#include "menus/ClickedHeroRow.h"
#include "menus/HeroSelectedCell.h"

class GroupHerosSelectedCell : public ClickedHeroRow<GroupHerosSelectedCell, HeroSelectedCell> {
public:
    static void Build(plat::GameObject& root);
};
