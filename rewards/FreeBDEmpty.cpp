/*
 * Builds one status row and updates it: Build creates the row with its text and coin image and
 * stores both in the component's references, and SetClaimed and iconShown look those references up
 * again on each call.
 */
#include "rewards/FreeBDEmpty.h"

#include "core/DialogLayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void FreeBDEmpty::SetClaimed(const std::string& title, bool isIconShow) {
    if (plat::ui::Text* t = txt_status.get()) t->setText(title);
    // Switches the icon's whole object, the same flag iconShown reads back; a row without an icon
    // still gets its text.
    if (plat::ui::Image* icon = avatar.get()) icon->gameObject().setActive(isIconShow);
}

bool FreeBDEmpty::iconShown() const {
    const plat::ui::Image* icon = avatar.get();
    // A missing icon counts as not shown.
    return icon && icon->gameObject().activeSelf();
}

FreeBDEmpty& FreeBDEmpty::Build(plat::GameObject& parent, const std::string& name, float x, float y) {
    plat::GameObject* line = plat::GameObject::createUI(name, &parent);
    line->rectTransform()->setAnchoredPosition({x, y});
    line->rectTransform()->setSizeDelta({300, 60});
    auto& status = line->addComponent<FreeBDEmpty>();
    plat::ui::Text& text = DialogLayout::text(line, "txt_status", {-30, 0}, {}, {220, 56});
    status.txt_status = &text;
    plat::GameObject* icon = plat::GameObject::createUI("avatar", line);
    icon->rectTransform()->setAnchoredPosition({110, 0});
    icon->rectTransform()->setSizeDelta({50, 50});
    status.avatar = &icon->addComponent<plat::ui::Image>("icon_coin");
    return status;
}
