// The pack table of data/packs.json: the authored records, and a broken table refused at
// start-up with the file, the entry and the member named.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/DataUtils.h"
#include "rewards/ShopDatabase.h"
#include "support/GameFixture.h"

namespace {
using Pack = LocalPriceInapp::KEY_INAPP;

// The table is tested without booting home; the fixture also supplies the folder in which the
// broken files are written.
class PackTable : public gametest::GameFixture {};

TEST_F(PackTable, TheAuthoredTableHoldsEveryPackInOfferOrder) {
    const ShopDatabase& db = ShopDatabase::current();
    struct Row {
        Pack pack;
        const char* name;
        int sale;
    };
    // The order is part of the check, as row i is compared with entry i of the table.
    const Row rows[] = {
        {Pack::removeads, "No ads", -1},          {Pack::convenit_pack, "Bundle", 50},
        {Pack::Megaheros_pack, "All heroes", 70}, {Pack::Daeful_pack, "Daeful", 30},
        {Pack::Spooder_pack, "Spooder", 30},      {Pack::Chieftain_pack, "Chieftain", 30},
        {Pack::Thumder_pack, "Thumder", 30},      {Pack::Steelman_pack, "Steelman", 30},
        {Pack::Gigas_pack, "Gigas", 30},          {Pack::Lori_pack, "Lori", 30},
        {Pack::Warwolf_pack, "Warwolf", 30},      {Pack::Natos_pack, "Natos", 30},
        {Pack::Stran_pack, "Stran", 30},          {Pack::Pardus_pack, "Pardus", 30},
        {Pack::Eagle_pack, "Eagle", 30},          {Pack::Karol_pack, "Karol", 30},
        {Pack::Natashie_pack, "Natashie", 30},
    };
    // Has to stop the test on a mismatch, because the loop below indexes the table by row number.
    ASSERT_EQ(db.shopEmpties.size(), std::size(rows));
    // GetNamePack picks the name by this language setting, so it is fixed before names are
    // compared and switched at the end for the Vietnamese one.
    DataUtils::typeLaguage = DataUtils::LAGUAGE::ENG;
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(LocalPriceInapp::name(rows[i].pack));
        EXPECT_EQ(db.shopEmpties[i].type_inap, rows[i].pack);
        EXPECT_EQ(db.GetNamePack(rows[i].pack), rows[i].name);
        EXPECT_EQ(db.GetScalePack(rows[i].pack), rows[i].sale);
        // The avatar name follows from the pack's child name: removeads gives pack_removeads.
        EXPECT_EQ(db.shopEmpties[i].avatar, "pack_" + LocalPriceInapp::child(rows[i].pack));
    }
    // A pack outside the table gives null, an empty name and a sale of 0, which differs from the
    // -1 stored for removeads.
    EXPECT_EQ(db.Find(Pack::crate_of_gem), nullptr);
    EXPECT_EQ(db.GetNamePack(Pack::crate_of_gem), "");
    EXPECT_EQ(db.GetScalePack(Pack::crate_of_gem), 0);
    DataUtils::typeLaguage = DataUtils::LAGUAGE::VI;
    EXPECT_EQ(db.GetNamePack(Pack::Megaheros_pack), "Tất cả");
}

TEST_F(PackTable, ABrokenTableNamesTheFileTheEntryAndTheMember) {
    const std::string good = R"({"type_inap": "removeads", "namePack": "a", "nameViPack": "b", "desPack": "c",
                               "desViPack": "d", "avatar": "pack_removeads", "valueSale": -1})";
    // The extra text goes in just before the closing brace, so it has to start with its own comma.
    auto rec = [](const std::string& pack, const std::string& extra = {}) {
        return R"({"type_inap": ")" + pack +
               R"(", "namePack": "a", "nameViPack": "b", "desPack": "c", "desViPack": "d", "avatar": "x")" + extra +
               "}";
    };
    const std::string mega = rec("Megaheros_pack");
    struct Case {
        const char* what;
        std::string packs;  // the list's entries
        std::string expected;
    };
    // Entries are counted from zero, so the second record is entry 1. Cases with a bad second
    // record keep good entries around it, leaving one cause for the refusal. In the swapped case
    // the error names entry 2, the place where the all-heroes pack belongs.
    const Case cases[] = {
        {"a sale that is not a number", good + "," + rec("convenit_pack", R"(, "valueSale": "half")") + "," + mega,
         R"(entry 1 (convenit_pack): member "valueSale")"},
        {"an unknown pack", good + "," + rec("convenit_pak") + "," + mega,
         R"(entry 1 (convenit_pak): member "type_inap")"},
        {"a misspelt member", good + "," + rec("convenit_pack", R"(, "valuSale": 5)") + "," + mega, "valuSale"},
        {"a missing name", good + "," + R"({"type_inap": "convenit_pack"})" + "," + mega,
         R"(entry 1 (convenit_pack): member "namePack")"},
        {"the all-heroes pack not third", good + "," + mega + "," + rec("convenit_pack"),
         R"(entry 2 (convenit_pack): member "type_inap")"},
        {"too few records", good, "at least three records"},
    };
    const std::string path = folder + "/packs_bad.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same file.
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs((R"({"packs": [)" + c.packs + "]}").c_str(), f);
        // Closed before loading, so the buffered text has reached the file.
        std::fclose(f);
        try {
            ShopDatabase::load(path);
            // Reached only if load did not throw; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "a broken table was read";
        } catch (const std::exception& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("packs_bad.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.expected), std::string::npos) << what;
        }
    }
}

}  // namespace
