#pragma once
// A switch that shows a scene without its interface: it hides or shows a list of UI objects
// and fades a list of canvas groups out or in. On the home scene it lists the home screen's
// main buttons (their red dots with them), and fades its pack offers, its remove-ads button
// and the top bar, whose shown or hidden state the home screen keeps itself. The window binds
// it to F9.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class HomeScene;

namespace plat {
class GameObject;
namespace ui {
class CanvasGroup;
}
}  // namespace plat

class MarketingOrder : public plat::Component {
public:
    std::vector<plat::Ref<plat::GameObject>> uiObjects;
    std::vector<plat::Ref<plat::ui::CanvasGroup>> canvasRenderers;
    bool _isActiveUI = false;

    // Shown: every object inactive and every alpha 0; otherwise every object active and every
    // alpha 1. The switch starts off, so its first use shows the listed interface.
    void SetOnOff();

    // The home scene's switch, on the home menu's object.
    static void Build(HomeScene& scene);
    // The switch of the home scene shown now; null elsewhere.
    static MarketingOrder* ofHome();
};
