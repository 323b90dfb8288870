#pragma once
// A fresh process with the game state's services: either the whole first scene (every
// persistent service, as the game starts) or a lone game root over the authored tables.
#include <functional>

#include "app/GameScenes.h"
#include "core/GameTables.h"
#include "core/LoadingDialog.h"
#include "core/QuestData.h"
#include "core/RootManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "support/GameFixture.h"

namespace gametest {

class GameState : public GameFixture {
protected:
    void processStarted(plat::Engine& e) override {
        GameScenes::registerTemplates();
        GameScenes::registerScenes(e.scenes());
    }

    // The first scene's services, started: one frame into the loading scene.
    void bootServices() {
        engine().scenes().load(GameScenes::kLoading);
        driver().step();
    }
    // Keeps the game in the first scene: its loading bar never moves on to the home scene.
    // Its overlay is taken down, so the screens can be touched.
    void stayInFirstScene() {
        if (plat::GameObject* loading = plat::GameObject::find("LoadingScene")) plat::destroy(loading);
        if (LoadingDialog* overlay = LoadingDialog::Instance()) overlay->LoadingEnd();
        driver().step();
    }
    // A process restart that keeps only the store; the templates and scenes are registered again.
    void restartGame() { restart(); }

    // A lone game root over the authored tables; setUp runs before its start-up hook.
    RootManager& startRoot(const std::function<void(RootManager&)>& setUp = {}) {
        GameTables& tables = GameTables::current();
        plat::GameObject* object = plat::GameObject::create("RootManager");
        object->setActive(false);
        auto& r = object->addComponent<RootManager>();
        r.charactor = tables.charactor.get();
        r.storyData = tables.storyData.get();
        r.modeData = tables.modeData.get();
        r.nameStory = tables.nameStory;
        r.questData = QuestData::current().get();
        if (setUp) setUp(r);
        object->setActive(true);
        return r;
    }

    static RootManager& root() { return *RootManager::Instance(); }
};

}  // namespace gametest
