#pragma once
// What the enemy does when a charge reaches its target: weights of charging on toward a new
// target and of stopping.
struct ActionBuffOnTarget {
    int percentBuff = 0;
    int percenAttack = 0;
};
