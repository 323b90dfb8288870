/*
 * Creates UI objects in code by stacking small steps: rect makes a placed, sized object, text puts
 * a Text on it, label ties that Text to a localised term, and button combines a rect, a picture
 * and a label.
 */
#include "core/DialogLayout.h"

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Ref.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

plat::GameObject* DialogLayout::panel(plat::GameObject* parent, const std::string& name, const std::string& sprite,
                                      plat::Vector2 size) {
    plat::GameObject* p = plat::GameObject::createUI(name, parent);
    p->rectTransform()->setSizeDelta(size);
    p->addComponent<plat::ui::Image>(sprite);
    return p;
}

plat::GameObject* DialogLayout::rect(plat::GameObject* parent, const std::string& name, plat::Vector2 position,
                                     plat::Vector2 size) {
    plat::GameObject* g = plat::GameObject::createUI(name, parent);
    g->rectTransform()->setAnchoredPosition(position);
    g->rectTransform()->setSizeDelta(size);
    return g;
}

plat::ui::Text& DialogLayout::text(plat::GameObject* parent, const std::string& name, plat::Vector2 position,
                                   const std::string& shown, plat::Vector2 size) {
    return rect(parent, name, position, size)->addComponent<plat::ui::Text>(shown);
}

plat::LocalizedLabel& DialogLayout::label(plat::GameObject* parent, const std::string& name, plat::Vector2 position,
                                          const std::string& term, plat::Vector2 size) {
    // Starts empty; the words arrive through onResolved.
    plat::ui::Text& shown = text(parent, name, position, {}, size);
    // The handler may run long after this call, on a language change, so it checks that the Text
    // still exists.
    plat::Ref<plat::ui::Text> ref(&shown);
    auto& label = shown.gameObject().addComponent<plat::LocalizedLabel>();
    label.onResolved.connect([ref](const std::string& s) {
        if (auto* t = ref.get()) t->setText(s);
    });
    // Set after the handler is connected, so that words resolved during this call reach the Text.
    label.setTerm(term);
    return label;
}

void DialogLayout::showTerm(plat::ui::Text& text, const std::string& term) {
    if (auto* label = text.gameObject().getComponent<plat::LocalizedLabel>())
        label->setTerm(term);
    else
        text.setText(plat::Localization::translate(term));
}

plat::ui::Button& DialogLayout::button(plat::GameObject* parent, const std::string& name, plat::Vector2 position,
                                       const std::string& term, plat::Vector2 size) {
    // Picture and Button sit on this object as components, so the label made below is its first
    // child.
    plat::GameObject* b = rect(parent, name, position, size);
    b->addComponent<plat::ui::Image>("button_normal");
    auto& button = b->addComponent<plat::ui::Button>();
    // The caption keeps clear of the button's rim and its shadow.
    plat::LocalizedLabel& caption = label(b, "txt", {0, 2}, term);
    // Replaces the default 1000x200 box: a 320x110 button gets a caption of about 275x79.
    caption.gameObject().rectTransform()->setSizeDelta({size.x * 0.86f, size.y * 0.72f});
    return button;
}
