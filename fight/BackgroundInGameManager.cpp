/*
 * Creates the manager on first access and switches arena backgrounds on and off by type.
 * ShowBackground remembers the type it showed, and HideBackground uses that to find the kept copy
 * to hide. Showing one arena does not hide another, so in pool mode a caller that changes arenas
 * hides the old one first.
 */
#include "fight/BackgroundInGameManager.h"

#include "platform/app/Log.h"
#include "platform/core/Resources.h"

namespace Base {

BackgroundInGameManager* BackgroundInGameManager::Instance() {
    // A manager already being destroyed counts as gone, so a new one is made in its place.
    if (auto* current = _instance.get().get(); current && !current->destroying()) return current;
    const plat::Template* tpl = plat::Resources::load(kResourcePath);
    if (!tpl) return nullptr;
    plat::GameObject* object = plat::instantiate(*tpl);
    if (!object) return nullptr;
    plat::dontDestroyOnLoad(object);
    auto* made = object->getComponent<BackgroundInGameManager>();
    if (!made) {
        plat::Log::error("resource '", kResourcePath, "' has no BackgroundInGameManager");
        plat::destroy(object);
        return nullptr;
    }
    _instance = made;
    return made;
}

void BackgroundInGameManager::ShowBackground(BackgroundType backgroundType) {
    const int index = static_cast<int>(backgroundType);
    const plat::Template* tpl =
        index >= 0 && index < static_cast<int>(backgrounds.size()) ? backgrounds[static_cast<size_t>(index)] : nullptr;
    if (!tpl) {
        plat::Log::warning("no background template for type ", index);
        return;
    }
    // Set only once a template is found: after a failed request, HideBackground still hides the
    // arena shown before.
    _currentBackground = backgroundType;
    if (!pool) {
        // Made in the current scene, and destroyed with it.
        if (plat::GameObject* copy = plat::instantiate(*tpl)) copy->setActive(true);
        return;
    }
    if (plat::GameObject* kept = pooledBackground(backgroundType)) {
        kept->setActive(true);
        return;
    }
    // Made as a child of the manager, which is kept across scene loads, so the copy outlives the
    // scene it was first shown in.
    plat::GameObject* copy = plat::instantiate(*tpl, &gameObject());
    if (!copy) return;
    copy->setActive(true);
    _dictionary[backgroundType] = copy;
}

void BackgroundInGameManager::HideBackground() {
    if (!pool) return;
    if (plat::GameObject* kept = pooledBackground(_currentBackground)) kept->setActive(false);
}

plat::GameObject* BackgroundInGameManager::pooledBackground(BackgroundType type) const {
    auto it = _dictionary.find(type);
    if (it == _dictionary.end()) return nullptr;
    plat::GameObject* g = it->second.get();
    return g && !g->destroying() ? g : nullptr;
}

}  // namespace Base
