#pragma once
// Chance in percent that a hit taken primes one quick attack decision.
struct CounterAttack {
    float percent = 0;
};
