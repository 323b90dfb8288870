#pragma once
// A claim button of the shop's free tab with its decoration: open (its own look, clickable,
// "CLAIM") or locked (greyed with the shared grey material, not clickable, "TITLECLAIMED" when
// taken and "CLAIM" when not yet open).
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class GameObject;
class LocalizedLabel;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace plat

class CustomItem : public plat::Behaviour {
public:
    plat::Ref<plat::ui::Image> btn_cliam;             // the button's image; the button sits beside it
    std::vector<plat::Ref<plat::ui::Image>> _lisImg;  // greyed with the button
    std::vector<plat::Ref<plat::ui::Text>> _lstText;  // greyed with the button
    plat::Ref<plat::LocalizedLabel> tzClaim;          // the button label

    void LockedItem(bool isClaimed);
    void UnLockItem();

    plat::ui::Button* button() const;
    bool isOpen() const;

    // A claim button labelled "CLAIM" at the given place.
    static CustomItem& Build(plat::GameObject& parent, const std::string& name, float x, float y);
};
