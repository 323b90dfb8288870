#pragma once
// The persistent dialog manager: the stack of open dialogs (the top one is what the player
// sees), the device back key for the top dialog, and, at start-up, one copy of each dialog
// template, made hidden. It also hands the coin and gem counters of the fly effects to the game
// root and the ad-wait overlay to the ads service, so both must be registered before it.
#include <vector>

#include "core/Dialog.h"
#include "core/Singleton.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"

class DialogUnlockCharacter;

namespace plat {
class Template;
class Transform;
namespace ui {
class Button;
}
}  // namespace plat

class DialogManager : public Singleton<DialogManager> {
public:
    plat::Ref<plat::GameObject> parentHaveTopbar;    // dialogs that keep the top bar visible
    plat::Ref<plat::GameObject> parentNoHaveTopbar;  // dialogs drawn over the top bar

    // The dialog templates (the popups of app/GameScenes.cpp's table): each one gets one copy
    // at start-up, hidden, in this order.
    std::vector<const plat::Template*> dialogTemplates;

    // After a stacked dialog was closed and taken off the stack (the top bar follows what is
    // under it).
    plat::Signal<> closed;

    // The hero-unlocked celebration: one persistent overlay, outside the stack.
    plat::Ref<DialogUnlockCharacter> unlockCharacter;

    // The counters the coin and gem icons fly to, and the points they start from.
    plat::Ref<plat::Transform> itemDisplayerCoin;
    plat::Ref<plat::Transform> itemDiasplayerGem;
    plat::Ref<plat::Transform> posPostionCoin;
    plat::Ref<plat::Transform> posPostionGem;
    // The ad-wait overlay and its close button, for the ads service.
    plat::Ref<plat::GameObject> adLoading;
    plat::Ref<plat::ui::Button> btn_x;
    // Dialogs of the mode panels kept outside the stack and shown by activation: the story
    // level dialog, the boost dialog, the locked-hero dialog.
    plat::Ref<plat::GameObject> resultStoryDialog;
    plat::Ref<plat::GameObject> dialogPowerUp;
    plat::Ref<plat::GameObject> unlockCharacterVersus;

    void Init() override;
    void OpenDialog(Dialog<>* dialog);
    void CloseDialog(Dialog<>* dialog);
    // Closes a dialog that may no longer be the top one and takes it off the stack from where
    // it stands; the dialogs over it stay open.
    void RemoveFromStack(Dialog<>* dialog);
    // Empties the stack, hiding every dialog on it (a fight is about to start).
    void ClearStack();
    // Hides the panel dialogs outside the stack (the panel they belong to is being left).
    void HidePanelDialogs();
    // The top of the stack, or null.
    Dialog<>* GetTopDialog() const;
    int stackSize() const { return static_cast<int>(dialogStacks.size()); }
    bool isOnStack(const Dialog<>* dialog) const;

    void update() override;

private:
    void makeCopy(const plat::Template* tpl);
    void dropDeadEntries();

    std::vector<plat::Ref<Dialog<>>> dialogStacks;  // back() is the top
};
