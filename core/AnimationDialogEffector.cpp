/*
 * Shows or hides a dialog at once through object activity and three canvas group values, with no
 * clip played.
 */
#include "core/AnimationDialogEffector.h"

#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"

void AnimationDialogEffector::OpenDialog() {
    gameObject().setActive(true);
    if (auto* group = canvasGroup.get()) {
        group->setAlpha(1);
        group->setInteractable(true);
        group->setBlocksRaycasts(true);
        plat::Log::info("OPEN_", gameObject().name());
    }
}

void AnimationDialogEffector::CloseDialog() {
    Dialog<>* d = dialog();
    // Runs before anything is hidden, so the close-start action comes ahead of the object being
    // switched off.
    if (d) d->OnCloseStart(*d);
    // While paused with no dialog attached, neither object is switched off and only the canvas
    // group hides it.
    if (plat::Time::timeScale() > 0)
        gameObject().setActive(false);
    else if (d)
        d->gameObject().setActive(false);
    if (auto* group = canvasGroup.get()) {
        group->setAlpha(0);
        group->setInteractable(false);
        group->setBlocksRaycasts(false);
    }
    // Without a close clip the dialog is closed at once: its close-complete action runs now.
    if (d && d->OnCloseComplete) d->OnCloseComplete();
}
