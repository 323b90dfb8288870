/*
 * Builds the hero pick's row through BuildRow, giving its cells the shared HeroSlot look.
 */
#include "menus/GroupHerosSelectedCell.h"

void GroupHerosSelectedCell::Build(plat::GameObject& root) {
    BuildRow(root, 137.2f, 5, [](HeroSelectedCell& cell) { HeroSlot::Build(cell); });
}
