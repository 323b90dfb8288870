/*
 * Makes a hidden copy of each valid dialog template, then opens and closes the stacked ones from
 * the top down. OpenDialog puts a dialog on top of dialogStacks and CloseDialog takes it off;
 * dialogs without usingAddStack skip the stack. Entries are references that go empty when a dialog
 * is destroyed, so methods drop or step over those before using the top. update turns the back key
 * into a close of the top dialog.
 */
#include "core/DialogManager.h"

#include <algorithm>

#include "core/AnimationDialogEffector.h"
#include "core/AudioManager.h"
#include "core/RootManager.h"
#include "core/ScreenLink.h"
#include "core/TopBar.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/ui/BackKey.h"
#include "services/AdsManager.h"

void DialogManager::Init() {
    plat::Log::info("FIELD:  ", dialogTemplates.size());
    for (const plat::Template* tpl : dialogTemplates) makeCopy(tpl);

    if (RootManager* root =
            RootManager::Require("DialogManager: no RootManager; the loading scene builds the game root first")) {
        root->SetTagertRoyal(true, itemDisplayerCoin.get(), posPostionCoin.get());
        root->SetTagertRoyal(false, itemDiasplayerGem.get(), posPostionGem.get());
    }
    if (AdsManager* ads =
            AdsManager::Require("DialogManager: no AdsManager; the loading scene builds the ads service first"))
        ads->setObjectLoading(adLoading.get(), btn_x.get());
}

void DialogManager::makeCopy(const plat::Template* tpl) {
    if (!tpl || !tpl->valid()) return;
    plat::GameObject* copy = plat::instantiate(*tpl, parentNoHaveTopbar.get());
    if (!copy) return;
    auto* dialog = copy->getComponent<Dialog<>>();
    // isTopBar is read from the copy, so the copy is made under one parent and moved afterwards.
    if (dialog && dialog->isTopBar && parentHaveTopbar)
        copy->setParent(parentHaveTopbar.get(), false);
    else
        copy->transform().setLocalPosition({0, 0, 0});
    if (auto* effect = copy->getComponent<AnimationDialogEffector>())
        effect->CloseDialog();
    else
        copy->setActive(false);
}

void DialogManager::dropDeadEntries() {
    std::erase_if(dialogStacks, [](const plat::Ref<Dialog<>>& d) { return !d; });
}

bool DialogManager::isOnStack(const Dialog<>* dialog) const {
    return std::any_of(dialogStacks.begin(), dialogStacks.end(),
                       [dialog](const plat::Ref<Dialog<>>& d) { return d.get() == dialog; });
}

void DialogManager::OpenDialog(Dialog<>* dialog) {
    if (!dialog) return;
    if (!dialog->usingAddStack) {
        dialog->Open();
        return;
    }
    dropDeadEntries();
    // Opening a dialog that is already stacked brings it to the top: no second entry.
    std::erase_if(dialogStacks, [dialog](const plat::Ref<Dialog<>>& d) { return d.get() == dialog; });
    // The dialog itself has left the stack by now, so this loop cannot close it. The hidden ones
    // keep their entries and can come back later.
    if (dialog->showAlone)
        for (auto it = dialogStacks.rbegin(); it != dialogStacks.rend(); ++it)
            if (Dialog<>* below = it->get()) below->Close();
    // The dialog opened last is drawn over the others of its layer.
    if (plat::GameObject* layer = dialog->gameObject().parent())
        dialog->gameObject().setSiblingIndex(layer->childCount() - 1);
    dialog->Open();
    // Added after Open, so during Open the dialog is not on the stack yet.
    dialogStacks.emplace_back(dialog);
}

void DialogManager::CloseDialog(Dialog<>* dialog) {
    // The click is requested on every call, even when nothing closes below.
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
    if (!dialog) return;
    if (!dialog->usingAddStack) {
        dialog->Close();
        return;
    }
    // A dead entry left on top would fail the comparison below and keep the live dialog from
    // closing.
    dropDeadEntries();
    if (dialogStacks.empty()) {
        plat::Log::info("Stack COUNT = 0 . Error No Dialog to Stack");
        return;
    }
    if (dialogStacks.back().get() != dialog) return;
    dialogStacks.pop_back();
    dialog->Close();
    if (dialog->showAlone) {
        plat::Log::info("Stacks 1: ", dialogStacks.size());
        if (!dialogStacks.empty()) {
            // With A and B under a showAlone C, closing C opens B, the new top, and not A.
            Dialog<>* next = dialogStacks.back().get();
            next->Open();
            plat::Log::info("Next Dialog: ", next->gameObject().name());
        }
    }
    plat::Log::info("Stacks: ", dialogStacks.size());
    if (dialogStacks.empty())
        if (TopBar* top = ScreenLink<TopBar>::get()) top->ToHome();
    // Reached only after a stacked dialog came off the top; the early returns above send no
    // signal.
    closed.emit();
}

void DialogManager::RemoveFromStack(Dialog<>* dialog) {
    if (!dialog) return;
    dropDeadEntries();
    if (!dialogStacks.empty() && dialogStacks.back().get() == dialog) {
        CloseDialog(dialog);
        return;
    }
    // From below the top a dialog goes quietly: no click, no reopening, no signal.
    std::erase_if(dialogStacks, [dialog](const plat::Ref<Dialog<>>& d) { return d.get() == dialog; });
    dialog->Close();
}

void DialogManager::ClearStack() {
    std::vector<plat::Ref<Dialog<>>> dropped;
    // Emptied before closing, so code run by Close already sees an empty stack. ToHome and closed
    // are not triggered here.
    dropped.swap(dialogStacks);
    for (auto it = dropped.rbegin(); it != dropped.rend(); ++it)
        if (Dialog<>* d = it->get()) d->Close();
}

void DialogManager::HidePanelDialogs() {
    for (const plat::Ref<plat::GameObject>& panel : {resultStoryDialog, dialogPowerUp, unlockCharacterVersus})
        if (plat::GameObject* p = panel.get()) p->setActive(false);
}

Dialog<>* DialogManager::GetTopDialog() const {
    for (auto it = dialogStacks.rbegin(); it != dialogStacks.rend(); ++it)
        if (Dialog<>* d = it->get()) return d;
    return nullptr;
}

void DialogManager::update() {
    if (!plat::ui::BackKey::wentDown()) return;
    Dialog<>* top = GetTopDialog();
    if (!top || !top->usingBack) return;
    // Consumed only when a dialog is about to be closed; otherwise the press is left for others.
    plat::ui::BackKey::consume();
    CloseDialog(top);
}
