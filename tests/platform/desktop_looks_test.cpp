// What tells the screens' pictures apart: every hero its own look (colours, emblem, head), the
// unlock badges one shape per way of unlocking, the reward cells by what they pay; and how a
// text is fitted to its rect: shrunk on one line down to its minimum size, then wrapped, and
// said not to fit when neither works.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "platform/data/DataError.h"
#include "platform/desktop/ArtTable.h"
#include "platform/desktop/FigurePainter.h"
#include "platform/desktop/TextPainter.h"

namespace {

using namespace plat::desktop;

ArtTable gameArt() { return ArtTable::load(std::string(HEROFIGHT_DEFAULT_DATA) + "/desktop.json"); }

TEST(HeroLooks, EachOfTheFourteenHeroesLooksItsOwnAndItsPacksAndCreepsLookLikeIt) {
    ArtTable art = gameArt();
    const char* heroes[] = {"BPanther", "BlackWidow", "CapAmerica", "CaptainMarvel", "Deadpool", "Doctor", "HawkEye",
                            "Hulk",     "IronMan",    "Loki",       "Spiderman",     "Thanos",   "Thor",   "Wolverine"};
    std::set<std::string> emblems;
    std::set<std::tuple<std::string, float, float, float>> looks;
    for (const char* h : heroes) {
        const FamilyArt& f = art.family(std::string(h) + "Form1");
        EXPECT_NE(&f, &art.defaultFamily()) << h;
        emblems.insert(f.emblem);
        looks.insert({f.head, f.body.r, f.body.g, f.body.b});
        // Its avatars, awakened forms and creeps are of its family.
        EXPECT_EQ(&art.family("avatar_" + std::string(h) + "form3"), &f) << h;
        EXPECT_EQ(&art.family(std::string(h) + "Creep2"), &f) << h;
    }
    EXPECT_EQ(emblems.size(), 14u) << "two heroes share an emblem";
    EXPECT_EQ(looks.size(), 14u) << "two heroes share a head and body colour";
    // The packs' heroes.
    EXPECT_EQ(art.family("pack_spooder_pack").emblem, art.family("SpidermanForm1").emblem);
}

TEST(HeroLooks, RanksAndFormsAreReadFromAnyName) {
    struct Case {
        const char* name;
        Rank rank;
        int form;
    };
    for (const Case& c : {Case{"ThorForm1", Rank::Hero, 0}, Case{"avatar_thorform2", Rank::Hero, 1},
                          Case{"IronManForm3", Rank::Hero, 2}, Case{"avatar_hulkcreep4", Rank::Creep, 0},
                          Case{"DeadpoolElite1", Rank::Elite, 0}, Case{"CamBoss12_Boss1", Rank::Boss, 0},
                          Case{"avatar_deadpoolstoryform3", Rank::Boss, 2}}) {
        EXPECT_EQ(rankOf(c.name), c.rank) << c.name;
        EXPECT_EQ(formOf(c.name), c.form) << c.name;
    }
}

TEST(HeroLooks, UnlockBadgesShowTheirWayAndRewardCellsWhatTheyPay) {
    ArtTable art = gameArt();
    struct Case {
        const char* sprite;
        Shape shape;
    };
    for (const Case& c :
         {Case{"unlock_type_UnlockCoin", Shape::Coin}, Case{"unlock_type_UnlockGems", Shape::Gem},
          Case{"unlock_type_UnlockAds", Shape::Video}, Case{"unlock_type_UnlockBySpin", Shape::Wheel},
          Case{"icon_lock", Shape::Lock}, Case{"reward_cell_coin", Shape::Coin}, Case{"reward_cell_gem", Shape::Gem},
          Case{"spin_wheel", Shape::Wheel}, Case{"spin_pointer", Shape::Pointer}})
        EXPECT_EQ(art.sprite(c.sprite).shape, c.shape) << c.sprite;
}

TEST(HeroLooks, AFamilyWithAnUnknownEmblemOrHeadIsRefused) {
    for (const char* text : {R"({"families": [{"prefix": "Thor", "emblem": "moon"}]})",
                             R"({"families": [{"prefix": "Thor", "head": "hat"}]})"}) {
        const std::string path = testing::TempDir() + "looks_bad.json";
        FILE* f = std::fopen(path.c_str(), "w");
        std::fputs(text, f);
        std::fclose(f);
        try {
            ArtTable::load(path);
            ADD_FAILURE() << "read: " << text;
        } catch (const plat::DataError& e) {
            EXPECT_NE(std::string(e.what()).find("one of:"), std::string::npos) << e.what();
        }
    }
}

// A software renderer: no display is needed to lay texts out.
class TextFitting : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr);
        ArtTable art = gameArt();
        painter = std::make_unique<TextPainter>(sdl, art.regularFont(), art.boldFont());
        if (!painter->ok()) GTEST_SKIP() << "no font";
    }
    void TearDown() override {
        painter.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
    TextFit fit(const std::string& text, float w, float h, int minPx = 18) {
        return painter->draw(++key, text, true, 0, 0, w, h, plat::Color::white(), 1, false, minPx);
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<TextPainter> painter;
    uint64_t key = 0;
};

TEST_F(TextFitting, ShrinksOnOneLineToItsMinimumThenWrapsAndSaysWhenNothingFits) {
    // Room on one line: as large as the height allows.
    const TextFit roomy = fit("Play", 400, 100);
    EXPECT_TRUE(roomy.fits);
    EXPECT_EQ(roomy.lines, 1);
    EXPECT_GE(roomy.px, 60);
    // A bar title shrinks on one line rather than wrapping onto a second one.
    const TextFit title = fit("Quests and achievements", 300, 60);
    EXPECT_TRUE(title.fits);
    EXPECT_EQ(title.lines, 1);
    EXPECT_GE(title.px, 18);
    EXPECT_LE(title.width, 301);
    // Too long for one line at the minimum size: it wraps, within the rect.
    const TextFit wrapped = fit("Watch a video to get three times the reward", 220, 120);
    EXPECT_TRUE(wrapped.fits);
    EXPECT_GT(wrapped.lines, 1);
    EXPECT_LE(wrapped.height, 120 * 1.15f);
    // Fits at no size from its minimum up: drawn all the same, and said not to fit.
    const TextFit none = fit("Nothing this long can ever fit a rect this small", 60, 20);
    EXPECT_FALSE(none.fits);
}

// A text stays readable over light art: a dark outline around its glyphs, a drop shadow below
// and to the right, at the text's own fade.
TEST_F(TextFitting, ATextIsDrawnWithADarkOutlineAndShadowThatFadeWithIt) {
    struct Case {
        float opacity;
        int minDark;  // dark pixels for each hundred white ones, at least
        int maxDark;
    };
    for (const Case c : {Case{1.f, 40, 400}, Case{0.f, 0, 0}}) {
        SDL_SetRenderDrawColor(sdl, 200, 200, 200, 255);
        SDL_RenderClear(sdl);
        painter->draw(++key, "Play", false, 100, 100, 400, 100, plat::Color::white(), c.opacity, false);
        SDL_RenderPresent(sdl);
        int white = 0, dark = 0, darkAbove = 0, darkBelow = 0;
        for (int y = 80; y < 220; ++y)
            for (int x = 80; x < 520; ++x) {
                const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
                if (p[0] > 240 && p[1] > 240 && p[2] > 240) ++white;
                if (p[0] < 120 && p[1] < 120 && p[2] < 120) (y < 150 ? darkAbove : darkBelow) += 1, ++dark;
            }
        if (c.opacity == 0) {
            EXPECT_EQ(white + dark, 0) << "a faded-out text was drawn";
            continue;
        }
        ASSERT_GT(white, 500) << "no glyphs drawn";
        EXPECT_GE(dark * 100, white * c.minDark) << "no outline: " << dark << " dark pixels for " << white;
        EXPECT_LE(dark * 100, white * c.maxDark) << "more outline than text";
        EXPECT_GT(darkBelow, darkAbove) << "the shadow falls below the text";
    }
}

}  // namespace
