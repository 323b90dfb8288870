/*
 * Draws one story map button from its DataLevel and opens the story dialog when it is tapped. In
 * this code dataLevel.isLocked set to true means the level is playable: InitLevel then shows stars
 * and normal art, and ClickedButtonLevel goes on only in that case. InitLevel stores the index
 * that a later tap passes on through DataUtils.
 */
#include "menus/Level.h"

#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/DialogManager.h"
#include "menus/ResultStoryDialog.h"
#include "menus/StarManager.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Fills only references that are still empty, so assigned ones are kept. InitLevel calls it too,
// and so does not depend on onStart having run. The stars are expected on the second child.
void Level::lookUp() {
    if (!Root) Root = gameObject().getComponent<plat::ui::Image>();
    if (!starManager && gameObject().childCount() > 1) starManager = gameObject().child(1)->getComponent<StarManager>();
}

void Level::onStart() {
    lookUp();
    if (!button) button = gameObject().getComponent<plat::ui::Button>();
}

void Level::InitLevel(int indexLevel, const std::array<std::string, 2>& star, const std::string& materrial) {
    lookUp();
    dataLevel.indexLevel = indexLevel;
    const bool boss = dataLevel.type_level == TYPE_LEVEL::BOSS;
    if (plat::ui::Text* number = txt_number.get()) number->setText(std::to_string(dataLevel.level));
    if (dataLevel.isLocked) {
        // An empty material name takes off the one set by the other branch, so a button can be set
        // up again after its state changes.
        if (plat::ui::Image* root = Root.get()) root->setMaterial("");
        if (boss && iconBoss) iconBoss->setMaterial("");
        if (StarManager* stars = starManager.get()) stars->InitStar(dataLevel.star, star);
        if (plat::GameObject* a = imgArrowSelected.get()) a->setActive(dataLevel.isSelected);
        if (dataLevel.isSelected) AnimationArrow();
        return;
    }
    if (StarManager* stars = starManager.get()) stars->InitStar(-1, star);
    if (plat::GameObject* a = imgArrowSelected.get()) a->setActive(false);
    if (plat::ui::Image* root = Root.get()) root->setMaterial(materrial);
    if (boss && iconBoss) iconBoss->setMaterial(materrial);
}

void Level::AnimationArrow() {
    plat::GameObject* a = imgArrowSelected.get();
    if (!a) return;
    // InitLevel may run again on the same button; without this the old endless sequence would go
    // on moving the arrow against the new one.
    arrow_.kill();
    plat::Transform& t = a->transform();
    arrow_ = plat::tween::sequence();
    for (float y : {75.f, 55.f, 75.f, 55.f})
        arrow_.append(plat::tween::localMoveY(t, y, 1.f).setEase(plat::Ease::OutQuad));
    arrow_.setLoops(-1);
}

void Level::ClickedButtonLevel() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
    if (!dataLevel.isLocked) return;
    DataUtils::indexLevelStory = dataLevel.indexLevel;
    DialogManager* dialogs = DialogManager::Instance();
    plat::GameObject* holder = dialogs ? dialogs->resultStoryDialog.get() : nullptr;
    ResultStoryDialog* dialog = holder ? holder->getComponent<ResultStoryDialog>() : nullptr;
    if (!dialog) return;
    // A dialog that is already open is closed first, so showStory starts from a closed one.
    if (holder->activeSelf()) dialog->Close();
    dialog->showStory(DataUtils::indexLevelStory);
}
