/*
 * Switches one tab between its chosen and unchosen look. SetSelected and GetButton both fetch
 * missing references first, so the screen can call them before this tab's own onStart has run.
 */
#include "menus/TabMode.h"

#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void TabMode::onStart() { fetch(); }

void TabMode::fetch() {
    if (!btn) btn = gameObject().getComponent<plat::ui::Button>();
    if (!txt_title) {
        if (plat::GameObject* first = gameObject().child(0)) {
            txt_title = first->getComponent<plat::ui::Text>();
        }
    }
}

void TabMode::SetSelected(bool isSelect) {
    fetch();
    isSelected = isSelect;
    plat::ui::Image* image = imgBtn.get();
    const RootManager* root = RootManager::Instance();
    if (image) {
        const float scale = isSelect ? 1.f : 0.9f;
        image->gameObject().transform().setLocalScale({scale, scale, 1});
        // An empty name removes the grey look, and is also what an unchosen tab gets when there is
        // no root to name the material.
        image->setMaterial(isSelect || !root ? std::string() : root->material);
    }
    if (plat::ui::Text* title = txt_title.get()) Utils::SetTextColor(title, isSelect ? "#FFFFFF" : "#757575");
}

plat::ui::Button* TabMode::GetButton() {
    fetch();
    return btn.get();
}
