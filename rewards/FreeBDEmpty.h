#pragma once
// The status line of a deal of the shop's free tab: a text and, beside it, the coin icon of
// its price.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace plat

class FreeBDEmpty : public plat::Behaviour {
public:
    plat::Ref<plat::ui::Text> txt_status;
    plat::Ref<plat::ui::Image> avatar;  // the coin icon

    // The status text becomes title; the coin icon, when there is one, is shown or hidden.
    void SetClaimed(const std::string& title, bool isIconShow);
    bool iconShown() const;

    static FreeBDEmpty& Build(plat::GameObject& parent, const std::string& name, float x, float y);
};
