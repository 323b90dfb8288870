#pragma once
// The boost dialog between the versus select's Fight and the fight: three one-fight boosts,
// one rewarded video each (+30% attack, +30% hit points, full power), and Fight, which starts
// the versus fight (an interstitial when the remote switch asks for one, the top bar hidden,
// the dialog stack cleared, the fight scene loaded, the play event logged). A boost taken and
// not used stays taken until the next versus fight takes it. One panel held by the dialog
// manager, outside the dialog stack: shown by activation, hidden by its close effect.
#include <array>
#include <functional>
#include <string>

#include "menus/FightBoosts.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class AnimationDialogEffector;

namespace plat::ui {
class Button;
}

class DialogPowerUp : public plat::Behaviour {
public:
    plat::Ref<AnimationDialogEffector> animationDialog;
    std::array<plat::Ref<plat::GameObject>, 3> _lstUser;  // taken: attack, hit points, full power
    plat::Ref<plat::ui::Button> btn_30ATK;
    plat::Ref<plat::ui::Button> btn_30HP;
    plat::Ref<plat::ui::Button> btn_fullPower;
    plat::Ref<plat::ui::Button> btn_Close;
    plat::Ref<plat::ui::Button> btn_Fight;
    // Called once, with true, by the close button; the caller sets it before each Show.
    std::function<void(bool)> _ClickListernerUser;

    void Show();
    void SetListernerCloseUser(std::function<void(bool)> listener) { _ClickListernerUser = std::move(listener); }
    void Fight();
    // The analytics event of a versus fight's start: "VERSUS_<AI level>_1VS1_PLAY" (or 3VS3).
    static std::string PlayEvent();

    // The dialog (inactive) under parent, handed to the dialog manager.
    static DialogPowerUp& Build(plat::GameObject& parent);

protected:
    void onCreate() override;

private:
    FightBoosts boosts() const;
    void CloseUser();
    void close();
    bool bound_ = false;
};
