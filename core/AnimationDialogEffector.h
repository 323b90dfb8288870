#pragma once
// The usual dialog effect: opening shows the dialog at once (object on; with a canvas group,
// opaque, interactable and catching touches); closing runs the dialog's close-start action and
// hides it (its own object while the game runs, the dialog's object while it is paused), then
// runs its close-complete action, since nothing is left to play.
// EndOpenAnimation / EndCloseAnimation are the hooks an open or close clip calls at its end.
#include "core/DialogEffectBase.h"
#include "core/DialogShowType.h"
#include "core/IDialogEffect.h"
#include "platform/core/Ref.h"

namespace plat::ui {
class CanvasGroup;
}

class AnimationDialogEffector : public DialogEffectBase, public IDialogEffect {
public:
    DialogShowType showType = DialogShowType::FromTop;
    plat::Ref<plat::ui::CanvasGroup> canvasGroup;

    void OpenDialog() override;
    void CloseDialog() override;
};
