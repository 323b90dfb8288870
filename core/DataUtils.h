/*
 * Keeps run-wide state in static fields that other code reads and writes directly, next to the few
 * operations that tie the wallet to storage. init fills Coin and Gem; the other fields start from
 * the defaults given here. The save functions write only those two amounts. Two helpers at the end
 * turn AI levels into text and back.
 */
#pragma once
// The state of the current run, shared by every screen: what the next fight is, which mode
// screen to reopen after it, the remote ad switches, the interface language, and the
// in-memory wallet. Lives for the whole process; no scene change resets it.
#include <vector>

#include "core/CharacterState.h"
#include "core/EnumNames.h"
#include "platform/app/Statics.h"

class DataUtils {
public:
    enum class TYPE_MODE { STORY = 0, VERSUS = 1, TOURMENT = 2, TRANINING = 3 };
    // A new level also needs a row in kTypeAiNames below and a larger count there, which is 5 now.
    enum class TYPE_AI { EASY = 0, NORMAL = 1, HARD = 2, EXTTREME = 3, TUTORIAL = 4 };
    enum class TYPE_CHARACTER_MODE { ONEVSONE = 0, MUTILVSMUTIL = 1 };
    enum class LAGUAGE { VI = 0, ENG = 1 };
    enum class TYPE_CLAIM { NODE = 0, CLAIM = 1, SELECT = 2 };
    enum class TYPE_REWARD { COIN = 0, GEM = 1, ITEM = 2 };
    enum class TypeBack { DIALOG = 0, SCENE = 1 };
    // Runs parallel to TYPE_AI in its numbers, 0 to 4, but is a separate type, so going from one
    // to the other takes a cast.
    enum class ModeNpc { Easy = 0, Medium = 1, Hard = 2, Extreme = 3, Training = 4 };

    static inline plat::ProcessStatic<bool> isWinMatchTournamment{false};
    static inline plat::ProcessStatic<bool> isRateGame{false};
    static inline plat::ProcessStatic<bool> isNextTrail{false};
    static inline plat::ProcessStatic<TYPE_MODE> type_mode{TYPE_MODE::STORY};
    static inline plat::ProcessStatic<TYPE_AI> type_AI{TYPE_AI::EASY};
    static inline plat::ProcessStatic<TYPE_CHARACTER_MODE> type_character_mode{TYPE_CHARACTER_MODE::ONEVSONE};
    // Assigning this changes memory only; the amount is stored when SaveCoin or SaveCoinAll runs.
    static inline plat::ProcessStatic<int> Coin{0};
    static inline plat::ProcessStatic<int> Gem{0};
    static inline plat::ProcessStatic<int> UNLOCKADS_STORY{3};
    static inline plat::ProcessStatic<bool> UNLOCKADS_WIN_STORY{false};
    static inline plat::ProcessStatic<bool> SHOW_ADS_QUENTAR{false};
    static inline plat::ProcessStatic<LAGUAGE> typeLaguage{LAGUAGE::ENG};
    static inline plat::ProcessStatic<std::vector<CharacterState>> characterStates{};
    static inline plat::ProcessStatic<std::vector<CharacterState>> enemyStates{};
    static inline plat::ProcessStatic<CharacterState> currentVersus{CharacterState::None};
    // Counted from 1. The starting 0 matches no row of the story table, so DataStory::GetCoin and
    // GetGems return -1 until a level is set.
    static inline plat::ProcessStatic<int> indexLevelStory{0};
    static inline plat::ProcessStatic<bool> isShowdaily{false};
    static inline plat::ProcessStatic<bool> IsFight30ATKStory{false};
    static inline plat::ProcessStatic<bool> IsFight30HPStory{false};
    static inline plat::ProcessStatic<bool> IsFightFullPowerStory{false};
    static inline plat::ProcessStatic<bool> IsFight30ATKVesus{false};
    static inline plat::ProcessStatic<bool> IsFight30HPVesus{false};
    static inline plat::ProcessStatic<bool> IsFightFullPowerVesus{false};
    static inline plat::ProcessStatic<int> CountVesusRate{0};
    static inline plat::ProcessStatic<int> CountTournamentRate{0};
    static inline plat::ProcessStatic<int> CountStoryRate{0};
    static inline plat::ProcessStatic<int> CountTraniningRate{0};
    static inline plat::ProcessStatic<int> keyPopup_Back{0};
    static inline plat::ProcessStatic<CharacterState> tempCharacterStory{CharacterState::None};
    static inline plat::ProcessStatic<CharacterState> tempCharacterTranining{CharacterState::None};
    static inline plat::ProcessStatic<std::vector<CharacterState>> tempCharacterVersus{};
    static inline plat::ProcessStatic<std::vector<CharacterState>> tempCharacterTournament1vs1{};
    static inline plat::ProcessStatic<TYPE_AI> typeAI_Tournament_1vs1{TYPE_AI::EASY};
    static inline plat::ProcessStatic<TYPE_AI> typeAI_Tournament_3vs3{TYPE_AI::EASY};
    static inline plat::ProcessStatic<TYPE_AI> typeAI_Versus_1vs1{TYPE_AI::EASY};
    static inline plat::ProcessStatic<TYPE_AI> typeAI_Versus_3vs3{TYPE_AI::EASY};

    // Wallet and run-state operations (DataUtils.cpp).
    static void init();
    // Adds va to the amount and stores the sum, so it takes a change and not a new total: 100
    // coins with va -30 leaves 70. The balance is not checked, so a caller that spends has to
    // compare the price first.
    static void SaveCoin(int va);
    static void SaveGem(int va);
    // Stores the amount as it stands, for code that assigned Coin directly.
    static void SaveCoinAll();
    static void SaveGemAll();
    // Asks the stored data on each call and keeps no copy in this class.
    static bool isRemoveAds();
    static bool IsFindPlayer(CharacterState state);
};

// The AI levels by their own names ("EXTTREME"), as the tables and the command line spell them.
inline constexpr EnumNames<DataUtils::TYPE_AI, 5> kTypeAiNames{{{
    {DataUtils::TYPE_AI::EASY, "EASY"},
    {DataUtils::TYPE_AI::NORMAL, "NORMAL"},
    {DataUtils::TYPE_AI::HARD, "HARD"},
    {DataUtils::TYPE_AI::EXTTREME, "EXTTREME"},
    {DataUtils::TYPE_AI::TUTORIAL, "TUTORIAL"},
}}};

inline constexpr std::string_view typeAiName(DataUtils::TYPE_AI level) { return kTypeAiNames.name(level); }
// Returns an optional, so the caller has to handle text that names no level.
inline constexpr std::optional<DataUtils::TYPE_AI> parseTypeAi(std::string_view name) {
    return kTypeAiNames.parse(name);
}
