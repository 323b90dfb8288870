/*
 * Runs the gift offer from opening the dialog to unlocking its hero. Open fills the hero panel,
 * Gift runs check and asks for a video only when nothing speaks against the gift, and
 * videoAnswered runs check again before it stores anything. The stored flag PackGrants::kGiftKey
 * is what ends the offer: videoAnswered sets it together with the unlock, endIfOwned sets it alone
 * when the hero came from elsewhere, and check reads it first.
 */
#include "rewards/GiftOnlyHomeDialog.h"

#include "core/AnimationDialogEffector.h"
#include "core/AudioManager.h"
#include "core/DialogLayout.h"
#include "core/DialogManager.h"
#include "core/IndexInformation.h"
#include "core/MessengeDialog.h"
#include "core/NumberText.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/HomeMenu.h"
#include "menus/TopMenu.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/loc/Localization.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/DialogUnlockCharacter.h"
#include "rewards/NotifilecationUI.h"
#include "rewards/PackGrants.h"
#include "services/AdsManager.h"

namespace {

void setText(const plat::Ref<plat::ui::Text>& t, const std::string& s) {
    if (plat::ui::Text* text = t.get()) text->setText(s);
}

// Takes a localisation term, not finished text; without a message box the call does nothing.
void message(const char* term) {
    if (MessengeDialog* box = MessengeDialog::Instance()) {
        box->SetMessenge(plat::Localization::translate(term), -1, false, false, false);
        box->Show();
    }
}

}  // namespace

void GiftOnlyHomeDialog::onCreate() {
    Dialog<GiftOnlyHomeDialog>::onCreate();
    // Connecting twice would make one click run Gift twice, so bound_ lets the handlers in once.
    // An object already being destroyed gets none.
    if (bound_ || gameObject().destroying()) return;
    bound_ = true;
    // The handlers keep a Ref instead of this, so a click that comes after the dialog is gone
    // finds null and does nothing.
    plat::Ref<GiftOnlyHomeDialog> self(this);
    // A button still unset here stays without a handler, because bound_ blocks a second attempt;
    // both references must be filled before this runs.
    if (plat::ui::Button* b = btn_close.get())
        b->onClick.connect([self] {
            if (GiftOnlyHomeDialog* d = self.get()) d->CloseRemoveads();
        });
    if (plat::ui::Button* b = btn_buy.get())
        b->onClick.connect([self] {
            if (GiftOnlyHomeDialog* d = self.get()) d->Gift();
        });
}

void GiftOnlyHomeDialog::Open() {
    // The panel is filled before the base class opens the dialog, so it does not appear with the
    // values of an earlier opening.
    showHero();
    Dialog<GiftOnlyHomeDialog>::Open();
}

void GiftOnlyHomeDialog::showHero() {
    RootManager* root = RootManager::Instance();
    // The condition covers both tests: without a root, or with stateGift at None, no lookup is
    // made and information becomes null.
    information = root && stateGift != CharacterState::None ? root->GetIndexInformation(stateGift) : nullptr;
    if (stateGift == CharacterState::None) {
        setText(txt_name, "");
        for (const plat::Ref<plat::ui::Text>* t : {&txt_HP, &txt_MP, &txt_crit}) setText(*t, "?");
        return;
    }
    if (!information) return;
    setText(txt_name, information->name);
    setText(txt_HP, NumberText::plain(information->maxHp));
    setText(txt_MP, NumberText::plain(information->maxMp));
    setText(txt_ATK, NumberText::plain(information->atk));
    setText(txt_crit, NumberText::plain(information->criticalPercent));
    if (root) root->LoadSkeletonIdle(skeletonGraphic.get(), information->assetReferenceUI);
}

GiftOnlyHomeDialog::Refusal GiftOnlyHomeDialog::check() const {
    // The flag is tested before ownership because a taken gift also leaves its hero owned: the
    // answer is then Taken, and Owned is left to mean that the hero came another way while the
    // offer was still open. Gift relies on that difference.
    if (Utils::GetDataBool(PackGrants::kGiftKey, false)) return Refusal::Taken;
    RootManager* root = RootManager::Instance();
    const IndexInformation* record =
        root && stateGift != CharacterState::None ? root->GetIndexInformation(stateGift) : nullptr;
    if (!record) return Refusal::NoRecord;
    // UnlockType::None on a record means nothing is left to unlock, so the player owns the hero.
    if (record->unlockType == UnlockType::None) return Refusal::Owned;
    return Refusal::None;
}

const char* GiftOnlyHomeDialog::refusalTerm(Refusal why) {
    switch (why) {
        case Refusal::Taken:
            return "GIFTTAKEN";
        case Refusal::NoRecord:
            return "GIFTUNAVAILABLE";
        case Refusal::Owned:
            return "GIFTOWNED";
        case Refusal::None:
            break;
    }
    // Reached for None, which has no message; Gift asks for a term only after a refusal.
    return "";
}

void GiftOnlyHomeDialog::Gift() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // The gift is checked before a video is offered: a refused gift plays none.
    if (const Refusal why = check(); why != Refusal::None) {
        plat::Log::info("GIFT refused: ", refusalTerm(why));
        // Stores the offer as ended, so a later check answers Taken. The message below still uses
        // why, read before that change, and so tells the player that the hero is owned.
        if (why == Refusal::Owned) endIfOwned();
        message(refusalTerm(why));
        return;
    }
    plat::Ref<GiftOnlyHomeDialog> self(this);
    // The answer arrives through a callback, possibly after the dialog has been destroyed, so the
    // dialog is looked up again through the Ref.
    ads->WatchVideoAds([self](bool ok) {
        if (GiftOnlyHomeDialog* d = self.get()) d->videoAnswered(ok);
    });
}

void GiftOnlyHomeDialog::videoAnswered(bool ok) {
    if (!ok) {
        message("NOTLOADEDAD");
        return;
    }
    // An answer for a gift given meanwhile (a second video) gives nothing more.
    if (check() != Refusal::None) return;
    RootManager* root = RootManager::Instance();
    // Looked up afresh, since the pointer held so far dates from the last opening of the dialog.
    information = root ? root->GetIndexInformation(stateGift) : nullptr;
    // The taken flag and the unlock belong in one group. Saved apart, an interruption between them
    // could leave the gift marked as taken without its hero, or the hero unlocked with the offer
    // still open.
    Utils::WriteGroup group;
    Utils::SetDataBool(PackGrants::kGiftKey, true);
    if (root && information) root->UnlockedCharacter(information->id);
    if (!group.commit()) plat::Log::error("GiftOnlyHomeDialog: the gift hero was not saved");

    if (NotifilecationUI* badges = NotifilecationUI::Instance()) badges->NotifilecationGift(false);
    // The home menu's own reference is switched too, so the button goes dead even when no badge UI
    // exists.
    if (HomeMenu* home = root ? root->mHomeMenu.get() : nullptr)
        if (plat::ui::Button* b = home->btn_gift.get()) b->setInteractable(false);
    if (!information) return;
    if (DialogManager* manager = DialogManager::Instance())
        if (DialogUnlockCharacter* celebration = manager->unlockCharacter.get()) {
            // The hero is set before Show so that the celebration opens for this one.
            celebration->characterStateBuy = information->id;
            celebration->Show();
        }
    if (NotifilecationUI* badges = NotifilecationUI::Instance()) badges->NotifilecationHero(true);
    OnBackPressed();
}

// Static, so the offer can be ended while no dialog exists. A flag that is already stored returns
// false at once, so the dot and the button are switched only by the call that really ends the
// offer.
bool GiftOnlyHomeDialog::endIfOwned() {
    if (Utils::GetDataBool(PackGrants::kGiftKey, false)) return false;
    RootManager* root = RootManager::Instance();
    const GiftOnlyHomeDialog* dialog = Instance();
    // The dialog's own hero counts when there is a dialog; otherwise the game's fixed gift hero
    // stands in.
    const CharacterState hero = dialog ? dialog->stateGift : kGiftHero;
    const IndexInformation* record = root && hero != CharacterState::None ? root->GetIndexInformation(hero) : nullptr;
    // A hero without a record, or one still to be unlocked, leaves the offer open. Past this line
    // root cannot be null, since a record is only found through it; that is why it is used below
    // without a test.
    if (!record || record->unlockType != UnlockType::None) return false;
    Utils::WriteGroup group;
    Utils::SetDataBool(PackGrants::kGiftKey, true);
    group.commit();
    if (NotifilecationUI* badges = NotifilecationUI::Instance()) badges->NotifilecationGift(false);
    if (HomeMenu* home = root->mHomeMenu.get())
        if (plat::ui::Button* b = home->btn_gift.get()) b->setInteractable(false);
    return true;
}

void GiftOnlyHomeDialog::CloseRemoveads() {
    OnBackPressed();
    if (TopMenu* top = TopMenu::Instance()) {
        top->BackTo();
        top->ToHome();
    }
}

void GiftOnlyHomeDialog::Build(plat::GameObject& root) {
    auto& group = root.addComponent<plat::ui::CanvasGroup>();
    root.addComponent<AnimationDialogEffector>().canvasGroup = &group;
    auto& dialog = root.addComponent<GiftOnlyHomeDialog>();
    dialog.usingAddStack = true;
    dialog.usingBack = true;
    // stateGift starts as None, for which check answers NoRecord, so the hero has to be set before
    // the gift can be given.
    dialog.stateGift = kGiftHero;
    DialogLayout::panel(&root, "Dim", "popup_dim");
    plat::GameObject* panel = DialogLayout::panel(&root, "Panel", "panel_gift", {1300, 820});
    DialogLayout::label(panel, "txt_title", {0, 340}, "GIFTTITLE");
    plat::GameObject* figure = plat::GameObject::createUI("skeletonGraphic", panel);
    figure->rectTransform()->setSizeDelta({420, 520});
    figure->rectTransform()->setAnchoredPosition({-330, -20});
    dialog.skeletonGraphic = &figure->addComponent<plat::SkeletonGraphic>();
    dialog.txt_name = &DialogLayout::text(panel, "txt_name", {-330, 220});
    // Each term names three things: "HP" gives the label object lbl_HP, its localisation term
    // STATHP and the value text txt_HP. The second entry is the field that receives the value
    // text.
    const std::pair<const char*, plat::Ref<plat::ui::Text>*> stats[] = {
        {"HP", &dialog.txt_HP}, {"ATK", &dialog.txt_ATK}, {"MP", &dialog.txt_MP}, {"CRIT", &dialog.txt_crit}};
    // Rows go down by 90 in the order of the table: HP at 200, ATK at 110, MP at 20 and CRIT at
    // -70.
    float y = 200;
    for (const auto& [term, field] : stats) {
        DialogLayout::label(panel, std::string("lbl_") + term, {120, y}, std::string("STAT") + term);
        *field = &DialogLayout::text(panel, std::string("txt_") + term, {420, y});
        y -= 90;
    }
    dialog.btn_buy = &DialogLayout::button(panel, "btn_buy", {270, -280}, "GIFTTAKE", {600, 120});
    dialog.btn_close = &DialogLayout::button(panel, "btn_close", {540, 320}, "CLOSE", {150, 110});
}
