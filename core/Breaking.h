#pragma once
// Reactions to the player starting to charge mana: the longest delay, the chance to react,
// and weights per mana band.
struct Breaking {
    float timeDelay = 0;
    float percentAction = 0;
    int percentNone_0 = 0;
    int percentMoveToAttack_0 = 0;
    int percentNone_1 = 0;
    int percentMoveToAttack_1 = 0;
    int percentSkill1_1 = 0;
    int percentNone_2 = 0;
    int percentMoveToAttack_2 = 0;
    int percentSkill1_2 = 0;
    int percentSurfToAttack_2 = 0;
};
