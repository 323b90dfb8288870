#pragma once
// The persistent game root: developer switches, the game's tables, the hero roster, the
// scene switches behind the loading overlay, and (with the later game-state work) fight
// results, rewards and quest counters.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IndexInformation.h"
#include "core/Singleton.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

class Charactor;
class DataStory;
class ModeData;
class HomeMenu;
class TournameDatabase;

namespace plat {
class AsyncOperation;
}

class RootManager : public Singleton<RootManager> {
public:
    // Developer switches.
    bool isRewardItem = false;
    bool isConvertData = false;
    bool isUnlockLevel = false;
    bool isPushMoney = false;
    bool isTestAds = false;
    bool isTestNotifile = false;
    bool isTestSute = false;
    bool isTestGPlay = false;
    bool isTestSpin = false;
    bool enableLog = false;  // true turns the engine's log off for the whole process

    // The tables (set up by the app from data/).
    const Charactor* charactor = nullptr;
    const DataStory* storyData = nullptr;
    const ModeData* modeData = nullptr;
    std::vector<std::string> nameStory;

    // The hero roster, built at run time.
    std::vector<IndexInformation> _listCharacter;
    plat::Ref<HomeMenu> mHomeMenu;

    // Scene switches behind the registered loading overlay.
    void LoadScene(const std::string& nameScene);
    void LoadScene(int sceneID);
    plat::Routine LoadWithLoading(std::string sceneName);
    plat::Routine LoadWithLoading(int sceneIndex);
    // Whether a scene switch is under way (a second request is ignored meanwhile).
    bool isSwitchingScene() const { return switching_; }

    void setHomeMenu(HomeMenu* homeMenu);
    HomeMenu* GetHomeMenu() const;

    // Start-up steps that later game-state work fills in.
    void LoadTournament();
    void InitDataCharacter();

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    plat::Routine FillOverlayBar();
    bool switching_ = false;
};
