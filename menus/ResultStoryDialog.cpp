/*
 * Shows a story level's opponent and pay, and starts the fight from there. showStory puts the
 * opponent, team size and AI level into DataUtils before the dialog opens, and Fight then only has
 * to load the fight scene. The boost flags live in DataUtils too, so they outlast the dialog;
 * boosts() ties them to this dialog's buttons and marks whenever they are needed. Build creates
 * the panel once, inactive, and showStory refills it for each level.
 */
#include "menus/ResultStoryDialog.h"

#include "core/AnimationDialogEffector.h"
#include "core/DataStory.h"
#include "core/DataUtils.h"
#include "core/DialogLayout.h"
#include "core/DialogManager.h"
#include "core/InformationDictionary.h"
#include "core/NumberText.h"
#include "core/RootManager.h"
#include "core/StoryEmpty.h"
#include "fight/PanelWinGameController.h"
#include "menus/TopMenu.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"

namespace {

void setText(const plat::Ref<plat::ui::Text>& t, const std::string& s) {
    if (plat::ui::Text* text = t.get()) text->setText(s);
}

}  // namespace

// Hands the question to the win panel's rule, so a change to the ad rhythm there also applies
// here.
bool ResultStoryDialog::ShowsInterstitial(int level, int unlockEvery) {
    return Base::PanelWinGameController::ShowsWinInterstitial(true, true, level, unlockEvery);
}

void ResultStoryDialog::onStart() {
    // Connecting twice would make one click run its handler twice, so the buttons are bound once.
    if (bound_) return;
    bound_ = true;
    plat::Ref<ResultStoryDialog> self(this);
    if (plat::ui::Button* b = btn_Close.get())
        b->onClick.connect([self] {
            if (self) self->Close();
        });
    if (plat::ui::Button* b = btn_Fight.get())
        b->onClick.connect([self] {
            if (self) self->Fight();
        });
    // Boost types count from 1 and the arrays from 0: type 3, full power, is buttons[2].
    for (int type = 1; type <= 3; ++type)
        if (plat::ui::Button* b = boosts().buttons[static_cast<size_t>(type - 1)].get())
            b->onClick.connect([self, type] {
                if (self) self->boosts().watch(type);
            });
}

// Builds a new view at each call. The flags are pointers, so changes through the view reach
// DataUtils itself. Flags, buttons and marks must keep the same order (attack, hit points, full
// power), because one index is used for all three.
FightBoosts ResultStoryDialog::boosts() const {
    FightBoosts b;
    b.flags = {&DataUtils::IsFight30ATKStory, &DataUtils::IsFight30HPStory, &DataUtils::IsFightFullPowerStory};
    b.buttons = {btn_30ATK, btn_30HP, btn_fullPower};
    b.marks = _lstUser;
    return b;
}

void ResultStoryDialog::showStory(int IndexLevel) {
    RootManager* root = RootManager::Instance();
    const StoryEmpty* row = root ? root->GetStoryData(IndexLevel) : nullptr;
    // Checked before anything is written, so an unknown level leaves DataUtils and the panel as
    // they were. A row also proves that root is set, which is why root is used unchecked further
    // down.
    if (!row) {
        plat::Log::error("ResultStoryDialog: no story row for level ", IndexLevel, "; the dialog stays closed");
        return;
    }
    // The flags can have changed since the dialog was last open, as a fight uses them up.
    boosts().refresh();
    DataUtils::type_character_mode = DataUtils::TYPE_CHARACTER_MODE::ONEVSONE;
    InitInfor(*row);
    // Replaces the whole list, so no opponent from an earlier fight stays in it; one entry fits
    // the one-on-one mode set above.
    DataUtils::enemyStates = std::vector<CharacterState>{row->nameCharacter};
    if (root->storyData) {
        setText(txt_coin, std::to_string(root->storyData->GetCoin()));
        setText(txt_gem, std::to_string(root->storyData->GetGems()));
    }
    // The cast goes by number, so the values of modeNPC and TYPE_AI have to stay aligned.
    DataUtils::type_AI = static_cast<DataUtils::TYPE_AI>(static_cast<int>(row->modeNPC));
    // The panel is inactive until now, so it is switched on before the opening effect starts.
    gameObject().setActive(true);
    if (AnimationDialogEffector* effect = animationDialog.get()) effect->OpenDialog();
}

void ResultStoryDialog::InitInfor(const StoryEmpty& storyEmpty) {
    setText(txt_nameEnemy, storyEmpty.strName);
    setText(txt_HP, NumberText::plain(storyEmpty.maxHp));
    setText(txt_ATK, NumberText::plain(storyEmpty.atk));
    setText(txt_CRIT, NumberText::plain(storyEmpty.crit));
    setText(txt_MP, NumberText::plain(storyEmpty.maxMP));
    if (Information::InformationDictionary* tables = Information::InformationDictionary::Instance())
        if (plat::ui::Image* a = avatar.get()) a->setSprite(tables->GetAvatarWithId(storyEmpty.nameCharacter));
}

void ResultStoryDialog::Fight() {
    // The level is read from DataUtils::indexLevelStory, which showStory does not set; the caller
    // must have stored it before Fight runs.
    if (ShowsInterstitial(DataUtils::indexLevelStory, DataUtils::UNLOCKADS_STORY))
        if (AdsManager* ads = AdsManager::Instance()) ads->showIntertital();
    RootManager* root = RootManager::Instance();
    if (root) root->RandomPlayerLevel();
    if (TopMenu* top = TopMenu::Instance()) top->Hide();
    if (DialogManager* dialogs = DialogManager::Instance()) dialogs->ClearStack();
    // The loading routine runs on the root manager and not on this dialog, which closes right
    // after.
    if (root) root->startRoutine(root->LoadWithLoading("InGame"));
    Close();
}

// With an effect the closing is left to it; without one the panel is switched off directly.
void ResultStoryDialog::Close() {
    if (AnimationDialogEffector* effect = animationDialog.get())
        effect->CloseDialog();
    else
        gameObject().setActive(false);
}

ResultStoryDialog& ResultStoryDialog::Build(plat::GameObject& parent) {
    plat::GameObject* dialog = DialogLayout::panel(&parent, "ResultStoryDialog", "fog");
    auto& self = dialog->addComponent<ResultStoryDialog>();
    auto& group = dialog->addComponent<plat::ui::CanvasGroup>();
    auto& effect = dialog->addComponent<AnimationDialogEffector>();
    effect.canvasGroup = &group;
    self.animationDialog = &effect;
    plat::GameObject* box = DialogLayout::panel(dialog, "Panel", "panel_story_level", {1300, 800});
    auto image = [](plat::GameObject* under, const char* name, plat::Vector2 at, plat::Vector2 size,
                    const char* sprite) -> plat::ui::Image& {
        plat::GameObject* g = plat::GameObject::createUI(name, under);
        g->rectTransform()->setAnchoredPosition(at);
        g->rectTransform()->setSizeDelta(size);
        return g->addComponent<plat::ui::Image>(sprite);
    };
    // Every part inside the panel (1300 x 800): the opponent on the left, the stats and the pay
    // on the right, the boosts and Fight along the bottom, the close picture in the corner.
    auto sized = [](plat::ui::Text& text, plat::Vector2 size) -> plat::ui::Text& {
        text.gameObject().rectTransform()->setSizeDelta(size);
        return text;
    };
    self.avatar = &image(box, "avatar", {-400, 170}, {260, 260}, "avatar_enemy");
    self.txt_nameEnemy = &sized(DialogLayout::text(box, "txt_nameEnemy", {-400, -20}), {480, 70});
    // Each stat's term gives both the object names and the label's term: "HP" makes lbl_HP, txt_HP
    // and STATHP. The rows go down from y 270 in steps of 70, to 60 for CRIT.
    const std::pair<const char*, plat::Ref<plat::ui::Text>*> stats[] = {
        {"HP", &self.txt_HP}, {"ATK", &self.txt_ATK}, {"MP", &self.txt_MP}, {"CRIT", &self.txt_CRIT}};
    float y = 270;
    for (const auto& [term, field] : stats) {
        DialogLayout::label(box, std::string("lbl_") + term, {90, y}, std::string("STAT") + term, {260, 60});
        *field = &sized(DialogLayout::text(box, std::string("txt_") + term, {340, y}), {220, 60});
        y -= 70;
    }
    image(box, "icon_coin", {20, -30}, {70, 70}, "icon_coin");
    self.txt_coin = &sized(DialogLayout::text(box, "txt_coin", {150, -30}), {180, 60});
    image(box, "icon_gem", {300, -30}, {70, 70}, "icon_gem");
    self.txt_gem = &sized(DialogLayout::text(box, "txt_gem", {430, -30}), {180, 60});
    // This row only creates the widgets. The dialog keeps the references, and boosts() puts them
    // together again in the same order.
    FightBoosts row;
    row.build(box, -170);
    self.btn_30ATK = row.buttons[0];
    self.btn_30HP = row.buttons[1];
    self.btn_fullPower = row.buttons[2];
    self._lstUser = row.marks;
    self.btn_Fight = &DialogLayout::button(box, "btn_Fight", {0, -310}, "FIGHT", {360, 100});
    self.btn_Close = &DialogLayout::button(box, "btn_Close", {590, 340}, "CLOSE", {90, 90});
    // Needs DialogLayout::button to have put an Image on the button and its label at child 0.
    self.btn_Close->gameObject().getComponent<plat::ui::Image>()->setSprite("button_close");
    self.btn_Close->gameObject().child(0)->setActive(false);  // the picture says it
    dialog->setActive(false);
    if (DialogManager* dialogs = DialogManager::Instance()) dialogs->resultStoryDialog = dialog;
    return self;
}
