#pragma once
// Defence reactions to a player attack: the longest delay, the chance to react, and the
// weights of jumping, guarding and skill 1.
struct Defend {
    float timeDelay = 0;
    float percentAction = 0;
    int percentJump = 0;
    int percentDefend = 0;
    int percentSkill1 = 0;
};
