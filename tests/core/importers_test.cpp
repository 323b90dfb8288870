/*
 * Runs the table importers on small files written under the test's folder and checks the records
 * they produce, then exports real tables and loads them again. The importers work on tables the
 * test owns and hands over by pointer, return false on bad input and put the reason in a string.
 * The failure tests also check that a refused file leaves nothing half imported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/CSVReader.h"
#include "core/Charactor.h"
#include "core/ConvertJsonToTables.h"
#include "core/DataStory.h"
#include "core/GameTables.h"
#include "core/TableExport.h"
#include "platform/data/Json.h"
#include "support/GameFixture.h"

namespace {

class Importers : public gametest::GameFixture {
protected:
    // The path is joined without a separator, so it must begin with a slash. Binary mode keeps the
    // "\r\n" in the CSV text as written, and the temporary stream closes at the end of its
    // statement, before an importer opens the file.
    void write(const std::string& relative, const std::string& text) {
        const std::string path = folder + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Names the record after its id, so a test can tell whether an import replaced the name or
    // left it alone.
    static IndexInformation record(CharacterState id, UnlockType type) {
        IndexInformation r;
        r.id = id;
        r.unlockType = type;
        r.name = characterStateName(id);
        r.spAvatar = {"avatar"};
        return r;
    }
};

TEST_F(Importers, TheStoryCsvGivesOneLevelPerRow) {
    // The rows cover what the reader accepts: spaces around numbers, a Windows line end, a blank
    // line, an empty or filled tenth field that is ignored, and a thirteenth field too many.
    write("/StreamingAssets/DataStoryNew.csv",
          "1,Grunt,100,800,50,5,hard,200,10,x,100,5\n"
          "2,Old Guard , 7 ,8,9,10,NORMAL,11,12,,13,14\r\n"
          "\n"
          "3,Drifter,1,2,3,4,legendary,5,6,7,8,9,extra\n");
    CSVReader reader;
    std::string why;
    ASSERT_TRUE(reader.readData(folder, &why)) << why;
    ASSERT_EQ(reader.storyEmpties.size(), 3u);
    const StoryEmpty& grunt = reader.storyEmpties[0];
    EXPECT_EQ(grunt.strName, "Grunt");
    EXPECT_FLOAT_EQ(grunt.atk, 100);
    EXPECT_FLOAT_EQ(grunt.maxHp, 800);
    EXPECT_FLOAT_EQ(grunt.maxMP, 50);
    EXPECT_FLOAT_EQ(grunt.crit, 5);
    EXPECT_EQ(grunt.modeNPC, DataUtils::ModeNpc::Hard);
    EXPECT_EQ(grunt.rewardGoldStory, 200);
    EXPECT_EQ(grunt.rewardGemsStory, 10);
    EXPECT_EQ(grunt.rewardGoldStorySecond, 100);
    EXPECT_EQ(grunt.rewardGemsStorySecond, 5);
    // The CSV has no column for the opponent, so it keeps its default.
    EXPECT_EQ(grunt.nameCharacter, CharacterState::None);
    EXPECT_EQ(reader.storyEmpties[1].strName, "Old Guard ") << "the name is taken as it stands";
    EXPECT_FLOAT_EQ(reader.storyEmpties[1].atk, 7);
    EXPECT_EQ(reader.storyEmpties[1].modeNPC, DataUtils::ModeNpc::Medium);
    // An unknown word falls back to Easy; known words match in either case, and NORMAL means
    // Medium.
    EXPECT_EQ(reader.storyEmpties[2].modeNPC, DataUtils::ModeNpc::Easy);

    DataStory story;
    story.storyEmpties.resize(144);
    reader.dataStory = &story;
    // The argument is the index of the first row to append: skipping row 0 adds two rows, 144 + 2
    // = 146.
    reader.AddToStory(1);
    ASSERT_EQ(story.storyEmpties.size(), 146u);
    EXPECT_EQ(story.storyEmpties[145].strName, "Drifter");
    ASSERT_TRUE(reader.ConvertDataStotyToJson(folder));
    plat::ordered_json dump = plat::Json::readFile(folder + "/StreamingAssets/jsondata.txt");
    ASSERT_EQ(dump.size(), 146u);
    EXPECT_EQ(dump[144]["strName"], "Old Guard ");
    // The dump writes enums as numbers, with Medium as 1.
    EXPECT_EQ(dump[144]["modeNPC"], 1);
}

TEST_F(Importers, ACsvRowThatCannotBeImportedStopsTheWholeImport) {
    // In turn: eleven fields instead of twelve, a fraction where a whole number is needed, and an
    // empty number.
    const std::string bad[] = {"1,Grunt,100,800,50,5,hard,200,10,x,100\n",
                               "1,Grunt,100,800,50.5,5,hard,200,10,x,100,5\n",
                               "1,Grunt,100,,50,5,hard,200,10,x,100,5\n"};
    for (const std::string& text : bad) {
        write("/StreamingAssets/DataStoryNew.csv", "1,Fine,1,2,3,4,easy,5,6,7,8,9\n" + text);
        CSVReader reader;
        std::string why;
        EXPECT_FALSE(reader.readData(folder, &why)) << text;
        EXPECT_NE(why.find("line 2"), std::string::npos) << why;
        EXPECT_TRUE(reader.storyEmpties.empty());
    }
    CSVReader missing;
    missing.jsonFilePathSotry = "/StreamingAssets/none.csv";
    // Unlike a bad row, an absent file is no error; it simply gives no rows.
    EXPECT_TRUE(missing.readData(folder));
    EXPECT_TRUE(missing.storyEmpties.empty());
}

TEST_F(Importers, TheHeroFileRefreshesUnlockTypesAndLeavesHeroesItLacks) {
    // Ids and unlock types are enum numbers here: 13 is IronManForm1 and 16 HulkForm1, while 1
    // means UnlockCoin and 4 UnlockIap. ThorForm1 is left out to show that it keeps its type.
    write("/StreamingAssets/NewCharacter.json",
          R"([{"nameCharacter": 13, "strName": "Steelman", "unlockType": 1, "atk": 62, "maxPower": 460,
                "valueUnlock": 1000000},
              {"nameCharacter": 16, "unlockType": 4}])");
    Charactor table;
    table.indexInformation = {record(CharacterState::IronManForm1, UnlockType::None),
                              record(CharacterState::HulkForm1, UnlockType::UnlockAds),
                              record(CharacterState::ThorForm1, UnlockType::UnlockCoin)};
    ConvertJsonToTables convert;
    convert.charactor = &table;
    std::string why;
    ASSERT_TRUE(convert.UpdateUnlockTypeCharacter(folder, &why)) << why;
    EXPECT_EQ(table.indexInformation[0].unlockType, UnlockType::UnlockCoin);
    EXPECT_EQ(table.indexInformation[1].unlockType, UnlockType::UnlockIap);
    EXPECT_EQ(table.indexInformation[2].unlockType, UnlockType::UnlockCoin);
    EXPECT_EQ(table.indexInformation[0].name, "IronManForm1") << "only the unlock type changes";
    ASSERT_TRUE(convert.UpdateUnlockTypeCharacter(folder, &why));
    // Two, not four: the records of the first run are cleared before the file is read again.
    EXPECT_EQ(convert.newDatas.size(), 2u) << "a second run reads afresh";

    ASSERT_TRUE(convert.InitCharacter(folder, &why));
    // InitCharacter replaces the whole table, so ThorForm1, absent from the file, is gone.
    ASSERT_EQ(table.indexInformation.size(), 2u);
    EXPECT_EQ(table.indexInformation[0].name, "Steelman");
    EXPECT_FLOAT_EQ(table.indexInformation[0].maxMp, 460);
    EXPECT_FLOAT_EQ(table.indexInformation[0].valueUnlock, 1000000);
    EXPECT_EQ(table.indexInformation[1].name, "") << "absent members read as empty";
}

TEST_F(Importers, ABrokenJsonFileChangesNoTable) {
    Charactor table;
    table.indexInformation = {record(CharacterState::IronManForm1, UnlockType::None)};
    ConvertJsonToTables convert;
    convert.charactor = &table;
    // The first five are an object where a list is expected, an unknown unlock type, an unknown
    // hero, text for a number, and a list cut short.
    const std::string bad[] = {R"({"nameCharacter": 13})", R"([{"nameCharacter": 13, "unlockType": 12}])",
                               R"([{"nameCharacter": 99}])", R"([{"nameCharacter": 13, "atk": "many"}])", "[1,",
                               // The price follows the hero table's rule: a whole number of 0..1000000.
                               R"([{"nameCharacter": 13, "valueUnlock": 2499.5}])",
                               R"([{"nameCharacter": 13, "valueUnlock": -5}])",
                               R"([{"nameCharacter": 13, "valueUnlock": 1000001}])"};
    for (const std::string& text : bad) {
        write("/StreamingAssets/NewCharacter.json", text);
        std::string why;
        EXPECT_FALSE(convert.InitCharacter(folder, &why)) << text;
        EXPECT_NE(why.find("NewCharacter.json"), std::string::npos) << why;
        // The same table serves all the cases, so a change made by any of them would show here.
        ASSERT_EQ(table.indexInformation.size(), 1u);
        EXPECT_EQ(table.indexInformation[0].unlockType, UnlockType::None);
    }
}

TEST_F(Importers, TheStoryFileReplacesTheStoryTable) {
    write("/StreamingAssets/DataStory.json",
          R"([{"nameCharacter": 200, "strName": "Scout", "maxPower": 330, "modeNPC": 2, "rewardGoldStory": 100},
              {"nameCharacter": 201, "strName": "Grunt", "crit": 3.5}])");
    DataStory story;
    // Five blank rows to start with, so a count of two proves that the old rows are replaced and
    // not added to.
    story.storyEmpties.resize(5);
    ConvertJsonToTables convert;
    convert.dataStory = &story;
    std::string why;
    ASSERT_TRUE(convert.InitDataStory(folder, &why)) << why;
    ASSERT_EQ(story.storyEmpties.size(), 2u);
    EXPECT_EQ(story.storyEmpties[0].nameCharacter, CharacterState::DeadpoolCreep1);
    // The file's maxPower fills maxMP.
    EXPECT_FLOAT_EQ(story.storyEmpties[0].maxMP, 330);
    EXPECT_EQ(story.storyEmpties[0].modeNPC, DataUtils::ModeNpc::Hard);
    EXPECT_EQ(story.storyEmpties[0].rewardGoldStory, 100);
    EXPECT_FLOAT_EQ(story.storyEmpties[1].crit, 3.5f);
}

TEST_F(Importers, ExportedTablesReadBackAsTheGameReadsThem) {
    const std::string content = folder + "/content";
    // Works on a copy, because two of the tables are overwritten below.
    std::filesystem::copy(HEROFIGHT_DEFAULT_DATA, content, std::filesystem::copy_options::recursive);
    // Loaded before the export, so the original values stay in memory for comparison once the
    // files have changed.
    GameTables original = GameTables::load(content);
    ASSERT_TRUE(plat::Json::writeFile(content + "/heroes.json", TableExport::heroes(*original.charactor)));
    ASSERT_TRUE(plat::Json::writeFile(content + "/story.json", TableExport::story(*original.storyData)));
    // The exported files must pass the same checks as the authored ones, since the full loader
    // reads them along with the untouched tables.
    GameTables again = GameTables::load(content);
    ASSERT_EQ(again.charactor->indexInformation.size(), original.charactor->indexInformation.size());
    for (size_t i = 0; i < again.charactor->indexInformation.size(); ++i) {
        const IndexInformation& a = again.charactor->indexInformation[i];
        const IndexInformation& b = original.charactor->indexInformation[i];
        EXPECT_EQ(a.id, b.id);
        EXPECT_EQ(a.unlockType, b.unlockType);
        EXPECT_FLOAT_EQ(a.maxHp, b.maxHp);
        EXPECT_EQ(a.spAvatar, b.spAvatar);
        EXPECT_EQ(static_cast<bool>(a.isTrialAds), static_cast<bool>(b.isTrialAds));
    }
    ASSERT_EQ(again.storyData->storyEmpties.size(), original.storyData->storyEmpties.size());
    const StoryEmpty& a = again.storyData->storyEmpties[0];
    const StoryEmpty& b = original.storyData->storyEmpties[0];
    EXPECT_EQ(a.strName, b.strName);
    EXPECT_EQ(a.introContents.size(), b.introContents.size());
    EXPECT_EQ(a.rewardGoldStorySecond, b.rewardGoldStorySecond);
}

}  // namespace
