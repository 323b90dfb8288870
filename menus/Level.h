#pragma once
// One level button of the story map: its number, stars, the bouncing arrow over the current
// level and, on a boss button, the boss portrait. A tap on a playable level opens the story
// level dialog for it.
#include <array>
#include <string>

#include "menus/DataLevel.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"

namespace plat {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace plat

class StarManager;

class Level : public plat::Behaviour {
public:
    using TYPE_LEVEL = DataLevel::TYPE_LEVEL;

    DataLevel dataLevel;
    plat::Ref<plat::ui::Text> txt_number;
    plat::Ref<plat::GameObject> imgArrowSelected;
    plat::Ref<plat::ui::Image> iconBoss;
    plat::Ref<plat::ui::Image> Root;
    plat::Ref<StarManager> starManager;
    plat::Ref<plat::ui::Button> button;

    // Shows the button for story level indexLevel from dataLevel's lock and stars; a locked
    // button and its boss portrait wear materrial.
    void InitLevel(int indexLevel, const std::array<std::string, 2>& star, const std::string& materrial);
    // The button's tap: opens the level dialog for a playable level, nothing for a locked one.
    void ClickedButtonLevel();
    // The arrow bobs between 75 and 55 above the button, without end.
    void AnimationArrow();

protected:
    void onStart() override;

private:
    void lookUp();
    plat::Sequence arrow_;
};
