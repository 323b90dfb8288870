/*
 * Steps through a list of spoken lines, one per call of NextContentString, which brings up the
 * speaker's figure and starts a typing tween. _isTweening and _current tie the calls together: the
 * flag drops calls made while a line types, and the index moves on only when the typing ends.
 * SetData has to come before the first call, since an empty list goes straight to Skip, the one
 * way back to the hub.
 */
#include "fight/StoryIntroController.h"

#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "fight/IngameCanvasController.h"
#include "platform/app/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace Base {
namespace {

bool shown(plat::Component* c) { return c && c->gameObject().activeSelf(); }
void show(plat::GameObject* g, bool on) {
    if (g) g->setActive(on);
}

}  // namespace

void StoryIntroController::onCreate() {
    if (plat::ui::Text* label = content.get()) label->setText("");
    // The typing tick repeats for as long as a line types.
    if (plat::AudioSource* source = audioSource.get()) {
        source->setLoop(true);
        if (AudioManager* audio = AudioManager::Instance()) source->setClip(audio->text);
    }
    if (plat::SkeletonGraphic* figure = enemy.get()) figure->gameObject().setActive(true);
}

void StoryIntroController::onStart() {
    if (plat::SkeletonGraphic* figure = enemy.get()) figure->setAnimation(0, "IDLE", true);
}

void StoryIntroController::onEnable() {
    // Puts the first line's speaker on screen before any text is asked for; without lines both
    // figures stay as they are.
    if (!_storyTellings.empty()) speaker(_storyTellings.front().teller);
}

void StoryIntroController::SetData(const std::vector<StoryTelling>& set, int stt) {
    _storyTellings = set;
    _stt = stt;
    if (stt < 0 || static_cast<size_t>(stt) >= skeletonDataAssets.size()) {
        plat::Log::error("StoryIntroController: no storyteller figure ", stt, " of ", skeletonDataAssets.size(),
                         "; the figure stays as it is");
    } else if (plat::SkeletonGraphic* figure = enemy.get()) {
        figure->setSkeletonData(skeletonDataAssets[static_cast<size_t>(stt)]);
        figure->clear();
        figure->initialize(true);
        figure->setAnimation(0, "IDLE", true);
    }
    _current = 0;
}

void StoryIntroController::speaker(StoryTelling::Teller teller) {
    if (teller == StoryTelling::Teller::Enemy)
        SetOnNpc();
    else
        SetOnCharacter();
}

void StoryIntroController::SetOnCharacter() {
    // The old figure goes before the new one comes. Each arrow changes only together with its
    // figure, so a second line by the same speaker touches nothing.
    if (shown(enemy.get())) {
        enemy->gameObject().setActive(false);
        show(arrowNpc.get(), false);
    }
    if (npc && !shown(npc.get())) {
        npc->gameObject().setActive(true);
        show(arrowCharacter.get(), true);
    }
}

void StoryIntroController::SetOnNpc() {
    if (shown(npc.get())) {
        npc->gameObject().setActive(false);
        show(arrowCharacter.get(), false);
    }
    if (enemy && !shown(enemy.get())) {
        enemy->gameObject().setActive(true);
        show(arrowNpc.get(), true);
    }
}

void StoryIntroController::NextContentString() {
    AudioManager* audio = AudioManager::Instance();
    if (audio) audio->Clicked();
    if (_isTweening) return;
    // With two lines, the calls at _current 0 and 1 type them, and the next one finds 2 and ends
    // the overlay.
    if (_current >= _storyTellings.size()) {
        Skip();
        return;
    }
    const StoryTelling& line = _storyTellings[_current];
    speaker(line.teller);
    const std::string& text = DataUtils::typeLaguage == DataUtils::LAGUAGE::VI ? line.contentVietnamese : line.content;
    _isTweening = true;
    if (plat::AudioSource* source = audioSource.get()) source->play();
    // The callback may run after the overlay is destroyed, so it holds a Ref and checks it instead
    // of using this.
    plat::Ref<StoryIntroController> self(this);
    auto typed = [self] {
        StoryIntroController* overlay = self.get();
        if (!overlay) return;
        overlay->_isTweening = false;
        ++overlay->_current;
        if (plat::AudioSource* source = overlay->audioSource.get()) source->pause();
    };
    if (plat::ui::Text* label = content.get()) {
        label->setText("");
        _typing = plat::tween::text(*label, text, kTypeSeconds, true).onComplete(typed);
    } else {
        // Without a text box the line counts as typed at once, so taps still reach the end.
        typed();
    }
}

void StoryIntroController::Skip() {
    _typing.kill();
    // Reset by hand, because a skip in mid-line must not depend on the typing callback.
    _isTweening = false;
    if (plat::AudioSource* source = audioSource.get()) source->pause();
    // Done before the hub lookup, so the overlay closes even without a hub.
    gameObject().setActive(false);
    IngameCanvasController* hub = IngameCanvasController::Instance();
    if (!hub) return;
    if (hub->GameState() == GameState::Before)
        hub->AnimStartGame();
    else
        hub->ActiveEndGame();
}

}  // namespace Base
