/*
 * Passes what a fight produces or asks for (results, quest progress, scene changes, analytics,
 * ads, settings) on to app-wide singletons. Each call looks its singleton up afresh and checks it
 * for null, so none of them has to exist. Without them a request is dropped, not queued, except a
 * scene change, which falls back to the scene manager.
 */
#include "fight/FightResults.h"

#include <string>

#include "core/RootManager.h"
#include "core/StoryEmpty.h"
#include "platform/app/Log.h"
#include "platform/core/SceneManager.h"
#include "services/AdsManager.h"
#include "services/HandleFireBase.h"
#include "services/SettingDialog.h"
// Tells a caller beforehand whether results will reach a root, since the setters below return
// nothing either way.
bool FightResults::HasRoot() { return RootManager::Instance() != nullptr; }

// Null without a root, so a caller must check the result.
const StoryEmpty* FightResults::GetStoryData(int indexLevel) {
    const RootManager* root = RootManager::Instance();
    return root ? root->GetStoryData(indexLevel) : nullptr;
}

void FightResults::SetWinGame(bool isWin, int star, bool x2Reward, int timeResult) {
    if (RootManager* root = RootManager::Instance()) root->SetWinGame(isWin, star, x2Reward, timeResult);
}

void FightResults::SetWinTutorial(bool isWin) {
    if (RootManager* root = RootManager::Instance()) root->SetWinTutorial(isWin);
}

void FightResults::setQuest(QuestEmpty::TYPE_QUEST type) {
    if (RootManager* root = RootManager::Instance()) root->setQuest(type, 1);
}

void FightResults::TranformPopupBack(int popUp) {
    if (RootManager* root = RootManager::Instance()) root->TranformPopupBack(popUp);
}

void FightResults::NextLevelStory() {
    if (RootManager* root = RootManager::Instance()) root->NextLevelStory();
}

void FightResults::LoadScene(std::string_view name) {
    if (RootManager* root = RootManager::Instance())
        root->LoadScene(std::string(name));
    else
        LoadSceneDirect(name);
}

// Goes past the root even when one exists, unlike LoadScene.
void FightResults::LoadSceneDirect(std::string_view name) { plat::SceneManager::current().load(name); }

void FightResults::LogEvent(std::string_view name) {
    if (HandleFireBase* analytics = HandleFireBase::Instance()) analytics->LogEventWithString(name);
}

void FightResults::ShowInterstitial() {
    if (AdsManager* ads = AdsManager::Instance()) ads->showIntertital();
}

void FightResults::OpenSettings() {
    if (SettingDialog* settings = SettingDialog::Instance()) settings->Show();
}
