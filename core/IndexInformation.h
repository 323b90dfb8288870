#pragma once
// A hero record: one row of the hero table and one entry of the roster. Stats and unlock
// progress are tamper-resistant; unlockType becomes None when the form is unlocked.
#include <string>
#include <vector>

#include "core/CharacterState.h"
#include "core/TranformState.h"
#include "core/UnlockType.h"
#include "platform/store/Obscured.h"

struct IndexInformation {
    CharacterState id = CharacterState::None;
    std::string name;  // display name
    plat::Obscured<float> maxHp;
    plat::Obscured<float> maxMp;
    plat::Obscured<float> criticalPercent;
    plat::Obscured<float> atk;
    std::vector<std::string> spAvatar;  // sprite ids; the first is the avatar everywhere
    TranformState tranformState = TranformState::CanNotTranform;
    plat::Obscured<bool> isTrialAds;
    UnlockType unlockType = UnlockType::None;
    plat::Obscured<float> valueUnlock;       // price, or number of ads or spins
    plat::Obscured<float> numberWatchedAds;  // filled from storage at each roster build
    plat::Obscured<float> numberUsedSpin;    // filled from storage at each roster build
    plat::Obscured<bool> isUsedTrial;
    plat::Obscured<bool> isShowHeros{false};
    std::string assetReferenceUI;  // address of the idle animation of UI figures
};
