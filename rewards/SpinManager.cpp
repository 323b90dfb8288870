#include "rewards/SpinManager.h"

#include "core/AnimationDialogEffector.h"
#include "core/DialogLayout.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

void SpinManager::onCreate() {
    Dialog<SpinManager>::onCreate();
    if (gameObject().destroying()) return;
    plat::GameObject* button = gameObject().findChild("Panel/btn_Close");
    auto* b = button ? button->getComponent<plat::ui::Button>() : nullptr;
    if (!b) return;
    plat::Ref<SpinManager> self(this);
    b->onClick.connect([self] {
        if (SpinManager* d = self.get()) d->OnBackPressed();
    });
}

void SpinManager::Close() {
    Dialog<SpinManager>::Close();
    isHeroSelected = false;
    std::function<void()> action = std::move(OnClose);
    OnClose = nullptr;
    if (action) action();
}

void SpinManager::Build(plat::GameObject& root) {
    auto& group = root.addComponent<plat::ui::CanvasGroup>();
    root.addComponent<AnimationDialogEffector>().canvasGroup = &group;
    auto& spin = root.addComponent<SpinManager>();
    spin.usingAddStack = true;
    spin.usingBack = true;
    spin.isTopBar = true;
    spin.title = "SPIN";
    plat::GameObject* panel = DialogLayout::panel(&root, "Panel", "popup_dim");
    DialogLayout::label(panel, "txt_title", {0, 360}, "TITLESPIN");
    DialogLayout::button(panel, "btn_Close", {820, 420}, "CLOSE", {140, 110});
}
