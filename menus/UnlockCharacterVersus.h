#pragma once
// The locked-hero dialog of the versus select: the stat card of a locked hero that was not
// tried and its one road to being owned, with its button (a coin or gem price, a number of
// rewarded videos, fortune-wheel spins, the daily reward). A hero marked for trial is offered
// instead for one fight against one rewarded video while no trial cooldown runs. A hero with
// no road here (its pack, coming soon, a gift) shows why, with no unlock button. No thanks
// closes it. An unlock or a granted trial calls the versus select back (on-accept, once), so
// that the hero becomes the pick of the side being chosen; no thanks calls on-exit, once.
// One panel held by the dialog manager, outside the dialog stack, shown by activation.
#include <functional>

#include "core/IndexInformation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class InforCharacter;
class VersusManagerUI;

namespace plat {
class LocalizedLabel;
namespace ui {
class Button;
}
}  // namespace plat

class UnlockCharacterVersus : public plat::Behaviour {
public:
    plat::Ref<InforCharacter> inforCharacter;
    plat::Ref<plat::ui::Button> btn_gems;
    plat::Ref<plat::ui::Button> btn_coin;
    plat::Ref<plat::ui::Button> btn_watchVideo;
    plat::Ref<plat::ui::Button> btn_spinUnlocked;
    plat::Ref<plat::ui::Button> btn_UnlockReward;
    plat::Ref<plat::ui::Button> btn_nothanks;
    plat::Ref<plat::ui::Button> btn_trail;
    plat::Ref<plat::ui::Button> btn_unlocked;
    plat::Ref<plat::LocalizedLabel> txt_mess;
    IndexInformation* currentInfor = nullptr;
    plat::Ref<VersusManagerUI> versusManager;
    std::function<void(bool)> _OnComplete;

    void showUnlocked(IndexInformation& record, VersusManagerUI* panel, std::function<void(bool)> onAccept,
                      std::function<void(bool)> onExit);
    // Buttons and message for currentInfor.
    void InitButtonData();
    // The unlock buttons and the trial button.
    void BuyCharacter();

    // The dialog (inactive) under parent, handed to the dialog manager.
    static UnlockCharacterVersus& Build(plat::GameObject& parent);

protected:
    void onCreate() override;

private:
    void NoThanks();
    void hide();
    void accept();
    void unlocked(CharacterState hero);
    void trialAnswer(bool ok);
    void showOnly(plat::ui::Button* control);
    void refreshPanel();

    std::function<void(bool)> onExit_;
    bool bound_ = false;
};
