#include "fight/PanelEndTutorial.h"

#include "core/AudioManager.h"
#include "core/InformationDictionary.h"
#include "fight/ClanSkill.h"
#include "fight/IngameCanvasController.h"
#include "fight/SpineUiLanguage.h"

namespace Base {
namespace {

void scaleRect(const plat::Ref<plat::RectTransform>& rect) {
    const auto* tables = Information::InformationDictionary::Instance();
    if (plat::RectTransform* r = rect.get())
        r->setLocalScale(tables ? tables->GetScaleRatio() : plat::Vector3{1, 1, 1});
}

void show(plat::GameObject* g, bool on) {
    if (g) g->setActive(on);
}

plat::GameObject* child(const char* name, plat::GameObject* parent, plat::Vector2 at, plat::Vector2 size) {
    plat::GameObject* g = plat::GameObject::createUI(name, parent);
    g->rectTransform()->setAnchoredPosition(at);
    g->rectTransform()->setSizeDelta(size);
    return g;
}

}  // namespace

void PanelEndTutorial::onEnable() {
    // Opened by the hub: the outcome is the side that fell.
    if (const IngameCanvasController* hub = IngameCanvasController::Instance()) {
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
    plat::GameObject* win = child("rectWin", &panel, {0, 250}, {800, 300});
    c.rectWin = win->rectTransform();
    c.logoWin = &child("logoWin", win, {0, 0}, {800, 300})->addComponent<SpineUiLanguage>();
    c.star = child("star", win, {0, -150}, {400, 120});
    plat::GameObject* lose = child("rectLose", &panel, {0, 250}, {800, 300});
    c.rectLose = lose->rectTransform();
    c.logoLose = &child("logoLose", lose, {0, 0}, {800, 300})->addComponent<SpineUiLanguage>();
    win->setActive(false);
    lose->setActive(false);
    return c;
}

}  // namespace Base
