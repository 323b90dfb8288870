/*
 * Switches a tab button between its selected and unselected look and shows or hides its red dot.
 * Build assembles the button object, adds this component and fills in the references that
 * TabSelected, TabUnSelected and SetNotfiletion act on. The flag isSprite decides whether a look
 * is a sprite or a material plus a title colour.
 */
#include "rewards/TabShopButton.h"

#include "core/DialogLayout.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void TabShopButton::onCreate() {
    fetch();
    SetNotfiletion(false);
}

// References already set are kept. Both look methods call this first, so they do not depend on
// onCreate having run.
void TabShopButton::fetch() {
    if (!img.get()) img = gameObject().getComponent<plat::ui::Image>();
    if (!button.get()) button = gameObject().getComponent<plat::ui::Button>();
}

void TabShopButton::TabSelected() {
    fetch();
    plat::ui::Image* image = img.get();
    if (isSprite) {
        if (image) image->setSprite(sprites[0]);
        return;
    }
    if (image) image->setMaterial("");
    Utils::SetTextColor(txt_title.get(), "#FFFFFF");
}

void TabShopButton::TabUnSelected() {
    fetch();
    plat::ui::Image* image = img.get();
    if (isSprite) {
        if (image) image->setSprite(sprites[1]);
        return;
    }
    RootManager* root = RootManager::Instance();
    if (image) image->setMaterial(root ? root->material : std::string("grey"));
    Utils::SetTextColor(txt_title.get(), "#757575");
}

void TabShopButton::SetNotfiletion(bool on) {
    if (plat::GameObject* dot = notifition.get()) dot->setActive(on);
}

TabShopButton& TabShopButton::Build(plat::GameObject& parent, const std::string& name, float x, float y,
                                    const std::string& term, bool withDot, float width, float height) {
    plat::ui::Button& b = DialogLayout::button(&parent, name, {x, y}, term, {width, height});
    plat::GameObject& object = b.gameObject();
    plat::GameObject* dot = nullptr;
    if (withDot) {
        dot = plat::GameObject::createUI("noti", &object);
        dot->rectTransform()->setSizeDelta({40, 40});
        dot->rectTransform()->setAnchoredPosition({150, 45});
        dot->addComponent<plat::ui::Image>("red_dot");
    }
    auto& tab = object.addComponent<TabShopButton>();
    tab.notifition = dot;
    // The title is taken from child 0, so it has to come before the dot among the children.
    if (plat::GameObject* title = object.childCount() > 0 ? object.child(0) : nullptr)
        tab.txt_title = title->getComponent<plat::ui::Text>();
    tab.fetch();
    // The dot is attached only after addComponent, so a hide done by onCreate before that had
    // nothing to act on.
    tab.SetNotfiletion(false);
    return tab;
}
