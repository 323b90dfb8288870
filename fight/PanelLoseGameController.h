#pragma once
// The lose panel of a story or versus fight: once per fight a 3-second offer to revive a fallen
// member for a rewarded video (with the member pick in a team fight), otherwise the defeat.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Ref.h"

namespace plat::ui {
class Image;
class Text;
}  // namespace plat::ui

namespace Base {

class SpineUiLanguage;

class PanelLoseGameController : public plat::Behaviour {
public:
    static constexpr float kOfferSeconds = 3.f;
    static constexpr const char* kNoVideo =
        "We're sorry, but there are no available videos to show right now. Please try again later";

    plat::Ref<plat::RectTransform> rectFail;
    plat::Ref<plat::RectTransform> rectLose;
    plat::Ref<SpineUiLanguage> logoFail;
    plat::Ref<SpineUiLanguage> logoLose;
    plat::Ref<plat::ui::Image> fill;
    plat::Ref<plat::ui::Text> text;
    plat::Ref<plat::GameObject> before;
    plat::Ref<plat::GameObject> after;
    plat::Ref<plat::GameObject> select;
    std::vector<plat::Ref<plat::ui::Image>> avatars;

    void Watch();
    void NoThanks();
    // Revives the player's fallen member at index set (a button of the member pick).
    void Revival(int set);
    void ShowRevival();
    void HideRevival();
    void ShowLose();
    void DoneWatch();

    static PanelLoseGameController& Build(plat::GameObject& panel);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void StopCountdown();
    void Hide();

    float _left = 0;  // seconds shown on the countdown
    int _opening = 0;
};

}  // namespace Base
