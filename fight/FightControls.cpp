/*
 * Counts the panels that cover the controls and pushes the resulting visibility to each registered
 * canvas group after every change.
 */
#include "fight/FightControls.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace Base {

void FightControls::Add(plat::GameObject& control) {
    auto* group = control.getComponent<plat::ui::CanvasGroup>();
    if (!group) group = &control.addComponent<plat::ui::CanvasGroup>();
    _groups.emplace_back(group);
    // A control added while a panel is up is hidden at once.
    Apply();
}

void FightControls::Cover() {
    ++_covers;
    Apply();
}

void FightControls::Uncover() {
    // An extra Uncover leaves the count at 0.
    if (_covers > 0) --_covers;
    Apply();
}

void FightControls::Apply() {
    const bool shown = _covers == 0;
    for (const auto& ref : _groups)
        if (plat::ui::CanvasGroup* group = ref.get()) {
            group->setAlpha(shown ? 1.f : 0.f);
            group->setInteractable(shown);
            group->setBlocksRaycasts(shown);
        }
}

}  // namespace Base
