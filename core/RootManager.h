#pragma once
// The persistent game root: developer switches, the game's tables, the hero roster with its
// unlocks and pack grants, fight results and reward payments, the saved tournament, the quest
// counters and home red dots, the scene switches behind the loading overlay, and loading a
// hero's idle figure into a menu.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/CharacterState.h"
#include "core/IndexInformation.h"
#include "core/LazyTable.h"
#include "core/QuestEmpty.h"
#include "core/Singleton.h"
#include "core/TournameDatabase.h"
#include "platform/assets/AssetRef.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

class Charactor;
class DataStory;
class ModeData;
class HomeMenu;
class QuestData;
class RoyalCollectingController;
struct StoryEmpty;

namespace plat {
class AsyncOperation;
class SkeletonData;
class SkeletonGraphic;
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace plat

class RootManager : public Singleton<RootManager> {
public:
    // Storage keys of the story progress and the saved tournament.
    static constexpr const char* kLevelUnlockedKey = "KEY_GRAVENDOR_LEVEL_UNLOCKED_MAP_INDEX";
    static constexpr const char* kLevelStarKey = "KEY_GRAVENDOR_LEVEL_STAR_MAP";
    static constexpr const char* kChapterOpenKey = "KEY_GRAVENDOR_NAME_MAP_ID";
    static constexpr const char* kTournamentKey = "KEY_GRAVENDOR_TOURNAMENT_PUSH_1VS1";
    // Saved brackets the game refused to read, one child per refusal ("0", "1", ...).
    static constexpr const char* kTournamentBackupKey = "KEY_GRAVENDOR_TOURNAMENT_REFUSED";
    // Roster keys.
    static constexpr const char* kUnlockedKey = "KEY_GRAVENDOR_UNLOCKED_CHARACTER";
    static constexpr const char* kUnlockCountKey = "KEY_GRAVENDOR_UNLOCKED_CHARACTER_COUNT";
    static constexpr const char* kPackTakenKey = "KEY_PACKED_BUY";
    static constexpr const char* kPackHiddenKey = "KEY_PACKED_BUY_HIDE";
    // Quest keys.
    static constexpr const char* kQuestCounterKey = "KEY_GRAVENDOR_QUEST_DATA_";
    static constexpr const char* kQuestTierKey = "KEY_GRAVENDOR_QUEST_DATA_INDEX_";
    static constexpr const char* kQuestDateKey = "KEY_GRAVENDOR_DATE_QUEST_RESET";
    static constexpr const char* kClaimedChild = "BOOL";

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

    // The tables (set up by the app from data/). The roster keeps the hero table's own records.
    Charactor* charactor = nullptr;
    LazyTable<const DataStory> storyData;  // read when a story screen or fight first needs it
    const ModeData* modeData = nullptr;
    QuestData* questData = nullptr;
    TournameDatabase tournameDatabase;
    std::vector<std::string> nameStory;
    std::vector<std::string> sprButton;  // button looks of SelectedButton / UnSelectedButon
    std::string material = "grey";       // the shared grey look of what is not chosen
    plat::Ref<RoyalCollectingController> royalCollectingCoin;
    plat::Ref<RoyalCollectingController> royalCollectingGems;

    // The hero roster: the hero table's records, in table order, the None record included.
    std::vector<IndexInformation*> _listCharacter;
    plat::Ref<HomeMenu> mHomeMenu;

    // --- Scene switches behind the registered loading overlay.
    void LoadScene(const std::string& nameScene);
    void LoadScene(int sceneID);
    plat::Routine LoadWithLoading(std::string sceneName);
    plat::Routine LoadWithLoading(int sceneIndex);
    // Whether a scene switch is under way (a second request is ignored meanwhile).
    bool isSwitchingScene() const { return switching_; }

    HomeMenu* GetHomeMenu() const;

    // --- Menu services.
    // Fills a menu figure with a hero's idle animation data, loaded by address; loadSuccess
    // runs once when it is shown. Nothing without a figure or an address.
    void LoadSkeletonIdle(plat::SkeletonGraphic* skeleton, const std::string& assetReference,
                          std::function<void()> loadSuccess = {});
    // Where the coin (isCoin) or gem icons fly to and start from.
    void SetTagertRoyal(bool isCoin, plat::Transform* itemDisplayer, plat::Transform* posPosition);
    // A button's look: sprite indexSpr of sprButton (the first past the end), and, on its
    // first child's text, txt when given and the html colour. A negative index, or no looks at
    // all, changes nothing.
    void SelectedButton(int indexSpr, plat::ui::Button* btn, const std::string& color, const std::string* txt);
    void UnSelectedButon(int indexSpr, plat::ui::Button* btn, const std::string& color, const std::string* txt);

    // --- Roster, unlocks and packs.
    void InitDataCharacter();
    IndexInformation* GetIndexInformation(CharacterState id) const;
    void UnlockedCharacter(CharacterState state);
    void UnlockedALL();
    void CheckedPackBuyRestore();
    void CheckedBuyCharactertoUnlockPack(CharacterState state);
    bool isCheckUnlockedAdd() const;
    bool CheckedBuyAllPack() const;
    std::vector<IndexInformation*> GetListHeroInformation() const;
    std::vector<IndexInformation*> GetListToHeros() const;
    std::vector<IndexInformation*> GetListHeroVersusInformation() const;
    std::vector<IndexInformation*> GetIndexUnlocked() const;
    // A random unlocked hero form not in characters; a repeat when every unlocked form is in
    // it; DeadpoolForm1 when none is unlocked.
    CharacterState GetRandomCharacter(const std::vector<CharacterState>& characters) const;
    // The player's hero of a team list: its first entry, or, for an empty list or one that
    // starts with None, a random unlocked hero that becomes the list's only entry.
    CharacterState TakePlayerHero(std::vector<CharacterState>& team) const;

    // --- Fight set-up, results and rewards.
    void initRewardCoin(int coinUn, int coinBonus, int gemsUn, int bonusGems);
    void Effect_Coin(int newValue);
    void Effect_Gem(int value);
    void SetWinGame(bool isWin, int star, bool x2Reward, int timeResult);
    void SetWinTutorial(bool isWin);
    void TranformPopupBack(int PopUp);
    void RandomPlayerLevel();
    // Moves to the next story level and sets its fight up; false, changing nothing, at the last.
    bool NextLevelStory();
    const StoryEmpty* GetStoryData(int indexLevel) const;

    // --- The saved tournament.
    void LoadTournament();
    void SaveTournamment(const std::string& SAVE);
    void DeleteTournament();

    // --- Quest counters and red dots.
    void setQuest(QuestEmpty::TYPE_QUEST typeQuest, int value);
    void setSpendAchievementCoin(int coinSpend);
    void setSpendQuestCoin(int coinSpend);
    void setSpendAchiementGems(int gemsSpend);
    void setSpendSpin(int count);
    void setTouramentOnce();
    bool CheckAniment() const;
    void ResetQuest();
    bool isCompleteQuest() const;
    bool isCheckedQuestComplete(QuestEmpty::TYPE_QUEST type_quest) const;
    void ClearQuestComplete();
    // An achievement's claim is open: its counter has reached the target of its stored tier t
    // (t x the row's step, t = 1 when none is stored); the login achievement stops after its
    // second tier. The red dots and the quest dialog share this rule.
    bool isAchievementClaimable(QuestEmpty::TYPE_QUEST kind) const;
    // The complete-all reward can be claimed: all eight daily quests claimed today, and the
    // complete-all row itself not yet.
    bool isCompleteAllClaimable() const;
    void NotificationChecked();

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    plat::Routine FillOverlayBar();
    plat::Routine IeLoadIdleAssetReference(plat::Ref<plat::SkeletonGraphic> skeleton,
                                           plat::AssetRef<plat::SkeletonData> assetReference,
                                           std::function<void()> loadSuccess);
    void payEffect(bool isCoin, int value);
    void payStory(int coins, int gems, bool x2Reward);
    int versusReward(int rewardKind) const;
    void applyButtonLook(int indexSpr, plat::ui::Button* btn, const std::string& color, const std::string* txt,
                         bool report);
    int addToCounter(QuestEmpty::TYPE_QUEST kind, int amount);

    bool switching_ = false;
    // One reference per address, so a figure asked for twice shares its load.
    std::map<std::string, plat::AssetRef<plat::SkeletonData>> idleReferences_;
};
