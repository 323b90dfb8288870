#pragma once
// The loading overlay: a bar, a percentage and a tip, over everything, blocking input below.
#include "core/Singleton.h"
#include "platform/core/Ref.h"

namespace plat {
class GameObject;
class LocalizedLabel;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace plat

class LoadingDialog : public Singleton<LoadingDialog> {
public:
    plat::Ref<plat::ui::Image> sliderLoading;
    plat::Ref<plat::ui::Text> txt_progress;
    plat::Ref<plat::ui::CanvasGroup> canvasGroup;
    plat::Ref<plat::LocalizedLabel> txt_tip;

    void LoadingShow();
    void LoadingProgress(float progress);
    void LoadingEnd();

    // Whether the overlay is up and blocking input.
    bool isShowing() const;

    // Builds the overlay's object tree on root (the overlay's look).
    static void Build(plat::GameObject& root);
};
