#pragma once
// One row of a hero grid: its slots, the hero list and the index of the row's first hero.
// Slot i shows the record at startingIndex + i, or nothing past the end of the list.
#include <vector>

#include "core/IndexInformation.h"
#include "menus/HeroSlot.h"
#include "platform/core/Ref.h"
#include "platform/ui/ScrollCell.h"

class HeroRow : public plat::ui::ScrollCell {
public:
    std::vector<IndexInformation*> list;
    int startingIndex = 0;

    void refreshCellView() override { RefreshCellView(); }
    void RefreshCellView();
    int slotCount() const { return static_cast<int>(slots_.size()); }
    HeroSlot* slotAt(int i) const;

protected:
    void keepSlot(HeroSlot& slot) { slots_.emplace_back(&slot); }
    void fill(const std::vector<IndexInformation*>& records, int start);
    virtual void fillSlot(HeroSlot& slot, const IndexInformation* record) = 0;

private:
    std::vector<plat::Ref<HeroSlot>> slots_;
};
