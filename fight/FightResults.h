#pragma once
// The fight's road to the game root and the platform services: fight results, quest counters,
// the panel to reopen at home, the story table, scene switches, analytics events, interstitials
// and the settings dialog. Every call is guarded: a fight scene started on its own (no game
// root, no ads or analytics service) runs, and these calls do nothing or fall back to the
// engine.
#include <string_view>

#include "core/QuestEmpty.h"

struct StoryEmpty;

class FightResults {
public:
    static bool HasRoot();
    // The story row of a 1-based level; null without the root or for a level past the table.
    static const StoryEmpty* GetStoryData(int indexLevel);
    static void SetWinGame(bool isWin, int star, bool x2Reward, int timeResult);
    static void SetWinTutorial(bool isWin);
    static void setQuest(QuestEmpty::TYPE_QUEST type);
    static void TranformPopupBack(int popUp);
    static void NextLevelStory();
    // Behind the loading overlay of the root; a direct engine load without it.
    static void LoadScene(std::string_view name);
    static void LoadSceneDirect(std::string_view name);
    static void LogEvent(std::string_view name);
    static void ShowInterstitial();
    static void OpenSettings();
};
