#include "menus/ModeManagerUI.h"

#include "core/DataUtils.h"
#include "menus/HomeMenu.h"
#include "menus/HomeScene.h"
#include "menus/StoryManager.h"
#include "platform/core/GameObject.h"

void ModeManagerUI::showMode() {
    if (StoryManager* story = storyManager.get())
        story->gameObject().setActive(DataUtils::type_mode == DataUtils::TYPE_MODE::STORY);
}

void ModeManagerUI::ChangHeroStory(int /*inBack*/) {
    if (StoryManager* story = storyManager.get()) story->gameObject().setActive(false);
}

void ModeManagerUI::SetAbstractBehaviour(HomeMenu* /*homeMenu*/, ModeManagerUI* /*modeManager*/) {}

void ModeManagerUI::Build(HomeScene& scene) {
    auto& manager = scene.modeCanvas->addComponent<ModeManagerUI>();
    scene.home->modeManagerUI = &manager;
    manager.storyManager = &StoryManager::Build(*scene.modeCanvas);
}
