#pragma once
// One avatar cell of a side's team row on the fight HUD: the member's avatar and the overlay
// of a fallen member (with an optional fill).
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace plat::ui {
class Image;
}

namespace Base {

class CharacterIngameInforUI : public plat::Component {
public:
    plat::Ref<plat::ui::Image> avatar;
    plat::Ref<plat::GameObject> off;
    plat::Ref<plat::ui::Image> fill;  // may be absent

    // Shows the cell; a non-empty sprite becomes the avatar; setOff shows the fallen overlay.
    void SetData(std::string_view avt, bool setOff);
    std::string GetSprite() const;
};

}  // namespace Base
