/*
 * Groups seven tuning records held by value, so copying an AI copies the whole profile and no
 * record is shared between difficulties.
 */
#pragma once
// The enemy AI's tuning for one difficulty.
#include "core/ActionBuffOnTarget.h"
#include "core/ActionFar.h"
#include "core/ActionFullMP.h"
#include "core/Breaking.h"
#include "core/Combo.h"
#include "core/CounterAttack.h"
#include "core/Defend.h"

struct AI {
    ActionFar actionFar;
    ActionFullMP actionFullMP;
    Combo combo;
    CounterAttack counterAttack;
    ActionBuffOnTarget actionBuffOnTarget;
    Defend defend;
    Breaking breaking;
};
