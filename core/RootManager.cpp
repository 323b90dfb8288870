#include "core/RootManager.h"

#include <algorithm>

#include "core/DataUtils.h"
#include "core/LoadingDialog.h"
#include "core/Charactor.h"
#include "core/Utils.h"
#include "menus/HomeMenu.h"
#include "menus/TournamentManagerUI.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/app/Statics.h"
#include "platform/core/SceneManager.h"
#include "platform/time/AsyncOperation.h"
#include "platform/time/Time.h"

namespace {
// The start-up hook runs once per process, however often the root is enabled.
plat::ProcessStatic<bool> gStartedUp{false};
}  // namespace

void RootManager::onEnable() {
    if (!isRegisteredInstance() || gStartedUp) return;
    gStartedUp = true;
    plat::Application::setTargetFrameRate(2000);
    plat::Log::setEnabled(!enableLog);
    DataUtils::init();
    LoadTournament();
    TournamentManagerUI::JustFighting = false;
    TournamentManagerUI::match_state = TournamentManagerUI::STATE_TOUR::NONE;
    InitDataCharacter();
}

void RootManager::onDestroy() {
    switching_ = false;
    Singleton<RootManager>::onDestroy();
}

void RootManager::LoadScene(const std::string& nameScene) {
    if (switching_) {
        plat::Log::warning("scene switch to '", nameScene, "' ignored: another switch is under way");
        return;
    }
    startRoutine(LoadWithLoading(nameScene));
}

void RootManager::LoadScene(int sceneID) {
    if (switching_) {
        plat::Log::warning("scene switch to build index ", sceneID, " ignored: another switch is under way");
        return;
    }
    startRoutine(LoadWithLoading(sceneID));
}

plat::Routine RootManager::FillOverlayBar() {
    LoadingDialog* overlay = LoadingDialog::Instance();
    if (overlay) overlay->LoadingShow();
    float count = 0;
    while (count < 100) {
        count = std::min(count + plat::Random::range(0.5f, 5.5f), 100.f);
        if ((overlay = LoadingDialog::Instance())) overlay->LoadingProgress(count / 100.f);
        co_await plat::wait::nextFrame();
    }
}

plat::Routine RootManager::LoadWithLoading(int sceneIndex) {
    switching_ = true;
    co_await FillOverlayBar();
    plat::Log::error("SceneID : ", sceneIndex);
    auto op = plat::SceneManager::current().loadAsync(sceneIndex);
    if (!op) {
        if (auto* overlay = LoadingDialog::Instance()) overlay->LoadingEnd();
        switching_ = false;
        co_return;
    }
    op->setAllowActivation(false);
    while (!op->isDone()) {
        if (op->progress() >= 0.9f) {
            if (auto* overlay = LoadingDialog::Instance()) overlay->LoadingEnd();
            op->setAllowActivation(true);
        }
        co_await plat::wait::nextFrame();
    }
    switching_ = false;
}

plat::Routine RootManager::LoadWithLoading(std::string sceneName) {
    switching_ = true;
    co_await FillOverlayBar();
    auto op = plat::SceneManager::current().loadAsync(sceneName);
    if (!op) {
        if (auto* overlay = LoadingDialog::Instance()) overlay->LoadingEnd();
        switching_ = false;
        co_return;
    }
    op->setAllowActivation(false);
    // The overlay stays up at least 1 s after the real load starts; counted in real time so a
    // switch made while the game is paused ends too.
    float t = 0;
    while (!op->isDone()) {
        t += plat::Time::unscaledDeltaTime();
        if (op->progress() >= 0.9f) op->setAllowActivation(true);
        co_await plat::wait::nextFrame();
    }
    while (t < 1.f) {
        co_await plat::wait::nextFrame();
        t += plat::Time::unscaledDeltaTime();
    }
    if (auto* overlay = LoadingDialog::Instance()) overlay->LoadingEnd();
    switching_ = false;
}

void RootManager::setHomeMenu(HomeMenu* homeMenu) { mHomeMenu = homeMenu; }
HomeMenu* RootManager::GetHomeMenu() const { return mHomeMenu.get(); }

void RootManager::LoadTournament() {}

void RootManager::InitDataCharacter() {
    _listCharacter.clear();
    if (!charactor) return;
    for (const IndexInformation& record : charactor->indexInformation) {
        if (record.id == CharacterState::None) continue;
        IndexInformation r = record;
        if (Utils::GetDataBool("KEY_GRAVENDOR_UNLOCKED_CHARACTER", false, characterStateChild(r.id)))
            r.unlockType = UnlockType::None;
        _listCharacter.push_back(std::move(r));
    }
}
