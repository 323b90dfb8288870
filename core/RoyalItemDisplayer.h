#pragma once
// The counter that coin or gem icons fly to. A payment is in the wallet (and stored) before
// its icons leave; the counter holds that amount back from the balance it shows and lets it
// in as the icons arrive, so the shown number climbs to the balance.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat::ui {
class Text;
}

class RoyalItemDisplayer : public plat::Behaviour {
public:
    plat::Ref<plat::ui::Text> _itemDisplay;
    int _itemQuantity = 0;
    std::string nameItem;  // shown in front of the balance

    // Keeps amount off the shown balance until icons bring it.
    void Hold(int amount, bool isCon);
    // An icon arrived: quantity more of the balance is shown and the counter pulses.
    void AddItem(int quantity, bool isCon);
    // Shows amount more at once (the part of a payment no icon carries).
    void Release(int amount, bool isCon);
    int held(bool isCon) const { return isCon ? heldCoin_ : heldGem_; }

private:
    void refresh(bool isCon);
    int heldCoin_ = 0;
    int heldGem_ = 0;
};
