/*
 * Shows, advances and hides a loading overlay, and builds its object tree. Each part is held
 * through a reference that may be empty, and an empty one is skipped, so the overlay works with
 * parts absent. LoadingShow resets bar, percentage and tip, LoadingProgress then moves the first
 * two, and LoadingEnd hides it all. The canvas group's raycast flag doubles as the shown state
 * that isShowing reads.
 */
#include "core/LoadingDialog.h"

#include <algorithm>
#include <string>

#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void LoadingDialog::LoadingShow() {
    gameObject().setActive(true);
    if (auto* group = canvasGroup.get()) {
        group->setAlpha(0);
        plat::tween::fade(*group, 1.f, 0.01f);
        group->setBlocksRaycasts(true);
        group->setInteractable(true);
    }
    if (auto* bar = sliderLoading.get()) bar->setFillAmount(0);
    if (auto* pct = txt_progress.get()) pct->setText("0%");
    if (auto* tip = txt_tip.get()) tip->setTerm("TIP" + std::to_string(plat::Random::range(0, 20)));
}

void LoadingDialog::LoadingProgress(float progress) {
    // Only the upper end is clamped, because LoadingScene adds random steps that can pass 1: 1.1
    // shows as 100%. The cast below truncates, so 0.678 shows as 67%.
    float p = std::min(progress, 1.f);
    if (auto* bar = sliderLoading.get()) bar->setFillAmount(p);
    if (auto* pct = txt_progress.get()) pct->setText(std::to_string(static_cast<int>(p * 100.f)) + "%");
}

void LoadingDialog::LoadingEnd() {
    plat::Log::info("VAO NE");
    if (auto* group = canvasGroup.get()) {
        // The fade begun by LoadingShow may still be running; it has to be killed first or it
        // could raise the alpha again after the reset.
        plat::tween::kill(plat::TweenTarget(*group));
        group->setAlpha(0);
        group->setBlocksRaycasts(false);
    }
    gameObject().setActive(false);
}

bool LoadingDialog::isShowing() const {
    const auto* group = canvasGroup.get();
    // Without a canvas group the answer is false, even while the object is active.
    return gameObject().activeInHierarchy() && group && group->blocksRaycasts();
}

void LoadingDialog::Build(plat::GameObject& root) {
    root.addComponent<plat::ui::Canvas>().setSortingOrder(1000);
    auto& dialog = root.addComponent<LoadingDialog>();
    dialog.canvasGroup = &root.addComponent<plat::ui::CanvasGroup>();

    plat::GameObject* bg = plat::GameObject::createUI("Background", &root);
    bg->addComponent<plat::ui::Image>("loading_background");
    bg->rectTransform()->setSizeDelta({1920, 1080});

    plat::GameObject* bar = plat::GameObject::createUI("Slider", &root);
    auto& fill = bar->addComponent<plat::ui::Image>("loading_bar");
    bar->rectTransform()->setSizeDelta({1200, 40});
    bar->rectTransform()->setAnchoredPosition({0, -380});
    dialog.sliderLoading = &fill;

    plat::GameObject* pct = plat::GameObject::createUI("txt_progress", &root);
    dialog.txt_progress = &pct->addComponent<plat::ui::Text>("0%");
    pct->rectTransform()->setAnchoredPosition({0, -330});

    plat::GameObject* tip = plat::GameObject::createUI("txt_tip", &root);
    auto& tipText = tip->addComponent<plat::ui::Text>();
    auto& label = tip->addComponent<plat::LocalizedLabel>();
    // The handler holds a reference it can test, not a bare pointer, so a term resolved after the
    // text is destroyed does nothing.
    plat::Ref<plat::ui::Text> tipRef(&tipText);
    label.onResolved.connect([tipRef](const std::string& s) {
        if (auto* t = tipRef.get()) t->setText(s);
    });
    tip->rectTransform()->setSizeDelta({1400, 80});
    tip->rectTransform()->setAnchoredPosition({0, -450});
    dialog.txt_tip = &label;
}
