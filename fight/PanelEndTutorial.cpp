/*
 * Shows either the victory or the defeat view of the ending tutorial fight. Build creates both
 * views hidden, onEnable works out from the hub which side fell, and onStart reveals the matching
 * one with its sound and logo. The result passes through _isWin, so onEnable must have run before
 * onStart reads it.
 */
#include "fight/PanelEndTutorial.h"

#include "core/AudioManager.h"
#include "core/DialogLayout.h"
#include "core/InformationDictionary.h"
#include "fight/ClanSkill.h"
#include "fight/IngameCanvasController.h"
#include "fight/SpineUiLanguage.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Image.h"

namespace Base {
namespace {

void scaleRect(const plat::Ref<plat::RectTransform>& rect) {
    const auto* tables = Information::InformationDictionary::Instance();
    // Without the tables the rect gets scale 1; an empty ref is skipped.
    if (plat::RectTransform* r = rect.get())
        r->setLocalScale(tables ? tables->GetScaleRatio() : plat::Vector3{1, 1, 1});
}

void show(plat::GameObject* g, bool on) {
    if (g) g->setActive(on);
}

plat::GameObject* child(const char* name, plat::GameObject* parent, plat::Vector2 at, plat::Vector2 size) {
    return DialogLayout::rect(parent, name, at, size);
}

}  // namespace

void PanelEndTutorial::onEnable() {
    // Opened by the hub: the outcome is the side that fell.
    if (const IngameCanvasController* hub = IngameCanvasController::Instance()) {
        // Without a hub _isWin keeps its earlier value, false on a new panel, and onStart then
        // shows the defeat.
        _isWin = hub->_speciesView == ClanSkill::Enemy;
        scaleRect(rectLose);
        scaleRect(rectWin);
    }
}

void PanelEndTutorial::onStart() {
    AudioManager* audio = AudioManager::Instance();
    if (_isWin) {
        if (rectWin) show(&rectWin->gameObject(), true);
        if (rectLose) show(&rectLose->gameObject(), false);
        if (audio) audio->PlaySoundFX(audio->youWin, false);
        if (SpineUiLanguage* logo = logoWin.get()) logo->AutoPlay();
        // Build leaves the star active inside rectWin, so it is hidden here and comes back when
        // ActiveStar runs one second later.
        show(star.get(), false);
        invoke("ActiveStar", 1.f, [this] { ActiveStar(); });
    } else {
        if (rectLose) show(&rectLose->gameObject(), true);
        if (rectWin) show(&rectWin->gameObject(), false);
        if (audio) audio->PlaySoundFX(audio->youLose, false);
        if (SpineUiLanguage* logo = logoLose.get()) logo->AutoPlay();
    }
}

void PanelEndTutorial::ActiveStar() { show(star.get(), true); }

PanelEndTutorial& PanelEndTutorial::Build(plat::GameObject& panel) {
    auto& c = panel.addComponent<PanelEndTutorial>();
    plat::GameObject* win = child("rectWin", &panel, {0, 220}, {800, 200});
    c.rectWin = win->rectTransform();
    c.logoWin = &child("logoWin", win, {0, 0}, {800, 200})->addComponent<SpineUiLanguage>();
    DialogLayout::label(win, "txt_title", {0, 0}, "VICTORY", {760, 150});
    c.star = child("star", win, {0, -130}, {300, 90});
    c.star->addComponent<plat::ui::Image>("star_flourish");
    plat::GameObject* lose = child("rectLose", &panel, {0, 220}, {800, 200});
    c.rectLose = lose->rectTransform();
    c.logoLose = &child("logoLose", lose, {0, 0}, {800, 200})->addComponent<SpineUiLanguage>();
    DialogLayout::label(lose, "txt_title", {0, 0}, "DEFEAT", {760, 150});
    // Both views start hidden, because onStart is the one to choose; until then the panel shows
    // neither.
    win->setActive(false);
    lose->setActive(false);
    return c;
}

}  // namespace Base
