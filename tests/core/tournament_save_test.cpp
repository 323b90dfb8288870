/*
 * Saves a sixteen-team bracket as JSON text under one key, loads it back when the root starts, and
 * checks which texts are refused. Helpers build a varied valid bracket, or a saved text with one
 * team swapped for a faulty one. Most tests go through the root and the store, with a restart
 * where a fresh load is needed; the last one uses the JSON reader and writer directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataUtils.h"
#include "core/TournamentJson.h"
#include "core/Utils.h"
#include "game_state_fixture.h"
#include "platform/app/Log.h"

namespace {

class TournamentSave : public gametest::GameState {
protected:
    static std::vector<TournamentEmpty> bracket() {
        std::vector<TournamentEmpty> teams(16);
        for (int i = 0; i < 16; ++i) {
            teams[i].idTeam = i;
            // Gives ids from 1 to 42, different for all sixteen teams: team 1 gets 6 and team 9
            // gets 1 + 45 % 42 = 4. Zero is avoided because the reader refuses it.
            teams[i].idCharacter = static_cast<CharacterState>(1 + (i * 5) % 42);
            teams[i].isLeft = i < 8;
            teams[i].isPlayer = i == 0;
        }
        // The results cover the valid shapes: still winning, lost at once, lost after a win, and
        // four wins, the most a team can have with sixteen teams since 2 x 2 x 2 x 2 = 16. A loss
        // can only be the last entry.
        teams[0].matchResutls = {true, true};
        teams[1].matchResutls = {false};
        teams[2].matchResutls = {true, false};
        teams[4].matchResutls = {true, true, true, true};
        return teams;
    }
    static std::string stored() { return Utils::GetDataString(RootManager::kTournamentKey); }
    // A saved bracket text of n teams where team `row` is replaced by `team`.
    static std::string withTeam(int row, const std::string& team, int n = 16) {
        std::string text = "[";
        for (int i = 0; i < n; ++i) {
            if (i) text += ",";
            // A row of -1 matches no team, which leaves n ordinary teams and tests the count
            // alone.
            text += i == row ? team
                             : "{\"idTeam\":" + std::to_string(i) +
                                   ",\"idCharacter\":4,\"matchResutls\":[],"
                                   "\"isLeft\":false,\"isPlayer\":false}";
        }
        return text + "]";
    }
    static void expectSame(const std::vector<TournamentEmpty>& a, const std::vector<TournamentEmpty>& b) {
        // A failed ASSERT leaves only this helper, not the calling test, but it keeps the loop
        // from reading past the end of the shorter list.
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].idTeam, b[i].idTeam);
            EXPECT_EQ(a[i].idCharacter, b[i].idCharacter);
            EXPECT_EQ(a[i].matchResutls, b[i].matchResutls);
            EXPECT_EQ(a[i].isLeft, b[i].isLeft);
            EXPECT_EQ(a[i].isPlayer, b[i].isPlayer);
        }
    }
};

TEST_F(TournamentSave, TheBracketIsStoredAsCompactJsonInMemberOrderAndComesBackAfterARestart) {
    RootManager& r = startRoot();
    r.tournameDatabase.tournamentEmpties = bracket();
    r.SaveTournamment("after round 2");
    const std::string text = stored();
    // A match searched only at position 0 makes this a prefix check. It pins the member order and
    // the spelling of the keys, on which brackets already saved depend.
    EXPECT_EQ(text.rfind("[{\"idTeam\":0,\"idCharacter\":1,\"matchResutls\":[true,true],\"isLeft\":true,"
                         "\"isPlayer\":true},{\"idTeam\":1,\"idCharacter\":6,\"matchResutls\":[false],",
                         0),
              0u)
        << text;
    EXPECT_EQ(text.find(' '), std::string::npos);
    restartGame();
    RootManager& again = startRoot();
    expectSame(again.tournameDatabase.tournamentEmpties, bracket());
}

TEST_F(TournamentSave, AbsentMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // Team 3 has no results or flags and carries one unknown member, while the other fifteen teams
    // are complete.
    Utils::SetDataString(RootManager::kTournamentKey, withTeam(3, "{\"idTeam\":3,\"idCharacter\":22,\"extra\":[1]}"));
    RootManager& r = startRoot();
    ASSERT_EQ(r.tournameDatabase.tournamentEmpties.size(), 16u);
    const TournamentEmpty& t = r.tournameDatabase.tournamentEmpties[3];
    EXPECT_EQ(t.idCharacter, CharacterState::LokiForm1);
    EXPECT_TRUE(t.matchResutls.empty());
    EXPECT_FALSE(t.isLeft);
}

TEST_F(TournamentSave, ABracketTheGameCouldNotHaveSavedIsLoggedAndTreatedAsNone) {
    // The cases go from the whole text to single members: not JSON, not an array, a count of 0, 15
    // or 17, an id that does not match its position, a character that is absent, zero, out of
    // range or not a number, five results, a result after a loss, and values of the wrong type.
    const std::string cases[] = {
        "not json",
        "{\"idTeam\":0}",
        "[]",
        withTeam(-1, "", 15),
        withTeam(-1, "", 17),
        withTeam(15, "{\"idTeam\":14,\"idCharacter\":4}"),
        withTeam(2, "{\"idTeam\":2}"),
        withTeam(2, "{\"idTeam\":2,\"idCharacter\":0}"),
        withTeam(2, "{\"idTeam\":2,\"idCharacter\":200}"),
        withTeam(2, "{\"idTeam\":2,\"idCharacter\":\"HulkForm1\"}"),
        withTeam(2, "{\"idTeam\":2,\"idCharacter\":4,\"matchResutls\":[true,true,true,true,true]}"),
        withTeam(2, "{\"idTeam\":2,\"idCharacter\":4,\"matchResutls\":[false,true]}"),
        withTeam(2, "{\"idTeam\":2,\"idCharacter\":4,\"matchResutls\":[1]}"),
        withTeam(2, "{\"idTeam\":2,\"idCharacter\":4,\"isPlayer\":\"yes\"}"),
        withTeam(2, "[2,4]"),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 120));
        restartGame();
        Utils::SetDataString(RootManager::kTournamentKey, text);
        // The capture must exist before the root starts, because loading happens there and logs
        // the refusal.
        plat::Log::Capture log;
        RootManager& r = startRoot();
        EXPECT_TRUE(r.tournameDatabase.tournamentEmpties.empty());
        EXPECT_TRUE(log.contains("the saved tournament is unusable"));
        EXPECT_FALSE(Utils::isHashkeyData(RootManager::kTournamentKey)) << "every screen sees no tournament";
    }
}

TEST_F(TournamentSave, EveryTeamModeUsesTheOneStoredBracket) {
    RootManager& r = startRoot();
    DataUtils::type_character_mode = DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL;
    r.tournameDatabase.tournamentEmpties = bracket();
    r.SaveTournamment("");
    // Emptied in memory, so the sixteen teams can only come back from the store.
    r.tournameDatabase.tournamentEmpties.clear();
    r.LoadTournament();
    EXPECT_EQ(r.tournameDatabase.tournamentEmpties.size(), 16u);
    r.DeleteTournament();
    EXPECT_FALSE(Utils::isHashkeyData(RootManager::kTournamentKey));
    // With the key gone, loading must give an empty bracket rather than fail.
    r.LoadTournament();
    EXPECT_TRUE(r.tournameDatabase.tournamentEmpties.empty());
}

// Needs no fixture, since text conversion uses neither the store nor a running game.
TEST(TournamentJsonText, AWrittenBracketReadsBackTheSame) {
    std::vector<TournamentEmpty> teams(16);
    for (int i = 0; i < 16; ++i) {
        teams[i].idTeam = i;
        teams[i].idCharacter = CharacterState::BlackWidowForm3;
    }
    teams[7].matchResutls = {true, true, false};
    std::string why;
    auto back = TournamentJson::read(TournamentJson::write(teams), &why);
    // Stops the test when reading failed, since the result is dereferenced below, and prints the
    // reader's reason.
    ASSERT_TRUE(back) << why;
    EXPECT_EQ((*back)[7].matchResutls, (std::vector<bool>{true, true, false}));
    EXPECT_EQ((*back)[15].idCharacter, CharacterState::BlackWidowForm3);
}

}  // namespace
