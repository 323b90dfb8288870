#include "core/LoadingScene.h"

#include "core/DataUtils.h"
#include "core/LoadingDialog.h"
#include "platform/app/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/time/AsyncOperation.h"

LoadingDialog* LoadingScene::overlay() const {
    // The scene's own overlay is a duplicate (and destroyed) when one is registered already.
    if (LoadingDialog* registered = LoadingDialog::Instance()) return registered;
    return loadingDialog.get();
}

void LoadingScene::onStart() {
    DataUtils::isShowdaily = false;
    DataUtils::isRateGame = false;
    startRoutine(LoadingIE());
}

plat::Routine LoadingScene::LoadingIE() {
    if (auto* o = overlay()) o->LoadingShow();
    float count = 0;
    do {
        float w = plat::Random::range(0.04f, 1.5f);
        float s = plat::Random::range(0.06f, 0.25f);
        count += s;
        if (auto* o = overlay()) o->LoadingProgress(count);
        co_await plat::wait::seconds(w);
    } while (count < 0.9f);
    startRoutine(LoadWithLoading(1));
    co_await plat::wait::nextFrame();
}

plat::Routine LoadingScene::LoadWithLoading(int sceneIndex) {
    auto op = plat::SceneManager::current().loadAsync(sceneIndex);
    if (!op) co_return;
    op->setAllowActivation(false);
    // This scene goes away when the next one is active, so the overlay is ended from the
    // load's completion, not from this routine.
    op->onCompleted([] {
        if (auto* o = LoadingDialog::Instance()) o->LoadingEnd();
    });
    while (!op->isDone()) {
        if (op->progress() >= 0.9f) op->setAllowActivation(true);
        co_await plat::wait::nextFrame();
    }
}
