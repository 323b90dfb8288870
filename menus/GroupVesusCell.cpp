/*
 * Builds a versus row from the row height and cell count that VersusManagerUI defines.
 */
#include "menus/GroupVesusCell.h"

#include "menus/VersusManagerUI.h"

void GroupVesusCell::Build(plat::GameObject& root) {
    BuildRow(root, VersusManagerUI::kRowHeight, VersusManagerUI::kCellsPerRow, VesusCell::Build);
}
