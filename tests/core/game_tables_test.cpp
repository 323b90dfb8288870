/*
 * Writes a small set of JSON tables into a temporary folder, loads it with GameTables::load, and
 * checks either the values read or the text of the error thrown. The fixture keeps the tables in
 * memory as JSON; a test edits them there, and the fixture's load() writes them all out before
 * reading the folder back. Raw text can stand in for a table where the fault cannot be expressed
 * as a JSON value. Because the edits stay in memory, reset() has to run between cases that share
 * one fixture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "core/GameTables.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A small, complete set of tables; each case breaks one thing and names what the error says.
class GameTablesLoad : public ::testing::Test {
protected:
    // The process id keeps test programs running at the same time apart, and the counter keeps the
    // tests within one process apart, so no two of them write into the same folder.
    void SetUp() override {
        static int counter = 0;
        folder = fs::temp_directory_path() /
                 ("herofight-tables-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(folder);
        reset();
    }
    void TearDown() override { fs::remove_all(folder); }

    // Every table whole again.
    void reset() {
        // A raw text left over from an earlier case would hide the table of the same name, so
        // these go first. The tables need no clearing, since each one is assigned anew below.
        rawTexts.clear();
        // IronManForm1 has to be present, as the loader refuses a hero table without it. Tests
        // address these records by position: 0 is None, 1 IronManForm1, 2 HulkForm1.
        tables["heroes.json"] = {{"indexInformation", {hero("None"), hero("IronManForm1"), hero("HulkForm1")}}};
        // The loader looks for particular ratio records: taking out CreepWithSkill2 is an error,
        // and so is using one id twice.
        tables["ratios.json"] = {
            {"ratioInformation",
             {ratio("CharacterNormal"), ratio("CreepWithSkill1"), ratio("CreepWithSkill2"), ratio("CreepWithSkill3")}}};
        json ais = json::array();
        // One record is needed for each AI level, spelt exactly as the loader knows it. The order
        // matters to the tests too: TUTORIAL is read back at index 4, and erase(2) takes out HARD.
        for (const char* level : {"EASY", "NORMAL", "HARD", "EXTTREME", "TUTORIAL"})
            ais.push_back({{"difficultLevel", level}, {"aI", ai()}});
        tables["ai.json"] = {{"aiInformations", ais}};
        json rows = json::array();
        // Levels must run from 1 without a gap, each in the row one below its number, so level 5
        // sits at index 4.
        for (int level = 1; level <= GameTables::kStoryLevels; ++level) rows.push_back(storyRow(level));
        tables["story.json"] = {{"storyEmpties", rows}};
        json modes = json::array();
        // A mode's id must equal its position in the list; swapping the last two is one of the
        // broken cases.
        for (int id = 0; id < 4; ++id) {
            json rewards = json::array();
            // Only modes 1 and 2 carry rewards here. Each list holds one amount per AI level, in
            // the order of the enum, so HARD in mode 1 reads the third coin amount, 30.
            if (id == 1 || id == 2)
                rewards = {{{"typeReward", "COIN"}, {"detalReward", {10, 20, 30, 40, 5}}},
                           {{"typeReward", "GEM"}, {"detalReward", {0, 1, 2, 3, 0}}}};
            modes.push_back({{"idMode", id}, {"dataReward", rewards}});
        }
        tables["modes.json"] = {{"modeEmpties", modes}};
        json chapters = json::array();
        // The number in each name keeps the chapters distinct, because a repeated name is refused.
        for (int c = 0; c < GameTables::kChapters; ++c) chapters.push_back("Chapter" + std::to_string(c));
        tables["chapters.json"] = {{"nameStory", chapters}};
        json avatars = json::array();
        // One sprite per story level; a list of 233 is an error.
        for (int i = 0; i < GameTables::kStoryLevels; ++i) avatars.push_back("creep" + std::to_string(i));
        tables["creep_avatars.json"] = {{"avatarCreeps", avatars}};
        // The None rows fill slot 0 as the fallback, without which the load fails. The second row
        // on each side has a higher id, which leaves unfilled slots in between for the tests to
        // look at.
        tables["combatants.json"] = {
            {"player", {{{"id", "None"}, {"template", "P/Fallback"}}, {{"id", "HulkForm1"}, {"template", "P/Hulk"}}}},
            {"enemy",
             {{{"id", "None"}, {"template", "E/Fallback"}}, {{"id", "DeadpoolCreep3"}, {"template", "E/Creep"}}}}};
    }

    // Holds the required members only. The price and the trial flag are left out on purpose, so a
    // record that does not set them shows their defaults. Being static, it can also be called from
    // the captureless lambdas of the broken cases.
    static json hero(const std::string& id) {
        return {{"id", id},
                {"name", id + " name"},
                {"maxHp", 400},
                {"maxMp", 450},
                {"criticalPercent", 10},
                {"atk", 60},
                {"spAvatar", {"avatar_" + id}},
                {"tranformState", "TranformAwaken"},
                {"unlockType", "UnlockCoin"}};
    }
    // The members are listed by name because each table is checked for missing ones; the value 1
    // is just a plain number that passes.
    static json ratio(const std::string& id) {
        json r = {{"id", id}};
        for (const char* m :
             {"normalAttack1", "normalAttack2", "normalAttack3", "normalAttack4", "normalAttackPush", "skill1Damage",
              "skill2Damage", "skill3Damage", "skill1Mp", "teleportMp", "skill2Mp", "skill3Mp"})
            r[m] = 1;
        return r;
    }
    static json ai() {
        // Takes the base object by value and adds a weight of 10 under every name, so members with
        // other values, such as timeDelay, are passed in ready made.
        auto weights = [](std::initializer_list<const char*> names, json base) {
            for (const char* n : names) base[n] = 10;
            return base;
        };
        // A full record, down to the innermost member. A gap is reported with its dotted path:
        // leaving out percentJump names aI.defend.percentJump.
        return {
            {"actionFar",
             weights(
                 {"percentUpgradePower_0", "percentMoveToAttack_0", "percentUpgradePower_1", "percentMoveToAttack_1",
                  "percentSkill1_1",       "percentUpgradePower_2", "percentMoveToAttack_2", "percentSkill1_2",
                  "percentSurfToAttack_2", "percentUpgradePower_3", "percentMoveToAttack_3", "percentSkill1_3",
                  "percentSurfToAttack_3", "percentSkill2_3",       "percentUpgradePower_4", "percentMoveToAttack_4",
                  "percentSkill1_4",       "percentSurfToAttack_4", "percentSkill2_4",       "percentSkill3_4"},
                 {{"timeDelay", 2}})},
            {"actionFullMP", weights({"percentMoveToAttack_0", "percentSkill1_0", "percentSurfToAttack_0",
                                      "percentSkill2_0", "percentSkill3_0", "percentMoveToAttack_1", "percentSkill1_1",
                                      "percentSurfToAttack_1", "percentSkill2_1", "percentSkill3_1", "percentAwaken_1"},
                                     {{"timeDelay", 1.5}})},
            {"combo", {{"percentCombo", 20}, {"minCombo", 1}, {"maxCombo", 3}}},
            {"counterAttack", {{"percent", 10}}},
            {"actionBuffOnTarget", {{"percentBuff", 30}, {"percenAttack", 70}}},
            {"defend",
             {{"timeDelay", 1},
              {"percentAction", 30},
              {"percentJump", 40},
              {"percentDefend", 50},
              {"percentSkill1", 10}}},
            {"breaking", weights({"percentNone_0", "percentMoveToAttack_0", "percentNone_1", "percentMoveToAttack_1",
                                  "percentSkill1_1", "percentNone_2", "percentMoveToAttack_2", "percentSkill1_2",
                                  "percentSurfToAttack_2"},
                                 {{"timeDelay", 2}, {"percentAction", 20}})},
        };
    }
    static json storyRow(int level) {
        return {{"level", level},
                {"nameCharacter", characterStateName(static_cast<CharacterState>(199 + level))},
                {"strName", "Level " + std::to_string(level)},
                {"atk", 30},
                {"maxHp", 200},
                {"maxMP", 300},
                {"crit", 3},
                {"modeNPC", "Easy"},
                {"rewardGoldStory", 100},
                {"rewardGemsStory", 1},
                {"rewardGoldStorySecond", 30},
                {"rewardGemsStorySecond", 0}};
    }

    // Writes every table (a raw text wins over its JSON) and loads the folder.
    GameTables load() {
        // Every file is rewritten on each call, so nothing a previous case wrote can leak into
        // this one. Only names present in tables are visited; a raw text under any other name
        // would not reach the folder.
        for (const auto& [file, table] : tables) {
            // The stream is closed at the end of each pass, so all the text is on disk before the
            // load below starts.
            std::ofstream out(folder / file);
            auto raw = rawTexts.find(file);
            out << (raw != rawTexts.end() ? raw->second : table.dump(1));
        }
        return GameTables::load(folder.string());
    }

    // The load fails, and its message holds every fragment.
    void expectFailure(const std::vector<std::string>& fragments) {
        // Only std::runtime_error counts as the expected refusal. An exception of another type
        // leaves this function and fails the test.
        try {
            load();
            // Reached only if the load went through. It quotes the first fragment, so the list
            // must not be empty.
            ADD_FAILURE() << "the tables loaded; expected: " << fragments.front();
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // Each fragment is searched for separately, so their order and the text between them
            // are free to change.
            for (const std::string& f : fragments) EXPECT_NE(message.find(f), std::string::npos) << message;
        }
    }

    fs::path folder;
    // Keyed by file name, which is also the name the error messages are expected to begin with.
    std::map<std::string, json> tables;
    // For text that a json value cannot hold: broken syntax, a member given twice, or a number too
    // large for a double.
    std::map<std::string, std::string> rawTexts;
};

TEST_F(GameTablesLoad, ReadsEveryTable) {
    tables["heroes.json"]["indexInformation"][1]["isTrialAds"] = true;
    tables["heroes.json"]["indexInformation"][1]["valueUnlock"] = 2500;
    // Null is treated like a member left out, so the flag below reads as false rather than failing
    // as a wrong type.
    tables["heroes.json"]["indexInformation"][2]["isTrialAds"] = nullptr;  // an optional member left null
    // Only the intro gets a line; the outro stays absent and must come back as an empty list.
    tables["story.json"]["storyEmpties"][0]["introContents"] = {
        {{"teller", "Enemy"}, {"content", "Hello"}, {"contentVietnamese", "Xin chào"}}};
    GameTables t = load();

    ASSERT_EQ(t.charactor->indexInformation.size(), 3u);
    const IndexInformation& iron = t.charactor->indexInformation[1];
    EXPECT_EQ(iron.id, CharacterState::IronManForm1);
    EXPECT_EQ(iron.name, "IronManForm1 name");
    EXPECT_FLOAT_EQ(iron.maxHp, 400.f);
    EXPECT_FLOAT_EQ(iron.valueUnlock, 2500.f);
    EXPECT_TRUE(iron.isTrialAds);
    EXPECT_FALSE(t.charactor->indexInformation[2].isTrialAds);  // optional members take defaults
    // No price was written for HulkForm1, so it reads as 0, while IronManForm1 above keeps its
    // 2500.
    EXPECT_FLOAT_EQ(t.charactor->indexInformation[2].valueUnlock, 0.f);
    EXPECT_EQ(iron.unlockType, UnlockType::UnlockCoin);
    EXPECT_EQ(iron.spAvatar, std::vector<std::string>{"avatar_IronManForm1"});

    EXPECT_EQ(t.characterRatio->ratioInformation.size(), 4u);
    ASSERT_EQ(t.aiInformations->aiInformations.size(), 5u);
    EXPECT_EQ(t.aiInformations->aiInformations[4].difficultLevel, DataUtils::TYPE_AI::TUTORIAL);
    EXPECT_FLOAT_EQ(t.aiInformations->aiInformations[0].aI.actionFullMP.timeDelay, 1.5f);
    EXPECT_EQ(t.aiInformations->aiInformations[0].aI.combo.maxCombo, 3);

    ASSERT_EQ(t.storyData->storyEmpties.size(), 234u);
    const StoryEmpty& first = t.storyData->storyEmpties[0];
    EXPECT_EQ(first.nameCharacter, CharacterState::DeadpoolCreep1);
    ASSERT_EQ(first.introContents.size(), 1u);
    EXPECT_EQ(first.introContents[0].teller, StoryTelling::Teller::Enemy);
    EXPECT_EQ(first.introContents[0].contentVietnamese, "Xin chào");
    EXPECT_TRUE(first.outroContents.empty());
    // The last row confirms that the 199 + level rule holds to the end: 199 + 234 = 433.
    EXPECT_EQ(t.storyData->storyEmpties[233].nameCharacter, CharacterState::CamBoss13_Boss2);

    EXPECT_EQ(t.modeData->GetValue(1, RewardEmpty::TypeReward::COIN, DataUtils::TYPE_AI::HARD), 30);
    EXPECT_EQ(t.nameStory.size(), 13u);
    EXPECT_EQ(t.avatarCreeps->avatarCreeps.size(), 234u);

    const auto& slots = *t.characterPrefabInGame;
    // The paths are indexed by the hero's enum value, so the list must reach the highest id used,
    // plus one. The player and enemy lists are sized separately, each by its own rows.
    ASSERT_EQ(slots.playerPaths.size(), static_cast<size_t>(CharacterState::HulkForm1) + 1);
    EXPECT_EQ(slots.playerPaths[0], "P/Fallback");
    EXPECT_EQ(slots.playerPaths[static_cast<size_t>(CharacterState::HulkForm1)], "P/Hulk");
    // A slot between the filled ones holds an empty path; the loader does not copy the fallback
    // into it.
    EXPECT_EQ(slots.playerPaths[1], "");
    EXPECT_EQ(slots.enemyPaths.size(), static_cast<size_t>(CharacterState::DeadpoolCreep3) + 1);
}

// One way to spoil the tables: a label for the test output, the edit itself, and the pieces of
// text the error must contain.
struct Breakage {
    const char* what;
    // Receives both of the fixture's maps by reference, so an edit acts directly on what the next
    // load() writes.
    std::function<void(std::map<std::string, json>&, std::map<std::string, std::string>&)> apply;
    std::vector<std::string> message;
};

TEST_F(GameTablesLoad, BrokenTablesFailNamingFileEntryAndMember) {
    using Tables = std::map<std::string, json>;
    using Raw = std::map<std::string, std::string>;
    // Entries in the messages count from 0 while levels count from 1, so entry 4 is level 5. The
    // bracketed label comes from the record's own id or level, and is absent when the id itself
    // cannot be read, as with HulkForm4. Erasing story row 4 moves level 6 into its place, hence
    // "expected 5"; erasing row 233 leaves no gap and is caught by the count instead. The reward
    // 2147483647 still fits an int, so it is the bound of 1000000 that refuses it.
    const Breakage cases[] = {
        {"bad JSON",
         [](Tables&, Raw& raw) { raw["heroes.json"] = "{\"indexInformation\": [ {\"id\": }"; },
         {"heroes.json: malformed JSON", "line 1"}},
        {"a member twice",
         [](Tables&, Raw& raw) { raw["ratios.json"] = R"({"ratioInformation": [], "ratioInformation": []})"; },
         {"ratios.json: malformed JSON: member \"ratioInformation\" appears twice"}},
        {"a number out of range",
         [](Tables&, Raw& raw) { raw["heroes.json"] = R"({"indexInformation": [{"maxHp": 1e400}]})"; },
         {"heroes.json: malformed JSON", "1e400"}},
        {"nesting too deep",
         [](Tables&, Raw& raw) { raw["ai.json"] = std::string(100000, '[') + std::string(100000, ']'); },
         {"ai.json: malformed JSON: nested deeper than"}},
        {"no hit points",
         [](Tables& t, Raw&) { t["heroes.json"]["indexInformation"][1]["maxHp"] = 0; },
         {"entry 1 (IronManForm1): member \"maxHp\": must be above 0"}},
        {"negative attack",
         [](Tables& t, Raw&) { t["story.json"]["storyEmpties"][4]["atk"] = -3; },
         {"story.json: entry 4 (level 5): member \"atk\": must be above 0"}},
        {"a percentage above 100",
         [](Tables& t, Raw&) { t["heroes.json"]["indexInformation"][1]["criticalPercent"] = 101; },
         {"member \"criticalPercent\": is a percentage and must be within 0..100"}},
        {"a reward past the bound",
         [](Tables& t, Raw&) { t["story.json"]["storyEmpties"][0]["rewardGoldStory"] = 2147483647; },
         {"story.json: entry 0 (level 1): member \"rewardGoldStory\": the amount 2147483647 is outside 0..1000000"}},
        {"duplicate hero id",
         [](Tables& t, Raw&) { t["heroes.json"]["indexInformation"].push_back(hero("HulkForm1")); },
         {"heroes.json: entry 3 (HulkForm1): member \"id\": duplicate id HulkForm1 (first in entry 2"}},
        {"no IronManForm1",
         [](Tables& t, Raw&) { t["heroes.json"]["indexInformation"].erase(1); },
         {"heroes.json: no record for IronManForm1"}},
        {"hero without avatar",
         [](Tables& t, Raw&) { t["heroes.json"]["indexInformation"][2]["spAvatar"] = json::array(); },
         {"heroes.json: entry 2 (HulkForm1): member \"spAvatar\": at least one avatar sprite is required"}},
        {"hero avatar member missing",
         [](Tables& t, Raw&) { t["heroes.json"]["indexInformation"][0].erase("spAvatar"); },
         {"entry 0 (None): member \"spAvatar\": is missing"}},
        {"unknown CharacterState",
         [](Tables& t, Raw&) { t["heroes.json"]["indexInformation"][2]["id"] = "HulkForm4"; },
         {"heroes.json: entry 2: member \"id\": unknown CharacterState \"HulkForm4\""}},
        {"misspelt member",
         [](Tables& t, Raw&) { t["heroes.json"]["indexInformation"][1]["maxHP"] = 1; },
         {"entry 1 (IronManForm1): member \"maxHP\": is not a member of this table"}},
        {"wrong type",
         [](Tables& t, Raw&) { t["heroes.json"]["indexInformation"][1]["atk"] = "sixty"; },
         {"member \"atk\": expected a number, found text \"sixty\""}},
        {"price with a fraction",
         [](Tables& t, Raw&) { t["heroes.json"]["indexInformation"][1]["valueUnlock"] = 2499.5; },
         {"entry 1 (IronManForm1): member \"valueUnlock\": expected a whole number"}},
        {"negative price",
         [](Tables& t, Raw&) { t["heroes.json"]["indexInformation"][1]["valueUnlock"] = -5; },
         {"entry 1 (IronManForm1): member \"valueUnlock\": the price -5 is outside 0..1000000"}},
        {"unknown unlock type",
         [](Tables& t, Raw&) { t["heroes.json"]["indexInformation"][1]["unlockType"] = "UnlockIAP"; },
         {"member \"unlockType\": unknown UnlockType \"UnlockIAP\""}},
        {"missing ratio record",
         [](Tables& t, Raw&) { t["ratios.json"]["ratioInformation"].erase(2); },
         {"ratios.json: no record for CreepWithSkill2"}},
        {"duplicate ratio record",
         [](Tables& t, Raw&) { t["ratios.json"]["ratioInformation"][3]["id"] = "CreepWithSkill1"; },
         {"ratios.json: entry 3 (CreepWithSkill1): member \"id\": duplicate id"}},
        {"missing AI level",
         [](Tables& t, Raw&) { t["ai.json"]["aiInformations"].erase(2); },
         {"ai.json: no record for the AI level HARD"}},
        {"incomplete AI record",
         [](Tables& t, Raw&) { t["ai.json"]["aiInformations"][1]["aI"]["defend"].erase("percentJump"); },
         {"ai.json: entry 1 (NORMAL): member \"aI.defend.percentJump\": is missing"}},
        {"story one level short",
         [](Tables& t, Raw&) { t["story.json"]["storyEmpties"].erase(233); },
         {"story.json: the rows cover levels 1 to 233; they must cover levels 1 to 234"}},
        {"story level skipped",
         [](Tables& t, Raw&) { t["story.json"]["storyEmpties"].erase(4); },
         {"story.json: entry 4 (level 6): member \"level\": expected 5"}},
        {"story opponent misspelt",
         [](Tables& t, Raw&) { t["story.json"]["storyEmpties"][0]["nameCharacter"] = "DeadPoolCreep1"; },
         {"story.json: entry 0 (level 1): member \"nameCharacter\": unknown CharacterState \"DeadPoolCreep1\""}},
        {"story line without a teller",
         [](Tables& t, Raw&) {
             // The first line has a valid teller and the second does not, so the message must
             // point at index 1, which shows that the index is really counted.
             t["story.json"]["storyEmpties"][9]["outroContents"] = {
                 {{"teller", "Npc"}, {"content", "a"}, {"contentVietnamese", "b"}},
                 {{"teller", "Boss"}, {"content", "a"}, {"contentVietnamese", "b"}}};
         },
         {"entry 9 (level 10): member \"outroContents[1].teller\": unknown teller \"Boss\""}},
        {"versus without an amount per level",
         [](Tables& t, Raw&) {
             // Shortens the gem reward, the second in the list, to two amounts; there are five AI
             // levels to cover.
             t["modes.json"]["modeEmpties"][1]["dataReward"][1]["detalReward"] = {0, 1};
         },
         {"modes.json: entry 1 (mode 1): member \"dataReward[1].detalReward\": needs an amount for each AI level"}},
        {"modes out of order",
         [](Tables& t, Raw&) { std::swap(t["modes.json"]["modeEmpties"][2], t["modes.json"]["modeEmpties"][3]); },
         {"modes.json: entry 2 (mode 3): member \"idMode\": expected 2"}},
        {"duplicate chapter",
         [](Tables& t, Raw&) { t["chapters.json"]["nameStory"][5] = "Chapter2"; },
         {"chapters.json: member \"nameStory\": element 5: duplicate id Chapter2"}},
        {"chapter missing",
         [](Tables& t, Raw&) { t["chapters.json"]["nameStory"].erase(12); },
         {"chapters.json: member \"nameStory\": holds 12 chapter names; expected 13"}},
        {"creep avatar missing",
         [](Tables& t, Raw&) { t["creep_avatars.json"]["avatarCreeps"].erase(0); },
         {"creep_avatars.json: member \"avatarCreeps\": holds 233 sprites"}},
        {"no fallback template",
         [](Tables& t, Raw&) { t["combatants.json"]["enemy"].erase(0); },
         {"combatants.json: enemy: no template for slot 0 (None)"}},
        {"duplicate template slot",
         [](Tables& t, Raw&) { t["combatants.json"]["player"][1]["id"] = "None"; },
         {"combatants.json: player entry 1 (None): member \"id\": duplicate id None"}},
    };
    for (const Breakage& c : cases) {
        // Adds the case's label to any failure inside the loop, as all cases share the same
        // checking code.
        SCOPED_TRACE(c.what);
        // Must come before the edit: otherwise the faults would pile up, and an earlier one could
        // be reported in place of the one under test.
        reset();
        c.apply(tables, rawTexts);
        expectFailure(c.message);
    }
}

TEST_F(GameTablesLoad, AMissingFileIsNamed) {
    // Run for its side effect of writing a complete folder, from which one file is then taken
    // away.
    load();
    fs::remove(folder / "combatants.json");
    try {
        // Calls the loader directly, because the fixture's load() would write the missing file
        // again.
        GameTables::load(folder.string());
        ADD_FAILURE() << "loaded without combatants.json";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("combatants.json: cannot be read"), std::string::npos) << e.what();
    }
}

}  // namespace
