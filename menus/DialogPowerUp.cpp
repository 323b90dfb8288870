/*
 * Connects the boost dialog's buttons to the flags of the versus fight and to the two ways out,
 * Fight and close. Build creates the panel and stores the references, onCreate binds the clicks,
 * and Show brings the buttons in line with the flags. The boost work itself is done by a
 * FightBoosts value that boosts() puts together afresh for each use.
 */
#include "menus/DialogPowerUp.h"

#include <cctype>

#include "core/AnimationDialogEffector.h"
#include "core/DataUtils.h"
#include "core/DialogLayout.h"
#include "core/DialogManager.h"
#include "core/RootManager.h"
#include "menus/TopMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "services/AdsManager.h"
#include "services/HandleFireBase.h"

// The three arrays share one index, the boost type minus 1: type 2 is index 1, so
// IsFight30HPVesus, btn_30HP and the second mark belong together.
FightBoosts DialogPowerUp::boosts() const {
    FightBoosts b;
    b.flags = {&DataUtils::IsFight30ATKVesus, &DataUtils::IsFight30HPVesus, &DataUtils::IsFightFullPowerVesus};
    b.buttons = {btn_30ATK, btn_30HP, btn_fullPower};
    b.marks = _lstUser;
    return b;
}

// The button references must be set before this runs: a null one is skipped, and bound_ keeps a
// later call from binding it.
void DialogPowerUp::onCreate() {
    // Bound once: one press starts one video however often the dialog is shown.
    if (bound_) return;
    bound_ = true;
    // The handlers hold a weak reference, so a click that arrives after the dialog is gone does
    // nothing.
    plat::Ref<DialogPowerUp> self(this);
    if (plat::ui::Button* b = btn_Close.get())
        b->onClick.connect([self] {
            if (self) self->CloseUser();
        });
    if (plat::ui::Button* b = btn_Fight.get())
        b->onClick.connect([self] {
            if (self) self->Fight();
        });
    // Same order as in boosts(), or a press would take another button's boost.
    const std::array<plat::Ref<plat::ui::Button>, 3> buttons = {btn_30ATK, btn_30HP, btn_fullPower};
    for (int type = 1; type <= 3; ++type)
        if (plat::ui::Button* b = buttons[static_cast<size_t>(type - 1)].get())
            b->onClick.connect([self, type] {
                if (self) self->boosts().watch(type);
            });
}

void DialogPowerUp::Show() {
    gameObject().setActive(true);
    // The flags outlive a showing and a fight may have cleared them, so the state is read again
    // each time.
    boosts().refresh();
    if (AnimationDialogEffector* effect = animationDialog.get()) effect->OpenDialog();
}

std::string DialogPowerUp::PlayEvent() {
    std::string level(typeAiName(DataUtils::type_AI.get()));
    // The cast to unsigned char is needed because toupper is undefined for negative char values. A
    // level name "easy" would give "VERSUS_EASY_1VS1_PLAY"; any mode but MUTILVSMUTIL counts as
    // 1VS1.
    for (char& c : level) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const bool team = DataUtils::type_character_mode.get() == DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL;
    return "VERSUS_" + level + (team ? "_3VS3_PLAY" : "_1VS1_PLAY");
}

// Each manager is optional, and a missing one drops only its own step. The close listener is not
// called on this path and stays set.
void DialogPowerUp::Fight() {
    if (DataUtils::SHOW_ADS_QUENTAR.get())
        if (AdsManager* ads = AdsManager::Instance()) ads->showIntertital();
    if (TopMenu* top = TopMenu::Instance()) top->Hide();
    if (DialogManager* dialogs = DialogManager::Instance()) dialogs->ClearStack();
    if (RootManager* root = RootManager::Instance()) root->LoadScene("InGame");
    if (HandleFireBase* analytics = HandleFireBase::Instance()) analytics->LogEventWithString(PlayEvent());
    close();
}

void DialogPowerUp::CloseUser() {
    if (_ClickListernerUser) {
        // Moved out and cleared before the call, so the listener runs at most once and may set a
        // new one from inside itself. The explicit nullptr matters because a moved-from
        // std::function has no specified content.
        std::function<void(bool)> listener = std::move(_ClickListernerUser);
        _ClickListernerUser = nullptr;
        listener(true);
    }
    close();
}

// With an effect, hiding is left to CloseDialog; without one the panel is switched off at once.
void DialogPowerUp::close() {
    if (AnimationDialogEffector* effect = animationDialog.get())
        effect->CloseDialog();
    else
        gameObject().setActive(false);
}

DialogPowerUp& DialogPowerUp::Build(plat::GameObject& parent) {
    plat::GameObject* dialog = DialogLayout::panel(&parent, "DialogPowerUp", "fog");
    auto& self = dialog->addComponent<DialogPowerUp>();
    auto& group = dialog->addComponent<plat::ui::CanvasGroup>();
    auto& effect = dialog->addComponent<AnimationDialogEffector>();
    effect.canvasGroup = &group;
    self.animationDialog = &effect;
    plat::GameObject* box = DialogLayout::panel(dialog, "Panel", "panel_boost", {1300, 640});
    DialogLayout::label(box, "txt_title", {0, 230}, "BOOSTTITLE", {900, 90});
    DialogLayout::label(box, "txt_infor", {0, 130}, "BOOSTINFOR", {1100, 60});
    // A temporary used only to create the widgets: its flags stay null, and boosts() supplies them
    // later.
    FightBoosts row;
    row.build(box, -20);
    self.btn_30ATK = row.buttons[0];
    self.btn_30HP = row.buttons[1];
    self.btn_fullPower = row.buttons[2];
    self._lstUser = row.marks;
    self.btn_Fight = &DialogLayout::button(box, "btn_Fight", {0, -210}, "FIGHT", {360, 110});
    self.btn_Close = &DialogLayout::button(box, "btn_Close", {600, 270}, "CLOSE", {100, 100});
    // Relies on DialogLayout::button giving the object an Image and at least one child.
    self.btn_Close->gameObject().getComponent<plat::ui::Image>()->setSprite("button_close");
    self.btn_Close->gameObject().child(0)->setActive(false);  // the picture says it
    dialog->setActive(false);
    if (DialogManager* dialogs = DialogManager::Instance()) dialogs->dialogPowerUp = dialog;
    return self;
}
