/*
 * Feeds small JSON and CSV texts to the data readers and checks the typed values they return, or
 * the file, entry and member that a thrown DataError carries. The reading tests share one heroes
 * text and parse it afresh, so no state passes between them. Failing inputs are listed in case
 * tables and run in a loop, where ADD_FAILURE is reached only if a read returned without throwing.
 * Files are written by the Json test alone, in a directory it makes and removes itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/data/Csv.h"
#include "platform/data/DataError.h"
#include "platform/data/Json.h"
#include "platform/data/TableFile.h"

namespace {

using plat::DataError;
using plat::TableFile;

// The tests depend on these exact values: maxHp is an int in one entry and 3.0 in the other, atk a
// fraction and then an int, and the second hero's lists are empty. The number 1200, the number
// 35.5 and the first name are also quoted in the error messages expected further down.
const char* kHeroes = R"({
  "heroes": [
    {"id": 1, "name": "DeadpoolForm1", "maxHp": 1200, "atk": 35.5, "isTrialAds": false,
     "skills": [{"name": "Slash", "mana": 20}, {"name": "Bomb", "mana": 40}], "tags": ["a", "b"]},
    {"id": 2, "name": "HulkForm1", "maxHp": 3.0, "atk": 40, "isTrialAds": true, "skills": [], "tags": []}
  ]
})";

TEST(TableFile, ReadsTypedMembersOfListedAndNestedEntries) {
    TableFile table = TableFile::parse("data/heroes.json", kHeroes);
    auto heroes = table.entries("heroes");
    // This has to stop the test when it fails, because the entries are indexed right after it.
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[0].get<int>("id"), 1);
    EXPECT_EQ(heroes[0].get<std::string>("name"), "DeadpoolForm1");
    EXPECT_FLOAT_EQ(heroes[0].get<float>("atk"), 35.5f);
    EXPECT_FALSE(heroes[0].get<bool>("isTrialAds"));
    EXPECT_EQ(heroes[1].get<int>("maxHp"), 3) << "a whole number written as 3.0 is an int";
    EXPECT_FLOAT_EQ(heroes[1].get<float>("atk"), 40.f) << "an int is a float too";
    EXPECT_EQ(heroes[0].get<std::vector<std::string>>("tags"), (std::vector<std::string>{"a", "b"}));
    auto skills = heroes[0].list("skills");
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[1].get<int>("mana"), 40);
    // The fallback stands in for an absent member only. A member that is there with the wrong type
    // still throws, which the "bad optional member" case below checks.
    EXPECT_EQ(heroes[0].get<int>("missing", 7), 7);
    EXPECT_FALSE(heroes[0].has("missing"));
}

TEST(TableFile, EveryErrorNamesTheFileTheEntryAndTheMember) {
    // An empty entry means the error belongs to the table itself and not to one of its entries.
    // The problem is a fragment looked for inside the message, not the whole message.
    struct Case {
        const char* what;
        std::function<void(const TableFile&)> read;
        const char* entry;
        const char* member;
        const char* problem;
    };
    // The entry stays the top-level one while the member grows into a path, with indexes from
    // zero: mana of the first hero's second skill is reported as entry heroes[0] and member
    // skills[1].mana.
    const Case cases[] = {
        {"text for an int", [](const TableFile& t) { t.entries("heroes")[0].get<std::string>("maxHp"); }, "heroes[0]",
         "maxHp", "expected text, found the number 1200"},
        {"missing member", [](const TableFile& t) { t.entries("heroes")[1].get<int>("mana"); }, "heroes[1]", "mana",
         "missing"},
        {"fraction for an int", [](const TableFile& t) { t.entries("heroes")[0].get<int>("atk"); }, "heroes[0]", "atk",
         "expected a whole number, found the number 35.5"},
        {"bad optional member", [](const TableFile& t) { t.entries("heroes")[0].get<bool>("name", false); },
         "heroes[0]", "name", "expected true or false, found text \"DeadpoolForm1\""},
        {"nested entry", [](const TableFile& t) { t.entries("heroes")[0].list("skills")[1].get<bool>("mana"); },
         "heroes[0]", "skills[1].mana", "expected true or false"},
        {"list element", [](const TableFile& t) { t.entries("heroes")[0].get<std::vector<int>>("tags"); }, "heroes[0]",
         "tags[0]", "expected a whole number, found text \"a\""},
        {"missing list", [](const TableFile& t) { t.entries("villains"); }, "", "villains", "missing"},
    };
    TableFile table = TableFile::parse("data/heroes.json", kHeroes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.read(table);
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "data/heroes.json");
            EXPECT_EQ(e.entry(), c.entry);
            EXPECT_EQ(e.member(), c.member);
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
            // Searching backwards from position 0 can match only at the start, so a result of 0
            // means the message begins with the file's name.
            EXPECT_EQ(std::string(e.what()).rfind("data/heroes.json", 0), 0u) << e.what();
        }
    }
}

TEST(TableFile, BrokenFilesAndEntriesThatAreNotObjects) {
    struct Case {
        const char* text;
        const char* entry;
        const char* problem;
    };
    // Entries are empty where the text fails as a whole, even if the cause lies inside one hero,
    // as with the repeated id. The number 1e400 is valid JSON grammar but beyond a double, whose
    // largest value is about 1.8e308.
    const Case cases[] = {
        {"{\"heroes\": [1, }", "", "malformed JSON"},
        {"{\"heroes\": [{\"id\": 1},\n 5]}", "heroes[1]", "expected an object, found the number 5"},
        {"{\"heroes\": \"none\"}", "", "expected a list or an object of entries, found text \"none\""},
        // Strict reading: the parser alone would keep the last of two members, turn 1e400
        // into an exception of another kind, and build 100,000 levels of nesting.
        {"{\"heroes\": [{\"id\": 1, \"hp\": 2, \"id\": 3}]}", "", "member \"id\" appears twice in one object"},
        {"{\"heroes\": [{\"hp\": 1e400}]}", "", "1e400"},
        {"{\"heroes\": [-1e400]}", "", "malformed JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // Parsing and listing both stand inside the try: a list given as text is well-formed
            // JSON, so a case may fail at either step.
            TableFile table = TableFile::parse("data/bad.json", c.text);
            table.entries("heroes");
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "data/bad.json");
            EXPECT_EQ(e.entry(), c.entry);
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
    // The brackets balance, so the text is well-formed and its depth is the only reason to refuse
    // it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The same depth is tried as a bare list and under a member. tryParse reports through its
    // result and the error text, so no try block is needed.
    for (const std::string& text : {deep, "{\"heroes\": " + deep + "}"}) {
        std::string error;
        EXPECT_FALSE(plat::Json::tryParse(text, &error));
        EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
    }
    // The limit is inclusive: 64 lists open at once still parse.
    EXPECT_TRUE(plat::Json::tryParse(std::string(64, '[') + std::string(64, ']'))) << "64 levels are fine";
    // The parser's position comes along for malformed text.
    try {
        TableFile::parse("data/bad.json", "{\n  \"a\": 1,\n  \"b\": tru\n}");
        ADD_FAILURE();
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("at line "), std::string::npos) << e.what();
    }
}

TEST(TableFile, AMissingFileIsNamed) {
    try {
        TableFile::load("/nonexistent/heroes.json");
        ADD_FAILURE();
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), "/nonexistent/heroes.json");
        // The words in brackets are the system's own text for a missing file, so this expectation
        // depends on the platform's wording.
        EXPECT_NE(std::string(e.what()).find("cannot be read (No such file or directory)"), std::string::npos)
            << e.what();
    }
}

TEST(Json, WritesFilesWholeAndKeepsMemberOrder) {
    // mkdtemp replaces the six X in place, so the string must be writable, and the file's path may
    // be built only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "herofight-json-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string file = pattern + "/tournament.json";
    // The keys are out of alphabetical order on purpose: an object sorted by key would come back
    // starting with alpha instead of zeta. The accented word takes text beyond ASCII through the
    // file.
    plat::ordered_json value = {{"zeta", 1}, {"alpha", {1, 2}}, {"mid", "Trận"}};
    ASSERT_TRUE(plat::Json::writeFile(file, value));
    plat::ordered_json back = plat::Json::readFile(file);
    EXPECT_EQ(back, value);
    EXPECT_EQ(back.begin().key(), "zeta");
    // Nothing may be left beside the finished file under its name with .tmp added.
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));

    std::string why;
    EXPECT_FALSE(plat::Json::tryParse("[1,", &why));
    EXPECT_FALSE(why.empty());
    std::filesystem::remove_all(pattern);
}

TEST(Csv, SplitsQuotedFieldsAndLines) {
    // One text holds both kinds of line end, a comma, doubled quotes and a line break inside
    // quotes, an empty line that gives no row, and a last line without a line end. Its final comma
    // still gives a third, empty field, so four rows come out.
    auto rows = plat::Csv::parse("id,name,text\r\n1,Hulk,\"smash, then \"\"smash\"\"\"\n\n2,,\"two\nlines\"\n3,last,");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (plat::Csv::Row{"id", "name", "text"}));
    EXPECT_EQ(rows[1], (plat::Csv::Row{"1", "Hulk", "smash, then \"smash\""}));
    EXPECT_EQ(rows[2], (plat::Csv::Row{"2", "", "two\nlines"}));
    EXPECT_EQ(rows[3], (plat::Csv::Row{"3", "last", ""}));
    EXPECT_EQ(plat::Csv::splitLine("a,\"\",c"), (plat::Csv::Row{"a", "", "c"}));

    const std::pair<const char*, const char*> bad[] = {{"a,b\n\"open,c\nd", "line 2"}, {"a,\"b\"x,c", "line 1"}};
    for (const auto& [text, line] : bad) {
        try {
            plat::Csv::parse(text, "import.csv");
            ADD_FAILURE() << text;
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "import.csv");
            EXPECT_EQ(e.entry(), line) << e.what();
        }
    }
}

}  // namespace
