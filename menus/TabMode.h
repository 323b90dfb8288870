#pragma once
// One mode tab of the select-mode screen: its picture, its title (the text of its first
// child) and its button. A chosen tab is full size with a white title; the others are a tenth
// smaller, greyed, with a grey title.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat::ui {
class Button;
class Image;
class Text;
}  // namespace plat::ui

class TabMode : public plat::Behaviour {
public:
    plat::Ref<plat::ui::Image> imgBtn;
    plat::Ref<plat::ui::Text> txt_title;
    bool isSelected = false;

    void SetSelected(bool isSelect);
    plat::ui::Button* GetButton();

protected:
    void onStart() override;

private:
    void fetch();

    plat::Ref<plat::ui::Button> btn;
};
