/*
 * Runs the dialog for one locked hero at a time. showUnlocked stores the record, the panel and
 * both callbacks, and InitButtonData picks one button and message from the record's unlock type,
 * with a trial offer overriding them. All unlock buttons lead to BuyCharacter, which reads the
 * record again to choose between a trial video, a charge, an unlock video and the spin screen.
 * Video answers arrive later, when the dialog is already hidden, and a success ends in accept,
 * which fires the stored callback once.
 */
#include "menus/UnlockCharacterVersus.h"

#include <string>

#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/DialogLayout.h"
#include "core/DialogManager.h"
#include "core/InforCharacter.h"
#include "core/MessengeDialog.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/HeroGrid.h"
#include "menus/TopMenu.h"
#include "menus/VersusManagerUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/loc/Localization.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rewards/NotifilecationUI.h"
#include "services/AdsManager.h"

namespace {

void click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}

// Drops the fraction, so float counters print as plain integers: 2.9 gives 2.
int whole(float v) { return static_cast<int>(v); }

void message(const char* term, VersusManagerUI* panel) {
    if (MessengeDialog* box = MessengeDialog::Instance()) {
        box->SetMessenge(plat::Localization::translate(term), -1, false, false, false);
        box->Show();
        // The panel is told only when a message box was really shown.
        if (panel) panel->TitleAfterMessage();
    }
}

// The button's label (its first child) as plain text.
void buttonText(const plat::Ref<plat::ui::Button>& button, const std::string& text) {
    plat::ui::Button* b = button.get();
    plat::GameObject* child = b ? b->gameObject().child(0) : nullptr;
    if (plat::LocalizedLabel* label = child ? child->getComponent<plat::LocalizedLabel>() : nullptr)
        label->setText(text);
}

}  // namespace

void UnlockCharacterVersus::onCreate() {
    // Binds once however often onCreate runs, so a press is not wired to its handler twice.
    if (bound_) return;
    bound_ = true;
    HeroGrid::bindTo(btn_nothanks, *this, &UnlockCharacterVersus::NoThanks);
    // One handler serves all six buttons: the action comes from currentInfor, not from which
    // button was pressed. btn_unlocked gets no handler here.
    for (const auto* b : {&btn_coin, &btn_gems, &btn_watchVideo, &btn_spinUnlocked, &btn_UnlockReward, &btn_trail})
        HeroGrid::bindTo(*b, *this, &UnlockCharacterVersus::BuyCharacter);
}

void UnlockCharacterVersus::showUnlocked(IndexInformation& record, VersusManagerUI* panel,
                                         std::function<void(bool)> onAccept, std::function<void(bool)> onExit) {
    // Each opening overwrites both callbacks, including any left unused by the previous one.
    versusManager = panel;
    _OnComplete = std::move(onAccept);
    onExit_ = std::move(onExit);
    // The record is held by address and is read and written later, also from video answers, so it
    // must outlive the dialog's use of it.
    currentInfor = &record;
    gameObject().setActive(true);
    // An earlier video unlock may have left this button on, and showOnly does not cover it.
    if (plat::ui::Button* done = btn_unlocked.get()) done->gameObject().setActive(false);
    if (InforCharacter* card = inforCharacter.get()) {
        card->characterState = record.id;
        card->Init(true);
    }
    InitButtonData();
}

void UnlockCharacterVersus::showOnly(plat::ui::Button* control) {
    // Null matches no button, so passing it hides all six. The owned and no-thanks buttons are
    // outside this list and keep their state.
    for (const auto* b : {&btn_coin, &btn_gems, &btn_watchVideo, &btn_spinUnlocked, &btn_UnlockReward, &btn_trail})
        if (plat::ui::Button* button = b->get()) button->gameObject().setActive(button == control);
}

void UnlockCharacterVersus::InitButtonData() {
    const IndexInformation* r = currentInfor;
    if (!r) return;
    const char* term = nullptr;
    switch (r->unlockType) {
        case UnlockType::UnlockCoin:
            showOnly(btn_coin.get());
            buttonText(btn_coin, std::to_string(HeroGrid::PriceOf(*r)));
            term = "UNLOCKTYPECOIN";
            break;
        case UnlockType::UnlockGems:
            showOnly(btn_gems.get());
            buttonText(btn_gems, std::to_string(HeroGrid::PriceOf(*r)));
            term = "UNLOCKTYPEGEM";
            break;
        case UnlockType::UnlockAds:
            showOnly(btn_watchVideo.get());
            if (plat::ui::Button* b = btn_watchVideo.get())
                if (auto* label = b->gameObject().child(0)->getComponent<plat::LocalizedLabel>()) {
                    label->setTerm("WATCHEDVIDEOUNLOCK");
                    label->setParameters({{"NUMBERWATCHED", std::to_string(whole(r->numberWatchedAds))},
                                          {"MAXUNLOCK", std::to_string(whole(r->valueUnlock))}});
                }
            term = "UNLOCKTYPEADS";
            break;
        case UnlockType::UnlockBySpin:
            showOnly(btn_spinUnlocked.get());
            // With a target set, the label is progress: 3 used spins of 10 show a green 3 followed
            // by /10. A target that truncates to 0 has no count to show and gets the translated
            // text instead.
            buttonText(btn_spinUnlocked, whole(r->valueUnlock) != 0
                                             ? "<color=green>" + std::to_string(whole(r->numberUsedSpin)) +
                                                   "</color> /" + std::to_string(whole(r->valueUnlock))
                                             : plat::Localization::translate("SPINTOUNLOCK"));
            term = "UNLOCKTYPESPIN";
            break;
        case UnlockType::UnlockByDailyReward:
            showOnly(btn_UnlockReward.get());
            term = "UNLOCKTYPEDAILY";
            break;
        // No road in this dialog: every unlock button is hidden and the message says why.
        case UnlockType::UnlockIap:
            showOnly(nullptr);
            term = "UNLOCKTYPEPACK";
            break;
        case UnlockType::CommingSoon:
            showOnly(nullptr);
            term = "UNLOCKTYPESOON";
            break;
        case UnlockType::Gift:
            showOnly(nullptr);
            term = "UNLOCKTYPEGIFT";
            break;
        // Nothing is chosen here: term stays null, so the buttons and message remain as they were
        // unless the trial offer below replaces them.
        case UnlockType::None:
            break;
    }
    if (plat::LocalizedLabel* mess = txt_mess.get(); mess && term) mess->setTerm(term);
    // Must follow the switch, because it replaces both the button and the message chosen there; a
    // coin hero marked for trial shows the trial button, not its price.
    if (r->isTrialAds && !VersusManagerUI::isNextTrail.get()) {
        showOnly(btn_trail.get());
        if (plat::LocalizedLabel* mess = txt_mess.get()) mess->setTerm("TRIAL");
    }
}

void UnlockCharacterVersus::BuyCharacter() {
    click();
    IndexInformation* r = currentInfor;
    if (!r) return;
    const CharacterState hero = r->id;
    // Tested before the unlock type, so a coin or gem hero on trial offer starts a video and is
    // not charged.
    if (r->isTrialAds && !Utils::GetBool(VersusManagerUI::kTrialRunningKey, false)) {
        hide();
        // The answer may come after the dialog is destroyed, so the callback holds a Ref and
        // checks it before use.
        plat::Ref<UnlockCharacterVersus> self(this);
        if (AdsManager* ads = AdsManager::Instance())
            ads->WatchVideoAds([self](bool ok) {
                if (UnlockCharacterVersus* d = self.get()) d->trialAnswer(ok);
            });
        return;
    }
    switch (r->unlockType) {
        case UnlockType::UnlockCoin:
        case UnlockType::UnlockGems: {
            const bool gems = r->unlockType == UnlockType::UnlockGems;
            // On failure neither callback runs; the player gets the message and the dialog closes.
            if (!HeroGrid::chargeAndUnlock(*r)) {
                message(gems ? "NOTENOUGHGEM" : "NOTENOUGHCOIN", versusManager.get());
                hide();
                return;
            }
            unlocked(hero);
            return;
        }
        case UnlockType::UnlockAds: {
            hide();
            plat::Ref<UnlockCharacterVersus> self(this);
            HeroGrid::watchVideo(hero, [self, hero](bool done) {
                UnlockCharacterVersus* d = self.get();
                if (!d) return;
                // The dialog is hidden by now. A completed unlock swaps the buttons, celebrates
                // and calls back; an unfinished one only refreshes the panel's cells.
                if (done) {
                    if (plat::ui::Button* b = d->btn_watchVideo.get()) b->gameObject().setActive(false);
                    if (plat::ui::Button* b = d->btn_unlocked.get()) b->gameObject().setActive(true);
                    HeroGrid::celebrate(hero);
                    d->accept();
                }
                d->refreshPanel();
            });
            return;
        }
        case UnlockType::UnlockBySpin:
            // The spin screen takes over from here: accept is not called, and the stored callbacks
            // stay until the next showUnlocked replaces them.
            HeroGrid::openSpin(r, TopMenu::INDE_HERO_HEROS_VESUS, false);
            hide();
            return;
        default:
            hide();
            return;
    }
}

// The badge and the panel are updated before accept, so the callback finds them current. Hiding
// comes last, so a callback that reopened this dialog would see it closed again.
void UnlockCharacterVersus::unlocked(CharacterState hero) {
    if (NotifilecationUI* badges = NotifilecationUI::Instance()) badges->NotifilecationHero(true);
    refreshPanel();
    HeroGrid::celebrate(hero);
    accept();
    hide();
}

void UnlockCharacterVersus::trialAnswer(bool ok) {
    hide();
    // A refused or failed video leaves the trial unused and does not call back.
    if (!ok) {
        message("NOTLOADEDAD", versusManager.get());
        return;
    }
    // The trial is marked as used and the panel brought up to date before accept hands the hero
    // over.
    if (IndexInformation* r = currentInfor) r->isUsedTrial = true;
    if (VersusManagerUI* panel = versusManager.get()) {
        panel->SaveTime_Trail();
        panel->InitTimerNextTrail();
        panel->InitPlayerTrail();
        panel->RefreshActiveCellViews();
    }
    accept();
}

void UnlockCharacterVersus::refreshPanel() {
    if (VersusManagerUI* panel = versusManager.get()) panel->RefreshActiveCellViews();
}

void UnlockCharacterVersus::accept() {
    if (!_OnComplete) return;
    // The callback is moved out and the member cleared before the call. A second accept then does
    // nothing, and a callback that calls showUnlocked can store a new function without it being
    // wiped afterwards. The explicit nullptr matters because a moved-from std::function is not
    // guaranteed to be empty.
    std::function<void(bool)> callback = std::move(_OnComplete);
    _OnComplete = nullptr;
    callback(true);
}

void UnlockCharacterVersus::NoThanks() {
    click();
    // Hidden before the callback, unlike in unlocked, so on-exit may open the dialog again and it
    // stays open.
    hide();
    if (!onExit_) return;
    // Same move-then-clear order as accept, for the same reasons. On-accept is left stored but
    // untouched.
    std::function<void(bool)> callback = std::move(onExit_);
    onExit_ = nullptr;
    callback(true);
}

void UnlockCharacterVersus::hide() { gameObject().setActive(false); }

UnlockCharacterVersus& UnlockCharacterVersus::Build(plat::GameObject& parent) {
    plat::GameObject* dialog = DialogLayout::panel(&parent, "UnlockCharacterVersus", "fog");
    auto& self = dialog->addComponent<UnlockCharacterVersus>();
    plat::GameObject* box = DialogLayout::panel(dialog, "Panel", "panel_hero_offer", {1300, 760});
    plat::GameObject* figure = plat::GameObject::createUI("figure", box);
    figure->rectTransform()->setAnchoredPosition({-380, 120});
    figure->rectTransform()->setSizeDelta({380, 400});
    auto& graphic = figure->addComponent<plat::SkeletonGraphic>();
    self.inforCharacter = &InforCharacter::Build(box, "inforCharacter", {-380, -200}, &graphic);
    plat::LocalizedLabel& mess = DialogLayout::label(box, "txt_mess", {250, 170}, "", {660, 150});
    self.txt_mess = &mess;
    // The six unlock buttons and the owned button share this position and size, so only one of
    // them should be active at a time. Those created with an empty text get their label from
    // InitButtonData.
    const plat::Vector2 at{250, -20};
    const plat::Vector2 size{380, 110};
    self.btn_coin = &DialogLayout::button(box, "btn_coin", at, "", size);
    self.btn_gems = &DialogLayout::button(box, "btn_gems", at, "", size);
    self.btn_watchVideo = &DialogLayout::button(box, "btn_watchVideo", at, "WATCHEDVIDEOUNLOCK", size);
    self.btn_spinUnlocked = &DialogLayout::button(box, "btn_spinUnlocked", at, "", size);
    self.btn_UnlockReward = &DialogLayout::button(box, "btn_UnlockReward", at, "BTNDAILYREWARD", size);
    self.btn_trail = &DialogLayout::button(box, "btn_trail", at, "BTNTRIAL", size);
    self.btn_unlocked = &DialogLayout::button(box, "btn_unlocked", at, "OWNED", size);
    self.btn_nothanks = &DialogLayout::button(box, "btn_nothanks", {250, -200}, "NOTHANKS", size);
    // Icons beside the prices.
    auto icon = [](const plat::Ref<plat::ui::Button>& b, const char* sprite) {
        plat::GameObject* picture = plat::GameObject::createUI("icon", &b->gameObject());
        picture->rectTransform()->setAnchoredPosition({-150, 0});
        picture->rectTransform()->setSizeDelta({64, 64});
        picture->addComponent<plat::ui::Image>(sprite).setRaycastTarget(false);
    };
    icon(self.btn_coin, "icon_coin");
    icon(self.btn_gems, "icon_gem");
    icon(self.btn_spinUnlocked, "icon_spin");
    // Starts with no unlock button visible; showUnlocked activates the dialog and picks the right
    // one.
    self.showOnly(nullptr);
    self.btn_unlocked->gameObject().setActive(false);
    dialog->setActive(false);
    if (DialogManager* dialogs = DialogManager::Instance()) dialogs->unlockCharacterVersus = dialog;
    return self;
}
