/*
 * Runs a dialog with two panels, one for information and one for a yes/no question, of which one
 * is shown at a time. SetMessenge or SetMessYesNo picks the panel and stores what the buttons will
 * need; the click handlers bound in onCreate then act on that stored state. A delayed routine
 * reveals the "no thanks" button, and each new message or close stops it. The remove-ads bonus is
 * a pending flag that the closing paths settle through payRemoveAds.
 */
#include "core/MessengeDialog.h"

#include "core/AnimationDialogEffector.h"
#include "core/DialogLayout.h"
#include "core/RootManager.h"
#include "core/ScreenLink.h"
#include "core/TopBar.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace {
void setShown(const plat::Ref<plat::ui::Button>& button, bool on) {
    if (auto* b = button.get()) b->gameObject().setActive(on);
}
}  // namespace

void MessengeDialog::onCreate() {
    Dialog<MessengeDialog>::onCreate();
    // An object already being destroyed after the base step is left unbound. bound_ keeps a
    // repeated call from connecting the handlers twice, which would run onConfirm twice for one
    // click.
    if (bound_ || gameObject().destroying()) return;
    bound_ = true;
    // The handlers capture this reference and test it on each click, so a click that arrives after
    // the dialog is gone does nothing.
    plat::Ref<MessengeDialog> self(this);
    auto bind = [self](const plat::Ref<plat::ui::Button>& button, void (MessengeDialog::*fn)()) {
        if (auto* b = button.get())
            b->onClick.connect([self, fn] {
                if (MessengeDialog* d = self.get()) (d->*fn)();
            });
    };
    bind(btn_confirm, &MessengeDialog::onConfirm);
    bind(btn_nothanks, &MessengeDialog::onSecondary);
    bind(btn_close, &MessengeDialog::onSecondary);
    if (auto* b = btn_yes.get())
        b->onClick.connect([self] {
            if (MessengeDialog* d = self.get()) d->answer(true);
        });
    if (auto* b = btn_no.get())
        b->onClick.connect([self] {
            if (MessengeDialog* d = self.get()) d->answer(false);
        });
}

void MessengeDialog::SetMessenge(const std::string& mess, int gotoTarget, bool removeAds, bool isHerSelected,
                                 bool isClose) {
    plat::Log::info("DIALOG: ", mess);
    isHeroSelected = isHerSelected;
    isRemoveAds = removeAds;
    if (auto* p = YesNo.get()) p->setActive(false);
    if (auto* p = Confim.get()) p->setActive(true);
    // This has to come before the switch: restartNoThanks starts its timer only when the object is
    // active in the hierarchy.
    gameObject().setActive(true);
    Goto = gotoTarget;
    if (auto* t = txt_infor.get()) t->setText(mess);
    if (auto* l = txt_claim.get()) l->setTerm("CLOSE");
    setShown(btn_nothanks, false);
    // Nothing of an earlier box carries over: its pending "no thanks" and its close button.
    stopNoThanks();
    setShown(btn_close, false);
    switch (Goto) {
        case 1:
            if (auto* l = txt_claim.get()) l->setTerm("GOTOHEROLIST");
            if (isClose)
                setShown(btn_close, true);
            else
                restartNoThanks();
            break;
        case 2:
        case 4:
            if (isClose) {
                setShown(btn_close, true);
            } else {
                if (auto* l = txt_claim.get()) l->setTerm("GOTOSHOP");
                restartNoThanks();
            }
            break;
        default:
            break;
    }
}

void MessengeDialog::SetMessYesNo(const std::string& mess, std::function<void(bool)> action) {
    // A "no thanks" timer left from an information box would otherwise go on behind the question.
    // The new callback replaces any unanswered one, which is then not called.
    stopNoThanks();
    if (auto* p = YesNo.get()) p->setActive(true);
    if (auto* p = Confim.get()) p->setActive(false);
    if (auto* t = txt_inforYesno.get()) t->setText(mess);
    yesNoAction_ = std::move(action);
}

void MessengeDialog::Close() {
    stopNoThanks();
    payRemoveAds();
    Dialog<MessengeDialog>::Close();
}

plat::Routine MessengeDialog::ShowNoThanksLater() {
    co_await plat::wait::seconds(1);
    setShown(btn_nothanks, true);
    // The routine clears its own handle when done, so stopNoThanks has no finished routine to
    // stop.
    nothankCoroutine = {};
}

void MessengeDialog::restartNoThanks() {
    // Stopping the old timer first keeps at most one running, so a new message gets its full
    // second of delay.
    stopNoThanks();
    if (gameObject().activeInHierarchy()) nothankCoroutine = startRoutine(ShowNoThanksLater());
}

void MessengeDialog::stopNoThanks() {
    if (nothankCoroutine) stopRoutine(nothankCoroutine);
    nothankCoroutine = {};
}

void MessengeDialog::payRemoveAds() {
    if (!isRemoveAds) return;
    // The flag is cleared before the gems are paid, since onConfirm, onSecondary and Close can all
    // reach this for one box and only the first may pay.
    isRemoveAds = false;
    if (RootManager* root = RootManager::Instance()) root->Effect_Gem(kRemoveAdsGems);
}

void MessengeDialog::onConfirm() {
    // The box is left first, so the hero list or shop tab opens after it and not underneath. Goto
    // is still readable because the object is used again, not rebuilt, for each message.
    OnBackPressed();
    switch (Goto) {
        case 1:
        case 3:
            if (TopBar* top = ScreenLink<TopBar>::get()) top->OpenHeroList();
            break;
        case 2:
            // Goto values are not tab numbers: 2 opens tab 2, but 4 opens tab 1.
            shopJump(2);
            break;
        case 4:
            shopJump(1);
            break;
        default:
            break;
    }
    if (isData) {
        // Cleared before paying, so a second confirm does not pay coin and gem again. This class
        // never sets the flag; whoever fills in the amounts does.
        isData = false;
        if (RootManager* root = RootManager::Instance()) {
            root->Effect_Coin(coin);
            root->Effect_Gem(gem);
        }
    }
    payRemoveAds();
}

void MessengeDialog::onSecondary() {
    payRemoveAds();
    OnBackPressed();
}

void MessengeDialog::shopJump(int tab) {
    if (TopBar* top = ScreenLink<TopBar>::get()) top->OpenShopTab(tab, isHeroSelected);
}

void MessengeDialog::answer(bool yes) {
    // The callback is moved out before it runs, so a second click finds nothing to call, and a
    // callback that asks a new question through SetMessYesNo does not have its new action wiped.
    std::function<void(bool)> action = std::move(yesNoAction_);
    yesNoAction_ = nullptr;
    // Yes closes before answering, so whatever the callback opens follows the close; no answers
    // first and closes last.
    if (yes) {
        OnBackPressed();
        if (action) action(true);
    } else {
        if (action) action(false);
        OnBackPressed();
    }
}

void MessengeDialog::Build(plat::GameObject& root) {
    auto& group = root.addComponent<plat::ui::CanvasGroup>();
    auto& effect = root.addComponent<AnimationDialogEffector>();
    effect.canvasGroup = &group;
    auto& box = root.addComponent<MessengeDialog>();
    box.usingAddStack = true;
    box.usingBack = true;

    plat::GameObject* info = DialogLayout::panel(&root, "Confim", "popup_dim");
    box.Confim = info;
    box.txt_infor = &DialogLayout::text(info, "txt_infor", {0, 120});
    plat::ui::Button& confirm = DialogLayout::button(info, "btn_confirm", {0, -160}, "CLOSE");
    box.btn_confirm = &confirm;
    // The claim label is taken from the button's first child, so this depends on
    // DialogLayout::button placing its label there.
    box.txt_claim = confirm.gameObject().child(0)->getComponent<plat::LocalizedLabel>();
    plat::ui::Button& nothanks = DialogLayout::button(info, "btn_nothanks", {0, -300}, "NOTHANKS");
    nothanks.gameObject().setActive(false);
    box.btn_nothanks = &nothanks;
    plat::ui::Button& close = DialogLayout::button(info, "btn_close", {620, 320}, "CLOSE", {110, 110});
    close.gameObject().setActive(false);
    box.btn_close = &close;

    plat::GameObject* yesNo = DialogLayout::panel(&root, "YesNo", "popup_dim");
    yesNo->setActive(false);
    box.YesNo = yesNo;
    box.txt_inforYesno = &DialogLayout::text(yesNo, "txt_inforYesno", {0, 120});
    box.btn_yes = &DialogLayout::button(yesNo, "btn_yes", {-220, -160}, "YES");
    box.btn_no = &DialogLayout::button(yesNo, "btn_no", {220, -160}, "NO");
}
