#pragma once
// The result panel of the first-run tutorial: the victory or the defeat, with its logo and
// sound; the hub writes the coin reward into its own gift label.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Ref.h"

namespace Base {

class SpineUiLanguage;

class PanelEndTutorial : public plat::Behaviour {
public:
    plat::Ref<plat::RectTransform> rectWin;
    plat::Ref<plat::RectTransform> rectLose;
    plat::Ref<SpineUiLanguage> logoWin;
    plat::Ref<SpineUiLanguage> logoLose;
    plat::Ref<plat::GameObject> star;
    bool _isWin = false;

    // Shows the star of a won tutorial (a second after the panel opens).
    void ActiveStar();
    bool isWin() const { return _isWin; }

    static PanelEndTutorial& Build(plat::GameObject& panel);

protected:
    void onEnable() override;
    void onStart() override;
};

}  // namespace Base
