#pragma once
// One tab button of the shop or of the quest dialog: its image takes the selected or the
// unselected look (a sprite each, or the shared grey material and a title colour), and it
// carries the tab's red dot.
#include <array>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace plat

class TabShopButton : public plat::Behaviour {
public:
    plat::Ref<plat::ui::Image> img;                                        // fetched from its own object on wake
    plat::Ref<plat::ui::Button> button;                                    // fetched from its own object on wake
    plat::Ref<plat::ui::Text> txt_title;                                   // the tab title
    std::array<std::string, 2> sprites{"tab_selected", "tab_unselected"};  // selected, unselected
    plat::Ref<plat::GameObject> notifition;                                // the tab's red dot
    bool isSprite = true;  // looks by sprite, or by material and title colour

    void TabSelected();
    void TabUnSelected();
    // Shows or hides the tab's red dot, when it has one.
    void SetNotfiletion(bool on);
    plat::ui::Button* GetButton() const { return button.get(); }

    // A tab button with its title (a localisation term) and, when withDot, a hidden red dot.
    static TabShopButton& Build(plat::GameObject& parent, const std::string& name, float x, float y,
                                const std::string& term, bool withDot, float width = 320, float height = 110);

protected:
    void onCreate() override;

private:
    void fetch();
};
