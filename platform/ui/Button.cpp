/*
 * Passes a pointer click on to the listeners only if the button and the canvas groups above it
 * allow interaction.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace plat::ui {

bool Button::isInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::allowsInteraction(gameObject());
}

void Button::onPointerClick(const PointerEvent&) {
    if (isInteractable()) onClick.emit();
}

}  // namespace plat::ui
