#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/ContentCheck.h"
#include "fight/EffectEntry.h"
#include "fight/physics/EffectAttacher.h"
#include "platform/app/Application.h"
#include "platform/data/DataError.h"
#include "skills/CombatantClips.h"
#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;

class ContentCheckTest : public gametest::GameFixture {
protected:
    void TearDown() override {
        plat::Application::setContentPath("");
        GameFixture::TearDown();
    }
};

TEST_F(ContentCheckTest, TheAuthoredContentReadsWhole) {
    const auto broken = ContentCheck::run();
    EXPECT_FALSE(broken) << *broken;
}

// Every content file is read before the first scene: each one broken in turn (cut short, or
// with a repeated member) stops the check with a message naming it. Every file of the folder
// but the script clips, of which a few stand for all (they share one reader).
TEST_F(ContentCheckTest, EachContentFileBrokenInTurnIsNamed) {
    const fs::path authored = plat::Application::contentPath();
    const fs::path copy = fs::path(folder) / "content";
    fs::copy(authored, copy, fs::copy_options::recursive);
    plat::Application::setContentPath(copy.string());
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(copy)) {
        if (e.path().extension() != ".json") continue;
        const std::string name = e.path().filename().string();
        if (name == "desktop.json") continue;  // the window's art: read when a window opens, refused cleanly there
        if (e.path().parent_path().filename() == "clips" && name != "shared.json" && name != "combatants.json" &&
            name != "ThorForm1Event.json" && name != "CaptainAmericaForm3Event.json")
            continue;
        const std::string original = [&] {
            std::ifstream in(e.path(), std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        for (const std::string& damage : {original.substr(0, original.size() / 2), std::string("{\"a\":1,\"a\":2}")}) {
            SCOPED_TRACE(e.path().string());
            std::ofstream(e.path(), std::ios::binary | std::ios::trunc) << damage;
            restart();  // nothing read before is kept
            const auto broken = ContentCheck::run();
            ASSERT_TRUE(broken) << "a broken " << e.path().filename() << " went unnoticed";
            EXPECT_NE(broken->find(e.path().string()), std::string::npos) << *broken;
        }
        std::ofstream(e.path(), std::ios::binary | std::ios::trunc) << original;
        ++files;
    }
    EXPECT_GT(files, 0);
    restart();
    EXPECT_FALSE(ContentCheck::run());
}

// Each mutation breaks what a scene would read only when it is built (a typed member, an empty
// list, a pool or unit id that is not there): the check names the file, the entry and the
// member before the first scene.
TEST_F(ContentCheckTest, EachTypedReadTheScenesMakeIsCheckedBeforeTheFirstScene) {
    using nlohmann::ordered_json;
    struct Mutation {
        const char* file;
        std::function<void(ordered_json&)> apply;
        std::vector<std::string> named;  // fragments the message holds besides the file
    };
    const Mutation mutations[] = {
        {"audio.json", [](ordered_json& d) { d["clips"]["energyField"]["length"] = "7"; }, {"energyField", "length"}},
        {"audio.json", [](ordered_json& d) { d["voices"][0]["characterState"][1] = "Nobody"; }, {"characterState"}},
        {"audio.json", [](ordered_json& d) { d["audioBgGame"][0].erase("address"); }, {"address"}},
        {"ads.json", [](ordered_json& d) { d.erase("reward_Android"); }, {"reward_Android"}},
        {"ads.json", [](ordered_json& d) { d["instertitial_IOS"] = " "; }, {"instertitial_IOS"}},
        {"daily.json", [](ordered_json& d) { d["dailyObjects"] = ordered_json::array(); }, {"dailyObjects", "found 0"}},
        {"daily.json", [](ordered_json& d) { d["dailyObjects"].erase(13); }, {"dailyObjects", "found 13"}},
        {"skills.json",
         [](ordered_json& d) { d["scripts"]["ThorForm1Event"]["rows"][0]["pool"] = "noSuchPooler"; },
         {"ThorForm1Event", "rows[0].pool", "noSuchPooler"}},
        {"skills.json",
         [](ordered_json& d) { d["scripts"]["ThorForm1Event"]["rows"][1]["effect"] = "shared:noSuchPooler"; },
         {"ThorForm1Event", "rows[1].effect"}},
        {"skills.json",
         [](ordered_json& d) { d["scripts"]["ThorForm1Event"]["rows"][0].erase("pool"); },
         {"ThorForm1Event", "rows[0].pool"}},
        {"skills.json",
         [](ordered_json& d) { d["scripts"]["NoSuchFormEvent"] = d["scripts"]["ThorForm1Event"]; },
         {"NoSuchFormEvent"}},
        {"skills.json",
         [](ordered_json& d) { d["scripts"]["ThorForm1Event"]["base"] = "BaseCreepSkill"; },
         {"ThorForm1Event", "base"}},
        {"clips/combatants.json",
         [](ordered_json& d) { d["combatants"][0]["script"] = "NoSuchFormEvent"; },
         {"DeadpoolForm1", "NoSuchFormEvent"}},
        {"clips/ThorForm1Event.json",
         [](ordered_json& d) { d["clips"]["skill1"]["length"] = "x"; },
         {"skill1", "length"}},
        {"clips/LokiCreepEvent.json",
         [](ordered_json& d) { d["clips"]["skill2"]["events"][0].erase("time"); },
         {"skill2", "time"}},
        {"clips/shared.json", [](ordered_json& d) { d["clips"]["idle"]["loop"] = 1; }, {"idle", "loop"}},
    };
    const fs::path copy = fs::path(folder) / "content";
    fs::copy(plat::Application::contentPath(), copy, fs::copy_options::recursive);
    plat::Application::setContentPath(copy.string());
    for (const Mutation& m : mutations) {
        const fs::path file = copy / m.file;
        SCOPED_TRACE(file.string() + " " + m.named.front());
        const std::string original = [&] {
            std::ifstream in(file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        ordered_json doc = ordered_json::parse(original);
        m.apply(doc);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << doc.dump(1);
        restart();
        const auto broken = ContentCheck::run();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
        if (!broken) {
            ADD_FAILURE() << "went unnoticed";
            continue;
        }
        EXPECT_NE(broken->find(file.string()), std::string::npos) << *broken;
        for (const std::string& fragment : m.named) EXPECT_NE(broken->find(fragment), std::string::npos) << *broken;
    }
    restart();
    const auto whole = ContentCheck::run();
    EXPECT_FALSE(whole) << *whole;
}

// A pass is stamped in the data folder: a start on the same content and program skips the
// check, and any change to a content file checks it again.
TEST_F(ContentCheckTest, APassIsStampedAndAChangedFileIsCheckedAgain) {
    const fs::path copy = fs::path(folder) / "content";
    fs::copy(plat::Application::contentPath(), copy, fs::copy_options::recursive);
    plat::Application::setContentPath(copy.string());
    const fs::path stamp = fs::path(folder) / ContentCheck::kStampFile;
    const fs::path audio = copy / "audio.json";
    const auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string original = read(audio);

    EXPECT_FALSE(ContentCheck::runOnce());
    ASSERT_TRUE(fs::exists(stamp));
    EXPECT_EQ(read(stamp), ContentCheck::fingerprint());
    EXPECT_EQ(fs::status(stamp).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    std::string broken = original;
    broken.replace(broken.find("\"length\""), 8, "\"length\" : \"7\", \"x\"");
    std::ofstream(audio, std::ios::binary | std::ios::trunc) << broken;
    restart();
    const auto refused = ContentCheck::runOnce();
    ASSERT_TRUE(refused) << "a changed file is checked again";
    EXPECT_NE(refused->find(audio.string()), std::string::npos) << *refused;

    // The stamp is what is trusted: one that matches skips the check.
    std::ofstream(stamp, std::ios::binary | std::ios::trunc) << ContentCheck::fingerprint();
    restart();
    EXPECT_FALSE(ContentCheck::runOnce());

    std::ofstream(audio, std::ios::binary | std::ios::trunc) << original;
    restart();
    EXPECT_FALSE(ContentCheck::runOnce());
    EXPECT_EQ(read(stamp), ContentCheck::fingerprint());
}

// The fingerprint follows every byte of every file, in subfolders too, whatever the file's
// length (the hash reads blocks of 32 and 8 bytes and then single bytes), and files added,
// emptied or removed.
TEST_F(ContentCheckTest, TheFingerprintSeesEveryByteOfEveryFile) {
    const fs::path copy = fs::path(folder) / "content";
    fs::create_directories(copy / "clips" / "deep");
    plat::Application::setContentPath(copy.string());
    const fs::path file = copy / "clips" / "deep" / "table.json";
    const auto write = [](const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    };
    write(copy / "other.json", "{}");
    for (const std::size_t length : {1u, 7u, 8u, 9u, 31u, 32u, 33u, 64u, 71u, 200u}) {
        SCOPED_TRACE(length);
        std::string bytes(length, 'a');
        for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>('a' + i % 23);
        write(file, bytes);
        const std::string before = ContentCheck::fingerprint();
        EXPECT_EQ(ContentCheck::fingerprint(), before) << "the same bytes, the same fingerprint";
        for (std::size_t i = 0; i < length; ++i) {
            std::string changed = bytes;
            changed[i] ^= 0x01;
            write(file, changed);
            EXPECT_NE(ContentCheck::fingerprint(), before) << "byte " << i << " changed unseen";
        }
        std::string swapped = bytes;  // the same bytes in another order
        std::swap(swapped.front(), swapped.back());
        if (swapped != bytes) {
            write(file, swapped);
            EXPECT_NE(ContentCheck::fingerprint(), before) << "the first and last bytes swapped unseen";
        }
        write(file, bytes + std::string(1, '\0'));
        EXPECT_NE(ContentCheck::fingerprint(), before) << "a byte added unseen";
    }
    const std::string before = ContentCheck::fingerprint();
    write(copy / "clips" / "new.json", "");
    const std::string added = ContentCheck::fingerprint();
    EXPECT_NE(added, before) << "an empty new file unseen";
    fs::remove(copy / "clips" / "new.json");
    EXPECT_EQ(ContentCheck::fingerprint(), before);
    fs::remove(copy / "other.json");
    EXPECT_NE(ContentCheck::fingerprint(), before) << "a removed file unseen";
}

// A pass is stamped beside the program too: a first start in a new data folder, on content and
// a program that passed before, skips the check and stamps its folder; without that stamp the
// check runs again.
TEST_F(ContentCheckTest, APassStampedBesideTheProgramServesANewDataFolder) {
    const fs::path copy = fs::path(folder) / "content";
    fs::copy(plat::Application::contentPath(), copy, fs::copy_options::recursive);
    plat::Application::setContentPath(copy.string());
    const std::string besideProgram = ContentCheck::programStamp();
    EXPECT_NE(besideProgram.find(std::string("tests_game.") + ContentCheck::kStampFile), std::string::npos)
        << besideProgram;
    // Other test processes of this program stamp beside it at the same time: this test keeps
    // the program's stamp in its own folder.
    const std::string beside = (fs::path(folder) / "program-stamp.txt").string();
    const auto restartHere = [&] {
        restart();  // which puts the program's stamp back beside the program
        ContentCheck::setProgramStamp(beside);
    };
    ContentCheck::setProgramStamp(beside);
    ASSERT_EQ(ContentCheck::programStamp(), beside);
    const auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_FALSE(ContentCheck::runOnce());
    EXPECT_EQ(read(beside), ContentCheck::fingerprint());

    // Broken content under a stamp that matches it: the stamp is what is trusted.
    const fs::path audio = copy / "audio.json";
    std::ofstream(audio, std::ios::binary | std::ios::trunc) << "{";
    std::ofstream(beside, std::ios::binary | std::ios::trunc) << ContentCheck::fingerprint();
    const fs::path second = fs::path(folder) / "second";
    fs::create_directories(second);
    plat::Application::setDataPath(second.string());
    restartHere();
    EXPECT_FALSE(ContentCheck::runOnce()) << "the program's stamp is not trusted";
    EXPECT_EQ(read(second / ContentCheck::kStampFile), ContentCheck::fingerprint()) << "its data folder is stamped";

    fs::remove(beside);
    const fs::path third = fs::path(folder) / "third";
    fs::create_directories(third);
    plat::Application::setDataPath(third.string());
    restartHere();
    const auto refused = ContentCheck::runOnce();
    ASSERT_TRUE(refused) << "checked without a stamp";
    EXPECT_NE(refused->find(audio.string()), std::string::npos) << *refused;
    EXPECT_FALSE(fs::exists(third / ContentCheck::kStampFile));
    EXPECT_FALSE(fs::exists(beside));
    plat::Application::setDataPath(folder);
    ContentCheck::setProgramStamp("");
}

// Every loader reports broken content one way: a plat::DataError naming the file, the entry and
// the member (the clip reader and the effect sounds included, which are checked by hand).
TEST_F(ContentCheckTest, BrokenClipsAndEffectSoundsAreDataErrorsNamingTheirPlace) {
    const fs::path copy = fs::path(folder) / "content";
    fs::copy(plat::Application::contentPath(), copy, fs::copy_options::recursive);
    plat::Application::setContentPath(copy.string());
    const fs::path own = copy / CombatantClips::scriptClipsPath("ThorForm1Event");
    std::ofstream(own, std::ios::binary | std::ios::trunc) << R"({"clips": 5})";
    restart();
    try {
        CombatantClips::controllerFor("ThorForm1Event");
        ADD_FAILURE() << "a clip file without clips loaded";
    } catch (const plat::DataError& e) {
        EXPECT_EQ(e.member(), "clips") << e.what();
        EXPECT_NE(std::string(e.what()).find("ThorForm1Event.json"), std::string::npos) << e.what();
    }
    std::ofstream(own, std::ios::binary | std::ios::trunc) << R"({"clips": {"Idle": {"loop": true}}})";
    restart();
    try {
        CombatantClips::check({"ThorForm1Event"});
        ADD_FAILURE() << "a clip without a length passed the check";
    } catch (const plat::DataError& e) {
        EXPECT_EQ(e.file(), (copy / CombatantClips::scriptClipsPath("ThorForm1Event")).string()) << e.what();
        EXPECT_NE(std::string(e.what()).find("length"), std::string::npos) << e.what();
    }

    EffectEntry entry;
    entry.owner = "ThorPooler";
    entry.stem = "bolt";
    entry.sound = "thunderclap";
    try {
        EffectAttacher::Check(entry);
        ADD_FAILURE() << "an unknown effect sound passed";
    } catch (const plat::DataError& e) {
        EXPECT_EQ(e.entry(), "ThorPooler/bolt");
        EXPECT_EQ(e.member(), "sound");
    }
}

}  // namespace
