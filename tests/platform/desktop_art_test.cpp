// The window's parts that need no display: the art table's reading and look-ups, the poses of
// clip names, the PNG writer, and the synthesised sound folder against the sound table.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/DesktopRun.h"
#include "platform/data/DataError.h"
#include "platform/desktop/ArtTable.h"
#include "platform/desktop/FigurePainter.h"
#include "platform/desktop/PngWriter.h"
#include "platform/desktop/SoundOutput.h"

namespace {

using namespace plat::desktop;

std::string temp(const std::string& name) { return (std::filesystem::temp_directory_path() / name).string(); }

// The stream is a temporary, so it is flushed and closed at the end of its statement, before a
// caller can read the path. Opening it empties an existing file, so a name can be used again.
std::string writeFile(const std::string& name, const std::string& text) {
    const std::string path = temp(name);
    std::ofstream(path) << text;
    return path;
}

TEST(ArtTable, TheGamesTableReadsAndResolvesSpritesFamiliesAndEffects) {
    // This is the table the game itself uses, so an edit to desktop.json can change what the
    // checks below find.
    ArtTable art = ArtTable::load(std::string(HEROFIGHT_DEFAULT_DATA) + "/desktop.json");
    struct Case {
        const char* sprite;
        const char* node;
        Shape shape;
    };
    // Both names count in a look-up: btn_attack and btn_btn_home begin alike yet differ in shape.
    // The last name resembles none of the others and is expected to get a plain Panel instead of
    // an error.
    const Case cases[] = {
        {"icon_coin", "", Shape::Coin},
        {"gem_big", "", Shape::Gem},
        {"star_on", "", Shape::Star},
        {"icon_lock", "", Shape::Lock},
        {"red_dot", "", Shape::Dot},
        {"btn_attack", "attack", Shape::RoundButton},
        {"btn_btn_home", "btn_home", Shape::Button},
        {"avatar_thorform1", "", Shape::Avatar},
        {"bar_fill", "img_player_hp", Shape::Bar},
        {"something_new", "", Shape::Panel},
    };
    for (const Case& c : cases) EXPECT_EQ(art.sprite(c.sprite, c.node).shape, c.shape) << c.sprite;
    // The mana bar and the health bar share a sprite and differ by node.
    EXPECT_NE(art.sprite("bar_fill", "img_player_mp").fill, art.sprite("bar_fill", "img_player_hp").fill);
    EXPECT_EQ(art.sprite("btn_btn_home").label, "HOME");
    // Families by prefix, the longer first; avatars and pools carry the family inside.
    EXPECT_EQ(art.family("BlackWidowForm1").extra, art.family("avatar_blackwidowform2").extra);
    EXPECT_NE(art.family("BlackWidowForm1").body, art.family("BPantherForm1").body);
    EXPECT_EQ(art.family("ThorPooler").extra, "hammer");
    // Two names of no family must get the same body, so an unknown name resolves to a shared
    // fallback.
    EXPECT_EQ(art.family("Nobody").body, art.family("StillNobody").body);
    // The look-up returns a pointer that is null for names without an effect of their own, so it
    // is tested before the next line follows it.
    ASSERT_TRUE(art.effect("effectHit"));
    EXPECT_EQ(art.effect("effectHit")->shape, EffectShape::Burst);
    EXPECT_EQ(art.effect("effectCinematic"), nullptr);
    EXPECT_EQ(art.effect("Body"), nullptr);
    EXPECT_TRUE(art.greyMaterial("GreyLocked"));
    EXPECT_FALSE(art.greyMaterial(""));
    EXPECT_EQ(art.layer("Utah_Sky"), LayerShape::Sky);
    // NewYork2_Roof is the beginning of NewYork2_Rooftops, yet the two belong to different layers,
    // so the match has to tell the longer name from the shorter.
    EXPECT_EQ(art.layer("NewYork2_Rooftops"), LayerShape::Skyline);
    EXPECT_EQ(art.layer("NewYork2_Roof"), LayerShape::Ground);
}

TEST(ArtTable, ABrokenTableFailsNamingTheEntryAndMember) {
    struct Case {
        const char* text;
        const char* expect;
    };
    // Each text breaks one rule, and the second string must appear in the message. The last text
    // is cut off in the middle, so there is no member to name and only the file's name is
    // expected.
    const Case cases[] = {
        {R"({"sprites": [{"id": "coin", "shape": "donut"}]})", "shape"},
        {R"({"sprites": [{"id": "coin", "fill": "#zz"}]})", "fill"},
        {R"({"sprites": [{"shape": "coin"}]})", "needs one of id, prefix or contains"},
        {R"({"keys": [{"key": "Left", "node": "Canvas/Joystick", "action": "stick"}]})", "dir"},
        {R"({"families": {"prefix": "Thor"}})", "must be a list"},
        {R"({"sprites": [)", "desktop_broken.json"},
    };
    for (const Case& c : cases) {
        const std::string path = writeFile("desktop_broken.json", c.text);
        try {
            ArtTable::load(path);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const plat::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("desktop_broken.json"), std::string::npos) << e.what();
        }
    }
}

TEST(Figures, ClipNamesGivePosesAndNamesGiveRankAndForm) {
    // Front and back jumps share their poses, and hit4 loses its number while attack5 and skill3
    // keep theirs. A name that fits nothing falls back to Idle.
    const std::pair<const char*, Pose> poses[] = {
        {"idle", Pose::Idle},
        {"walk_back", Pose::WalkBack},
        {"jump_front_up", Pose::JumpUp},
        {"jump_back_end", Pose::JumpEnd},
        {"attack5", Pose::Attack5},
        {"skill3", Pose::Skill3},
        {"hit4", Pose::Hit},
        {"knock_down", Pose::KnockDown},
        {"dead", Pose::Dead},
        {"active", Pose::Active},
        {"something", Pose::Idle},
    };
    for (const auto& [name, pose] : poses) EXPECT_EQ(poseOf(name), pose) << name;
    // The rank comes from a word inside the name, whatever digits follow it; a name with none of
    // these words, such as ThorForm1, is a Hero.
    EXPECT_EQ(rankOf("HulkCreep4"), Rank::Creep);
    EXPECT_EQ(rankOf("CamBoss12_Boss1"), Rank::Boss);
    EXPECT_EQ(rankOf("BPantherElite2"), Rank::Elite);
    EXPECT_EQ(rankOf("ThorForm1"), Rank::Hero);
    // Forms are counted from zero: Form1 gives 0 and Form3 gives 2, and a word before Form, as in
    // DeadpoolStoryForm2, does not matter.
    EXPECT_EQ(formOf("ThorForm1"), 0);
    EXPECT_EQ(formOf("IronManForm3"), 2);
    EXPECT_EQ(formOf("DeadpoolStoryForm2"), 1);
}

TEST(Png, TheFileDecodesToThePixelsWritten) {
    const int w = 7, h = 3;
    // Rows are packed without padding: 7 pixels make 21 bytes, which is no multiple of four, so a
    // writer that assumed aligned rows would give another picture.
    std::vector<uint8_t> rgb(w * h * 3);
    // Since 37 is odd, all 63 bytes differ modulo 256, so a swapped channel or a shifted row
    // cannot go unnoticed.
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 37 + 11);
    const std::string path = temp("desktop_png_test.png");
    std::string error;
    ASSERT_TRUE(writePng(path, rgb, w, h, &error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The signature takes 8 bytes and the IHDR chunk 25: length 4, type 4, data 13 and checksum 4.
    // The next chunk therefore starts at byte 33.
    ASSERT_GT(file.size(), 33u);
    EXPECT_EQ(std::string(file.begin() + 1, file.begin() + 4), "PNG");
    EXPECT_EQ(std::string(file.begin() + 12, file.begin() + 16), "IHDR");
    // The IDAT chunk follows the header; inflate it and undo the row filter.
    const size_t idat = 8 + 25;
    // PNG lengths are big-endian. The top byte is widened to unsigned first, because shifting a
    // value of 128 or more by 24 would overflow a signed int.
    const uint32_t len = (uint32_t(file[idat]) << 24) | (file[idat + 1] << 16) | (file[idat + 2] << 8) | file[idat + 3];
    ASSERT_EQ(std::string(file.begin() + idat + 4, file.begin() + idat + 8), "IDAT");
    // Each row carries one filter byte in front of its 21 colour bytes, which makes 22 times 3, or
    // 66 bytes.
    std::vector<uint8_t> raw((w * 3 + 1) * h);
    // The size goes in as the room in the buffer and comes out as the bytes produced. The whole
    // compressed stream must lie in this one IDAT chunk, or uncompress fails.
    uLongf size = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &size, file.data() + idat + 8, len), Z_OK);
    std::vector<uint8_t> back;
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = raw.data() + y * (w * 3 + 1);
        // Filter 1 stores each byte as its difference from the same channel of the pixel to the
        // left; the loop below undoes only this one.
        ASSERT_EQ(row[0], 1);
        // A row's first three bytes have no left neighbour and stand as they are. Later sums wrap
        // at 256: byte 6 is 233, byte 9 is stored as 111, and 233 plus 111 is 344, which gives 88.
        for (int i = 0; i < w * 3; ++i)
            back.push_back(static_cast<uint8_t>(row[1 + i] + (i >= 3 ? back[back.size() - 3] : 0)));
    }
    EXPECT_EQ(back, rgb);
    EXPECT_FALSE(writePng("/nonexistent-folder/x.png", rgb, w, h, &error));
    EXPECT_FALSE(error.empty());
}

TEST(Sounds, EveryClipOfTheSoundTableHasASynthesisedFile) {
    std::ifstream in(std::string(HEROFIGHT_DEFAULT_DATA) + "/audio.json");
    const nlohmann::json table = nlohmann::json::parse(in);
    std::vector<std::string> names;
    // The clips are an object whose keys are the names, while the other sections keep names in
    // their rows. Reading with at throws on a missing key, so a changed layout fails the test
    // instead of skipping sounds.
    for (const auto& [name, row] : table.at("clips").items()) names.push_back(name);
    for (const char* list : {"combo", "missCombo"})
        for (const auto& row : table.at(list)) names.push_back(row.at("clip").at("name"));
    names.push_back(table.at("mainMenuBGM").at("address"));
    names.push_back(table.at("worldMap").at("address"));
    for (const auto& row : table.at("audioBgGame")) names.push_back(row.at("address"));
    for (const auto& row : table.at("voices")) {
        for (const auto& n : row.at("showUp")) names.push_back(n);
        for (const auto& n : row.at("skillNew")) names.push_back(n);
        names.push_back(row.at("skillBase"));
    }
    const std::string folder = DesktopRun::soundFolder();
    for (const std::string& n : names) {
        const std::string file = SoundOutput::fileOf(folder, n);
        // A missing file counts as 0 bytes, because file_size would throw on it. The bound of 1000
        // also refuses a file holding little more than a header.
        EXPECT_GT(std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0u, 1000u) << file;
    }
    // The slash in an address becomes an underscore, so the sounds lie side by side in one folder.
    EXPECT_EQ(SoundOutput::fileOf("/s", "Audio/MainMenuBGM"), "/s/Audio_MainMenuBGM.wav");
}

}  // namespace
