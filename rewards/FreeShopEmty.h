#pragma once
// A deal cell of the shop's free tab: its background and button, two value lines and the deal's
// status line. The sale-hero cell (isLoadCharacter) also keeps the rotation of deal 2's hero:
// a new day of the month offers the next sale hero not owned yet.
#include <string>
#include <vector>

#include "core/CharacterState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class FreeBDEmpty;
namespace plat {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace plat

class FreeShopEmty : public plat::Behaviour {
public:
    static constexpr const char* KEY_DATE = "KEY_DATE_RAMDOM_ID";
    static constexpr const char* KEY_INDEX = "KEY_DATE_INDEX_ID";

    plat::Ref<plat::ui::Image> root;  // the cell's background
    plat::Ref<plat::ui::Button> btn_claim;
    plat::Ref<plat::ui::Text> txt_money_old, txt_money;
    plat::Ref<FreeBDEmpty> freeDBEmpty;
    bool isLoadCharacter = false;
    std::vector<CharacterState> _listBuy0_99;  // the sale heroes, in rotation order
    CharacterState currentCharacter = CharacterState::None;

    // Locked: the background and the button take the grey look and the button no clicks.
    void setLockedFree(bool isLocked);
    bool isLockedFree() const { return locked_; }
    // The old value line hidden, the value line showing claimed.
    void LockedItem(const std::string& claimed);
    // The sale-hero rotation (nothing for a cell without isLoadCharacter).
    void UnLockedItem();
    bool isCheckedUnlocked() const;
    bool CheckedIndexLocked(int index) const;
    int GetIndexLocked() const;
    CharacterState GetCharacterState() const { return currentCharacter; }
    // The sale hero can be taken today: a hero not owned yet is on offer.
    bool saleOpen() const { return saleOpen_; }

    static FreeShopEmty& Build(plat::GameObject& parent, const std::string& name, float x, float y);

private:
    bool locked_ = false;
    bool saleOpen_ = false;
};
