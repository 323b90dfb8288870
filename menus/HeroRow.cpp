/*
 * Keeps a copy of the hero list and passes one record, or null, to each live slot through the
 * subclass's fillSlot.
 */
#include "menus/HeroRow.h"

#include "menus/HeroSlot.h"

HeroSlot* HeroRow::slotAt(int i) const {
    return i >= 0 && i < slotCount() ? slots_[static_cast<size_t>(i)].get() : nullptr;
}

void HeroRow::fill(const std::vector<IndexInformation*>& records, int start) {
    list = records;
    startingIndex = start;
    RefreshCellView();
}

void HeroRow::RefreshCellView() {
    for (int i = 0; i < slotCount(); ++i) {
        HeroSlot* slot = slotAt(i);
        if (!slot) continue;
        // With 12 records and a start of 10, slots 0 and 1 get records and slots 2 to 4 get null.
        // A negative sum would wrap to a huge index here, so the next line tests its sign first.
        const size_t at = static_cast<size_t>(startingIndex + i);
        fillSlot(*slot, startingIndex + i >= 0 && at < list.size() ? list[at] : nullptr);
    }
}
