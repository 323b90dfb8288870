#pragma once
// The game's authored tables, read from the JSON files of the content folder (data/) and
// checked once at start-up. A broken table throws plat::DataError whose text names the
// file, the entry and the member at fault, e.g.
//     .../data/heroes.json: entry 7 (CapAmericaForm1): member "spAvatar": at least one avatar sprite is required
// The tables are shared: the hero lookup and the roster hold the same records.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/AvatarCreeps.h"
#include "core/CharacterPrefabInGame.h"
#include "core/CharacterRatio.h"
#include "core/Charactor.h"
#include "core/DataStory.h"
#include "core/LazyTable.h"
#include "core/ListAiInformation.h"
#include "core/ModeData.h"

class GameTables {
public:
    static constexpr int kStoryLevels = 234;
    static constexpr int kChapterLevels = 18;
    static constexpr int kChapters = kStoryLevels / kChapterLevels;
    static constexpr int kModes = 4;
    // The largest reward or price a table may hold (coins, gems, an unlock's value).
    static constexpr int kMaxReward = 1'000'000;

    // File names inside the content folder.
    static constexpr std::string_view kHeroFile = "heroes.json";
    static constexpr std::string_view kRatioFile = "ratios.json";
    static constexpr std::string_view kAiFile = "ai.json";
    static constexpr std::string_view kStoryFile = "story.json";
    static constexpr std::string_view kModeFile = "modes.json";
    static constexpr std::string_view kChapterFile = "chapters.json";
    static constexpr std::string_view kCreepAvatarFile = "creep_avatars.json";
    static constexpr std::string_view kCombatantFile = "combatants.json";

    std::shared_ptr<Charactor> charactor;
    std::shared_ptr<CharacterRatio> characterRatio;
    std::shared_ptr<ListAiInformation> aiInformations;
    LazyTable<CharacterPrefabInGame> characterPrefabInGame;  // read at its first use in current()
    std::shared_ptr<AvatarCreeps> avatarCreeps;
    LazyTable<DataStory> storyData;  // read at its first use in current()
    std::shared_ptr<ModeData> modeData;
    std::vector<std::string> nameStory;  // chapter names, one per 18 levels: storage-key children

    // Reads and checks every table of the folder; throws plat::DataError at the first fault.
    static GameTables load(const std::string& folder);

    // The tables of this process, read from plat::Application::contentPath() on first use;
    // throws like load. The story table is read only when something first uses it (a start to
    // the home screen or a versus fight never does), and so is the combatant table (the first
    // combatant looked up); the start-up content check reads every table, so a broken one stops
    // the program there. A process restart drops them, so unlock
    // state written into the records goes too.
    static GameTables& current();
};
