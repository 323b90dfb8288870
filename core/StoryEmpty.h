#pragma once
// One story level: its opponent and the opponent's stats and AI level, the rewards of a
// first clear and of a replay, and the dialogue before and after the fight.
#include <string>
#include <vector>

#include "core/CharacterState.h"
#include "core/DataUtils.h"
#include "core/StoryTelling.h"

struct StoryEmpty {
    CharacterState nameCharacter = CharacterState::None;
    bool awaken = false;
    std::string strName;  // shown on the fight HUD; also names the level's intro-shown flag
    float atk = 0;
    float maxHp = 0;
    float maxMP = 0;
    float crit = 0;
    DataUtils::ModeNpc modeNPC = DataUtils::ModeNpc::Easy;
    int rewardGoldStory = 0;
    int rewardGemsStory = 0;
    int rewardGoldStorySecond = 0;
    int rewardGemsStorySecond = 0;
    std::vector<StoryTelling> introContents;
    std::vector<StoryTelling> outroContents;
    int sttStoryTelling = 0;  // storyteller figure of the dialogue overlay
};
