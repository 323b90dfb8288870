#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ContentCheck.h"
#include "platform/app/Application.h"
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

}  // namespace
