/*
 * Runs the defeat panel through up to three views: a timed offer to revive for a video (before),
 * the choice of a member (select) and the defeat itself (after). onEnable picks the offer or the
 * defeat. From the offer, Watch leads through the video's answer to DoneWatch, which revives at
 * once or opens the choice, while NoThanks, by button or by the ring running out, leads to the
 * defeat. The ring and the seconds label are two separate tweens that StopCountdown ends together,
 * and _opening ties a video answer to the opening that asked for it.
 */
#include "fight/PanelLoseGameController.h"

#include <cmath>
#include <string>

#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/DialogLayout.h"
#include "core/InformationDictionary.h"
#include "core/MessengeDialog.h"
#include "fight/IngameCanvasController.h"
#include "fight/SpineUiLanguage.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"

namespace Base {
namespace {

void show(const plat::Ref<plat::GameObject>& object, bool on) {
    if (plat::GameObject* g = object.get()) g->setActive(on);
}

void click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}

plat::Vector3 screenScale() {
    const auto* tables = Information::InformationDictionary::Instance();
    return tables ? tables->GetScaleRatio() : plat::Vector3{1, 1, 1};
}

plat::GameObject* child(const char* name, plat::GameObject* parent, plat::Vector2 at, plat::Vector2 size = {200, 100}) {
    return DialogLayout::rect(parent, name, at, size);
}

template <class F>
plat::GameObject* pressable(const char* name, plat::GameObject* parent, plat::Vector2 at, F fn) {
    plat::GameObject* g = child(name, parent, at, {220, 120});
    g->addComponent<plat::ui::Image>(std::string("btn_") + name);
    g->addComponent<plat::ui::Button>().onClick.connect(fn);
    return g;
}

// A button of the panel with its localised caption.
template <class F>
void labelled(const char* name, plat::GameObject* parent, plat::Vector2 at, const char* term, F fn) {
    DialogLayout::button(parent, name, at, term, {300, 110}).onClick.connect(fn);
}

// False without a hub, so DoneWatch then takes the path without a member choice.
bool teamFight() {
    const IngameCanvasController* hub = IngameCanvasController::Instance();
    return hub && hub->typeCharacterMode == DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL;
}

}  // namespace

void PanelLoseGameController::onEnable() {
    // A new number for each opening makes a video answer asked for in an earlier one fail the
    // check in Watch.
    ++_opening;
    const plat::Vector3 scale = screenScale();
    if (rectLose) rectLose->setLocalScale(scale);
    if (rectFail) rectFail->setLocalScale(scale);
    // The pick may still be on if the panel closed before a member was chosen.
    show(select, false);
    const IngameCanvasController* hub = IngameCanvasController::Instance();
    const AdsManager* ads = AdsManager::Instance();
    // No offer after a revive or a time-out, nor without a video to show.
    if ((hub && hub->IsWatchedVideo()) || !ads || !ads->isAvableVideo())
        HideRevival();
    else
        ShowRevival();
}

// A tween left running after the panel closes could end the next opening's offer early through
// NoThanks.
void PanelLoseGameController::onDisable() { StopCountdown(); }

void PanelLoseGameController::StopCountdown() {
    // The ring's tween is keyed to the image and the label's to this panel, so both calls are
    // needed.
    if (plat::ui::Image* ring = fill.get()) plat::tween::kill(ring);
    plat::tween::kill(this);
}

void PanelLoseGameController::ShowRevival() {
    show(before, true);
    show(after, false);
    if (SpineUiLanguage* logo = logoFail.get()) logo->AutoPlay();
    plat::Ref<PanelLoseGameController> self(this);
    if (plat::ui::Image* ring = fill.get()) {
        ring->setFillAmount(1.f);
        // Only the ring's tween ends the offer: without an image in fill, the offer stays until a
        // button is pressed.
        plat::tween::fillAmount(*ring, 0.f, kOfferSeconds).setEase(plat::Ease::Linear).onComplete([self] {
            if (self) self->NoThanks();
        });
    }
    _left = kOfferSeconds;
    if (plat::ui::Text* label = text.get()) label->setText("3");
    plat::tween::to([self] { return self ? self->_left : 0.f; },
                    [self](float v) {
                        PanelLoseGameController* panel = self.get();
                        if (!panel) return;
                        panel->_left = v;
                        // lround goes to the nearest second: 2.6 shows 3, 2.4 shows 2, and below
                        // 0.5 the label reads 0.
                        if (plat::ui::Text* label = panel->text.get()) label->setText(std::to_string(std::lround(v)));
                    },
                    0.f, kOfferSeconds, plat::TweenTarget(this));
    // The copy stops at the shorter of the two lists: with two sprites only the first two buttons
    // get a face and the third keeps its own image.
    if (teamFight())
        if (const IngameCanvasController* hub = IngameCanvasController::Instance())
            for (size_t i = 0; i < hub->playerSprites.size() && i < avatars.size(); ++i)
                if (plat::ui::Image* image = avatars[i].get()) image->setSprite(hub->playerSprites[i]);
}

// Serves both as the opening without an offer and as the end of a declined one; the defeat sound
// is requested here, since ShowLose itself asks for none.
void PanelLoseGameController::HideRevival() {
    StopCountdown();
    show(before, false);
    ShowLose();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundFX(audio->youLose, false);
}

void PanelLoseGameController::NoThanks() {
    // Only from the offer: a second call (the countdown after the button) changes nothing.
    if (const plat::GameObject* offer = before.get(); offer && !offer->activeSelf()) return;
    HideRevival();
}

void PanelLoseGameController::ShowLose() {
    show(after, true);
    if (SpineUiLanguage* logo = logoLose.get()) logo->AutoPlay();
}

void PanelLoseGameController::Watch() {
    // Stopped first, otherwise the ring could run out during the video and NoThanks would close
    // the offer, after which the answer would be dropped.
    StopCountdown();
    if (plat::ui::Image* ring = fill.get()) ring->setFillAmount(0.f);
    click();
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    plat::Ref<PanelLoseGameController> self(this);
    const int opening = _opening;
    ads->WatchVideoAds([self, opening](bool ok) {
        PanelLoseGameController* panel = self.get();
        // The answer counts only while its own offer is still open.
        if (!panel || panel->_opening != opening || !panel->before || !panel->before->activeInHierarchy()) return;
        if (ok) {
            panel->DoneWatch();
        } else if (MessengeDialog* box = MessengeDialog::Instance()) {
            // A failed video leaves the offer open with its countdown stopped, so the player can
            // try again or decline.
            box->SetMessenge(kNoVideo, -1, false, false, false);
            box->Show();
        }
    });
}

void PanelLoseGameController::DoneWatch() {
    // A team fight needs a member first: the panel stays open and the revival waits for
    // Revival(set) from a pick button.
    if (teamFight()) {
        show(before, false);
        show(select, true);
        return;
    }
    if (IngameCanvasController* hub = IngameCanvasController::Instance()) hub->Revival(0);
    Hide();
    show(before, false);
}

void PanelLoseGameController::Revival(int set) {
    click();
    if (IngameCanvasController* hub = IngameCanvasController::Instance()) hub->Revival(set);
    Hide();
    show(select, false);
    ShowLose();
}

void PanelLoseGameController::Hide() { gameObject().setActive(false); }

PanelLoseGameController& PanelLoseGameController::Build(plat::GameObject& panel) {
    // Runs before anything is added, so that only the children already on the panel are hidden,
    // not the views built below.
    for (int i = 0; i < panel.transform().childCount(); ++i) panel.transform().child(i)->gameObject().setActive(false);
    auto& c = panel.addComponent<PanelLoseGameController>();
    plat::Ref<PanelLoseGameController> self(&c);
    child("frame", &panel, {0, 0}, {1200, 820})->addComponent<plat::ui::Image>("result_frame");
    plat::GameObject* offer = child("before", &panel, {0, 0}, {1200, 800});
    c.before = offer;
    c.rectFail = child("rectFail", offer, {0, 270}, {800, 200})->rectTransform();
    c.logoFail = &child("logoFail", &c.rectFail->gameObject(), {0, 0}, {800, 200})->addComponent<SpineUiLanguage>();
    DialogLayout::label(&c.rectFail->gameObject(), "txt_title", {0, 0}, "REVIVEOFFER", {760, 150});
    c.fill = &child("fill", offer, {0, 20}, {220, 220})->addComponent<plat::ui::Image>("ring");
    c.text = &child("txt_seconds", offer, {0, 20}, {140, 120})->addComponent<plat::ui::Text>("3");
    labelled("btn_watch", offer, {-220, -290}, "REVIVE", [self] {
        if (self) self->Watch();
    });
    labelled("btn_nothanks", offer, {220, -290}, "NOTHANKS", [self] {
        if (self) self->NoThanks();
    });
    plat::GameObject* defeat = child("after", &panel, {0, 0}, {1200, 800});
    c.after = defeat;
    c.rectLose = child("rectLose", defeat, {0, 270}, {800, 200})->rectTransform();
    c.logoLose = &child("logoLose", &c.rectLose->gameObject(), {0, 0}, {800, 200})->addComponent<SpineUiLanguage>();
    DialogLayout::label(&c.rectLose->gameObject(), "txt_title", {0, 0}, "DEFEAT", {760, 150});
    // The hub is looked up at each press, so the buttons do nothing when there is none.
    auto hub = [] { return IngameCanvasController::Instance(); };
    labelled("btn_map", defeat, {-220, -290}, "BTNMAP", [hub] {
        if (auto* h = hub()) h->Menu(false);
    });
    labelled("btn_replay", defeat, {220, -290}, "REPLAY", [hub] {
        if (auto* h = hub()) h->Restart();
    });
    plat::GameObject* pick = child("select", &panel, {0, 0}, {1200, 400});
    c.select = pick;
    for (int i = 0; i < 3; ++i) {
        // i is the slot in avatars, the slot in the hub's playerSprites and the argument of
        // Revival, so the three must keep the same order.
        plat::GameObject* cell = pressable("btn_member", pick, {-300.f + 300.f * static_cast<float>(i), 0}, [self, i] {
            if (self) self->Revival(i);
        });
        c.avatars.emplace_back(cell->getComponent<plat::ui::Image>());
    }
    offer->setActive(false);
    defeat->setActive(false);
    pick->setActive(false);
    return c;
}

}  // namespace Base
