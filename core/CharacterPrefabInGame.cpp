/*
 * Turns each side's path list into a template list of the same length, so an index means the same
 * slot in both.
 */
#include "core/CharacterPrefabInGame.h"

#include "platform/core/Resources.h"

namespace {
void resolve(const std::vector<std::string>& paths, std::vector<const plat::Template*>& slots) {
    // Clears pointers from an earlier run, so unresolved slots end up null.
    slots.assign(paths.size(), nullptr);
    for (size_t i = 0; i < paths.size(); ++i)
        if (!paths[i].empty() && plat::Resources::has(paths[i])) slots[i] = plat::Resources::load(paths[i]);
}
}  // namespace

void CharacterPrefabInGame::resolveTemplates() {
    resolve(playerPaths, player);
    resolve(enemyPaths, enemy);
}
