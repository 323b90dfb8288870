#pragma once
// Chains of quick attack decisions: the chance that a decision starts one, and its length
// range (both ends included).
struct Combo {
    int percentCombo = 0;
    int minCombo = 0;
    int maxCombo = 0;
};
