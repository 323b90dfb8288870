#pragma once
// Attack decisions of the enemy AI at full mana: set 0 when no transformation is available,
// set 1 (with the transform weight) when it is.
struct ActionFullMP {
    float timeDelay = 0;
    int percentMoveToAttack_0 = 0;
    int percentSkill1_0 = 0;
    int percentSurfToAttack_0 = 0;
    int percentSkill2_0 = 0;
    int percentSkill3_0 = 0;
    int percentMoveToAttack_1 = 0;
    int percentSkill1_1 = 0;
    int percentSurfToAttack_1 = 0;
    int percentSkill2_1 = 0;
    int percentSkill3_1 = 0;
    int percentAwaken_1 = 0;
};
