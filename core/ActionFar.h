#pragma once
// Attack decisions of the enemy AI below full mana: a base delay, then weights per mana band
// (band 0 below the skill-1 cost up to band 4 below the maximum).
struct ActionFar {
    float timeDelay = 0;
    int percentUpgradePower_0 = 0;
    int percentMoveToAttack_0 = 0;
    int percentUpgradePower_1 = 0;
    int percentMoveToAttack_1 = 0;
    int percentSkill1_1 = 0;
    int percentUpgradePower_2 = 0;
    int percentMoveToAttack_2 = 0;
    int percentSkill1_2 = 0;
    int percentSurfToAttack_2 = 0;
    int percentUpgradePower_3 = 0;
    int percentMoveToAttack_3 = 0;
    int percentSkill1_3 = 0;
    int percentSurfToAttack_3 = 0;
    int percentSkill2_3 = 0;
    int percentUpgradePower_4 = 0;
    int percentMoveToAttack_4 = 0;
    int percentSkill1_4 = 0;
    int percentSurfToAttack_4 = 0;
    int percentSkill2_4 = 0;
    int percentSkill3_4 = 0;
};
