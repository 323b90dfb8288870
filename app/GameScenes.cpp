#include "app/GameScenes.h"

#include "core/AudioManager.h"
#include "core/GameTables.h"
#include "core/InformationDictionary.h"
#include "core/LanguageManager.h"
#include "core/LoadingDialog.h"
#include "core/LoadingScene.h"
#include "core/RootManager.h"
#include "fight/BackgroundCatalogue.h"
#include "fight/BackgroundInGameManager.h"
#include "fight/EffectCatalogue.h"
#include "fight/ObjectPoolerManager.h"
#include "menus/HomeMenu.h"
#include "menus/TopMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"

namespace GameScenes {
namespace {
constexpr const char* kLoadingDialogPath = "LoadingDialog/LoadingDialog";
constexpr const char* kTopMenuPath = "TopMenu/TopMenu";
constexpr const char* kAudioManagerPath = "AudioManager/AudioManager";

plat::GameObject* copyOf(const char* path) {
    const plat::Template* tpl = plat::Resources::load(path);
    return tpl ? plat::instantiate(*tpl) : nullptr;
}

// The first scene: the persistent services, then the loading bar.
void buildLoading() {
    GameTables& tables = GameTables::current();
    plat::GameObject* rootObject = plat::GameObject::create("RootManager");
    rootObject->setActive(false);
    auto& root = rootObject->addComponent<RootManager>();
    root.charactor = tables.charactor.get();
    root.storyData = tables.storyData.get();
    root.modeData = tables.modeData.get();
    root.nameStory = tables.nameStory;
    rootObject->setActive(true);

    plat::GameObject::create("LanguageManager")->addComponent<LanguageManager>();
    copyOf(kAudioManagerPath);
    Information::InformationDictionary::Instance();
    copyOf(kTopMenuPath);
    if (TopMenu* top = TopMenu::Instance()) top->Hide();

    plat::GameObject* overlay = copyOf(kLoadingDialogPath);
    auto& scene = plat::GameObject::create("LoadingScene")->addComponent<LoadingScene>();
    if (overlay) scene.loadingDialog = overlay->getComponent<LoadingDialog>();
}

void buildHome() {
    plat::GameObject* canvas = plat::GameObject::create("Canvas");
    plat::GameObject* home = plat::GameObject::createUI("HomeMenu", canvas);
    home->setTag(HomeMenu::kTag);
    home->addComponent<HomeMenu>();
}

// Stands in for the tutorial fight until it is built.
void buildTutorial() { plat::GameObject::create("TutorialFight"); }

void buildInGame() { plat::GameObject::create("Fight"); }
}  // namespace

void registerTemplates() {
    plat::Resources::add(kLoadingDialogPath, plat::Template("LoadingDialog", LoadingDialog::Build));
    plat::Resources::add(kTopMenuPath, plat::Template("TopMenu", TopMenu::Build));
    plat::Resources::add(kAudioManagerPath, plat::Template("AudioManager", AudioManager::Build));
    Information::registerTemplates();
    EffectCatalogue::registerAll();
    BackgroundCatalogue::registerAll();
    // The first indexing of the tables also brings up the backgrounds and the shared effect pools.
    Information::InformationDictionary::onTablesLoaded->connect([] {
        if (auto* backgrounds = Base::BackgroundInGameManager::Instance()) backgrounds->LoadData();
        if (auto* pools = Other::PoolerManager::ObjectPoolerManager::Instance()) pools->LoadData();
    });
}

void registerScenes(plat::SceneManager& scenes) {
    scenes.registerScene("Loading", buildLoading);
    scenes.registerScene(kHomeName, buildHome);
    scenes.registerScene("Tutorial", buildTutorial);
    scenes.registerScene(kInGameName, buildInGame);
}

}  // namespace GameScenes
