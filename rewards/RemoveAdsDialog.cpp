/*
 * Shows the remove-ads pack and grants it on a tap. Build wires the widgets, onCreate connects the
 * two buttons, Open refreshes the texts and the take button from the shop record and the ownership
 * state, and GrantRemoveAds hands the pack to PackGrants and takes the dialog off the stack.
 * Ownership is read from DataUtils each time, so the dialog keeps no copy of it.
 */
#include "rewards/RemoveAdsDialog.h"

#include "core/AnimationDialogEffector.h"
#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/DialogLayout.h"
#include "core/DialogManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/PackGrants.h"
#include "rewards/ShopDatabase.h"

namespace {
using Pack = LocalPriceInapp::KEY_INAPP;

void click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}
}  // namespace

void RemoveAdsDialog::onCreate() {
    Dialog<RemoveAdsDialog>::onCreate();
    // Handlers are connected once: a second connection would run the grant twice per tap. An
    // object already being destroyed is left unbound.
    if (bound_ || gameObject().destroying()) return;
    bound_ = true;
    plat::Ref<RemoveAdsDialog> self(this);
    if (plat::ui::Button* b = btn_buy.get())
        b->onClick.connect([self] {
            click();
            if (RemoveAdsDialog* d = self.get()) d->GrantRemoveAds();
        });
    if (plat::ui::Button* b = btn_close.get())
        b->onClick.connect([self] {
            if (RemoveAdsDialog* d = self.get()) d->OnBackPressed();
        });
}

void RemoveAdsDialog::Open() {
    // Without a shop record the picture and texts keep what they last had, and the dialog still
    // opens.
    const ShopEmpties* record = ShopDatabase::current().Find(Pack::removeads);
    const bool vi = DataUtils::typeLaguage.get() == DataUtils::LAGUAGE::VI;
    if (record) {
        if (plat::ui::Image* img = bg.get()) img->setSprite(record->avatar);
        if (plat::ui::Text* t = txt_name.get()) t->setText(vi ? record->nameViPack : record->namePack);
        if (plat::ui::Text* t = txt_des.get()) t->setText(vi ? record->desViPack : record->desPack);
    }
    // Set on every opening, because GrantRemoveAds leaves the button disabled.
    if (plat::ui::Button* b = btn_buy.get()) b->setInteractable(!DataUtils::isRemoveAds());
    Dialog<RemoveAdsDialog>::Open();
}

void RemoveAdsDialog::GrantRemoveAds() {
    // Owned already (a second tap while the dialog closes): nothing is granted twice.
    if (!DataUtils::isRemoveAds()) PackGrants::Grant(Pack::removeads, PackGrants::Road::RemoveAds);
    // Stops further taps on the button while the dialog goes away; the ownership test above covers
    // a tap that still gets through.
    if (plat::ui::Button* b = btn_buy.get()) b->setInteractable(false);
    // The message box is on top now: this dialog closes and leaves the stack from below it,
    // so the stack empties when the message box goes and the top bar returns home.
    if (DialogManager* manager = DialogManager::Instance())
        manager->RemoveFromStack(this);
    else
        Close();
}

// Each widget is stored in the dialog's field as it is made, and onCreate and Open skip a field
// that is empty.
void RemoveAdsDialog::Build(plat::GameObject& root) {
    auto& group = root.addComponent<plat::ui::CanvasGroup>();
    root.addComponent<AnimationDialogEffector>().canvasGroup = &group;
    auto& dialog = root.addComponent<RemoveAdsDialog>();
    dialog.usingAddStack = true;
    dialog.usingBack = true;
    DialogLayout::panel(&root, "Dim", "popup_dim");
    plat::GameObject* panel = DialogLayout::panel(&root, "Panel", "panel_removeads", {1300, 820});
    dialog.txt_name = &DialogLayout::text(panel, "txt_name", {0, 330});
    plat::GameObject* picture = plat::GameObject::createUI("bg", panel);
    picture->rectTransform()->setSizeDelta({640, 300});
    picture->rectTransform()->setAnchoredPosition({0, 110});
    // This sprite shows until Open replaces it with the shop record's avatar.
    dialog.bg = &picture->addComponent<plat::ui::Image>("pack_removeads");
    dialog.txt_des = &DialogLayout::text(panel, "txt_des", {0, -130});
    dialog.btn_buy = &DialogLayout::button(panel, "btn_buy", {0, -310}, "TAKEPACK", {420, 120});
    dialog.btn_close = &DialogLayout::button(panel, "btn_close", {540, 320}, "CLOSE", {150, 110});
}
