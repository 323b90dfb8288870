#include "menus/StoryManager.h"

#include "core/DialogLayout.h"
#include "platform/core/GameObject.h"

void StoryManager::Show() { gameObject().setActive(true); }

StoryManager& StoryManager::Build(plat::GameObject& parent) {
    plat::GameObject* panel = DialogLayout::panel(&parent, "StoryManager", "panel_story_map");
    panel->setActive(false);
    return panel->addComponent<StoryManager>();
}
