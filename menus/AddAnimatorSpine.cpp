/*
 * Builds hidden menu figures and reveals them through a routine that can be cancelled.
 * showAnimator hides the figure, stops the reveal in progress and starts ChangAnimator, whose
 * handle is kept in running until the routine clears it at either of its ends. RegisterFigures
 * puts the skeleton data in the asset catalog, with the same animation names and entrance length
 * that the routine uses.
 */
#include "menus/AddAnimatorSpine.h"

#include <memory>

#include "core/AudioManager.h"
#include "core/Charactor.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/CanvasGroup.h"

void AddAnimatorSpine::hide() {
    if (auto* group = canvasGroup.get()) group->setAlpha(0);
}

void AddAnimatorSpine::showAnimator(CharacterState state) {
    // Hiding comes before the activity check, so a call on an inactive object still leaves the old
    // figure invisible.
    hide();
    if (!gameObject().activeInHierarchy()) return;
    if (running) stopRoutine(running);
    running = {};
    running = startRoutine(ChangAnimator(state));
}

plat::Routine AddAnimatorSpine::ChangAnimator(CharacterState state) {
    // A missing manager, entry or clip skips only the voice; the wait below still runs, so the
    // timing is the same for every hero.
    if (AudioManager* audio = AudioManager::Instance())
        if (const SoundDictionaries* sounds = audio->GetSoundDictionaries(state); sounds && sounds->_soundShowUp)
            audio->PlaySoundFXSelectedCharacter(sounds->_soundShowUp);
    co_await plat::wait::seconds(kVoiceLead);
    // Looked up after the wait, since the figure may have gone meanwhile; the same holds for the
    // second lookup below.
    plat::SkeletonGraphic* figure = skeleton.get();
    if (!figure) {
        running = {};
        co_return;
    }
    if (auto* group = canvasGroup.get()) group->setAlpha(1);
    figure->setAnimation(0, kEntrance, false);
    co_await plat::wait::seconds(kEntranceLength);
    if (plat::SkeletonGraphic* f = skeleton.get()) f->setAnimation(1, kLoop, true);
    running = {};
}

void AddAnimatorSpine::RegisterFigures(const Charactor& heroes) {
    for (const IndexInformation& record : heroes.indexInformation) {
        // Skipping names already in the catalog makes repeated calls harmless and registers a
        // figure shared by two records once.
        if (record.assetReferenceUI.empty() || plat::AssetCatalog::has(record.assetReferenceUI)) continue;
        plat::AssetCatalog::add<plat::SkeletonData>(
            record.assetReferenceUI,
            std::make_shared<plat::SkeletonData>(
                std::string(characterStateName(record.id)),
                std::vector<plat::SkeletonData::Animation>{{kEntrance, kEntranceLength}, {kLoop, 2.f}, {"IDLE", 2.f}}));
    }
}

AddAnimatorSpine& AddAnimatorSpine::Build(plat::GameObject* parent, const char* name, plat::Vector2 position,
                                          plat::Vector2 size) {
    plat::GameObject* figure = plat::GameObject::createUI(name, parent);
    figure->rectTransform()->setAnchoredPosition(position);
    figure->rectTransform()->setSizeDelta(size);
    auto& graphic = figure->addComponent<plat::SkeletonGraphic>();
    auto& fader = figure->addComponent<plat::ui::CanvasGroup>();
    fader.setAlpha(0);
    auto& reveal = figure->addComponent<AddAnimatorSpine>();
    reveal.skeleton = &graphic;
    reveal.canvasGroup = &fader;
    return reveal;
}
