#pragma once
// The combatant templates of each side, at the list index equal to the CharacterState value.
// The table names a resource path per slot; resolveTemplates looks the paths up in the
// engine's resources. Empty slots are allowed; slot 0 holds the fallback template.
#include <string>
#include <vector>

#include "platform/core/Template.h"

class CharacterPrefabInGame {
public:
    std::vector<const plat::Template*> player;
    std::vector<const plat::Template*> enemy;

    // Resource path per slot; empty for an empty slot.
    std::vector<std::string> playerPaths;
    std::vector<std::string> enemyPaths;

    // Fills player and enemy from the paths; a path with nothing registered gives an empty slot.
    void resolveTemplates();
};
