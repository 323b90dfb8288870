// Drawing on SDL's software renderer (no display needed) without allocating: see-through
// shapes cover the pixels their opaque look covers and blend every pixel once; a number that
// changes is put together from glyph images, where the font library puts its glyphs.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/ArtTable.h"
#include "platform/desktop/Painter.h"
#include "platform/desktop/TextPainter.h"

namespace {

using plat::Color;
using plat::desktop::ArtTable;
using plat::desktop::Painter;
using plat::desktop::Point;
using plat::desktop::TextFit;
using plat::desktop::TextPainter;

// SDL's allocator counted while a Counting is alive (the calls go on to the allocator it had).
class Counting {
public:
    Counting() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        SDL_SetMemoryFunctions(countMalloc, countCalloc, countRealloc, free_);
        count_ = 0;
    }
    ~Counting() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    int count() const { return count_; }

private:
    static void* countMalloc(size_t n) {
        ++count_;
        return malloc_(n);
    }
    static void* countCalloc(size_t n, size_t size) {
        ++count_;
        return calloc_(n, size);
    }
    static void* countRealloc(void* p, size_t n) {
        ++count_;
        return realloc_(p, n);
    }
    static inline SDL_malloc_func malloc_;
    static inline SDL_calloc_func calloc_;
    static inline SDL_realloc_func realloc_;
    static inline SDL_free_func free_;
    static inline int count_ = 0;
};

class SoftwarePainter : public ::testing::Test {
protected:
    static constexpr int kW = 480, kH = 320;
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        painter = std::make_unique<Painter>(sdl);
    }
    void TearDown() override {
        painter.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
    // Draws the shape on black and returns each pixel's red channel; allocations, when given,
    // counts SDL's allocations of the draw.
    std::vector<int> draw(const std::function<void(Painter&, Color)>& shape, Color c, int* allocations = nullptr) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_RenderFlush(sdl);
        {
            Counting counting;
            shape(*painter, c);
            painter->flush();
            SDL_RenderFlush(sdl);
            if (allocations) *allocations = counting.count();
        }
        std::vector<int> red(kW * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                red[y * kW + x] = static_cast<const uint8_t*>(surface->pixels)[y * surface->pitch + x * 4];
        return red;
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Painter> painter;
    std::vector<bool> expectedColumns;
};

TEST_F(SoftwarePainter, SeeThroughShapesAllocateNothingCoverTheirOpaqueLookAndBlendEachPixelOnce) {
    struct Case {
        std::string name;
        std::function<void(Painter&, Color)> shape;
    };
    const Point star[] = {{240, 40},  {270, 130}, {360, 140}, {285, 190}, {310, 280},
                          {240, 225}, {170, 280}, {195, 190}, {120, 140}, {210, 130}};
    const std::vector<Case> cases = {
        {"ellipse", [](Painter& p, Color c) { p.ellipse(240, 160, 150.3f, 90.7f, c); }},
        {"round rect", [](Painter& p, Color c) { p.roundRect(40.5f, 30.25f, 380, 250, 36, c); }},
        {"thick line", [](Painter& p, Color c) { p.line(30, 290, 430, 40.5f, 26, c); }},
        {"rect", [](Painter& p, Color c) { p.rect(20, 20, 300, 200, c); }},
        {"ring", [](Painter& p, Color c) { p.ring(240, 160, 60, 140, c, 30, 250); }},
        {"star polygon", [&](Painter& p, Color c) { p.polygon(star, 10, c); }},
        {"gradient", [](Painter& p, Color c) { p.gradient(10, 10, 400, 280, c, c.withAlpha(c.a * 0.5f)); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::vector<int> opaque = draw(k.shape, Color::white());
        draw(k.shape, Color::white().withAlpha(0.5f));  // the painter's lists have grown to this shape's size
        int allocations = -1;
        const std::vector<int> seeThrough = draw(k.shape, Color::white().withAlpha(0.5f), &allocations);
        EXPECT_EQ(allocations, 0);
        int covered = 0, uncovered = 0, extra = 0, unevenly = 0;
        for (size_t i = 0; i < opaque.size(); ++i) {
            if (opaque[i] != 0) ++covered;
            if (opaque[i] != 0 && seeThrough[i] == 0) ++uncovered;
            if (opaque[i] == 0 && seeThrough[i] != 0) ++extra;
            // Half of white, once: blended twice would be three quarters.
            if (k.name != "gradient" && seeThrough[i] != 0 && (seeThrough[i] < 120 || seeThrough[i] > 136)) ++unevenly;
        }
        ASSERT_GT(covered, 5000);
        // The rows of a convex shape land where its triangles do, but for the odd pixel on an edge.
        EXPECT_LE(uncovered + extra, covered / 500) << uncovered << " left out, " << extra << " added";
        EXPECT_EQ(unevenly, 0);
    }
}

}  // namespace

namespace {

class SoftwareText : public SoftwarePainter {
protected:
    void SetUp() override {
        SoftwarePainter::SetUp();
        art = std::make_unique<ArtTable>(ArtTable::load(std::string(HEROFIGHT_DEFAULT_DATA) + "/desktop.json"));
        text = std::make_unique<TextPainter>(sdl, art->regularFont(), art->boldFont());
        if (!text->ok()) GTEST_SKIP() << "no font";
    }
    void TearDown() override {
        text.reset();
        SoftwarePainter::TearDown();
    }
    std::unique_ptr<ArtTable> art;
    std::unique_ptr<TextPainter> text;
};

TEST_F(SoftwareText, ACountThatChangesAllocatesNothingOnceItsGlyphsWereDrawn) {
    auto count = [&](int n) {
        const std::string s = std::to_string(n) + "/" + std::to_string(300 - n);
        text->draw(1, s, false, 10, 10, 300, 60, Color::white(), 1, false);
    };
    for (int n = 0; n < 10; ++n) count(n * 11);  // every figure once at this size
    Counting counting;
    for (int n = 100; n < 160; ++n) count(n);
    SDL_RenderFlush(sdl);
    EXPECT_EQ(counting.count(), 0);
}

// The first figure drawn at a size makes every figure of that size, and its outline at a text
// height bakes every figure's: a timer or a count that shows a new figure later allocates nothing.
TEST_F(SoftwareText, FiguresNotShownYetAllocateNothingOnceOneOfTheirSizeWas) {
    text->draw(1, "0", false, 10, 10, 300, 60, Color::white(), 1, false);
    SDL_RenderFlush(sdl);
    Counting counting;
    for (const std::string s : {"1", "23:45", "6.7%", "+8,9", "-1/2"})
        text->draw(1, s, false, 10, 10, 300, 60, Color::white(), 1, false);
    SDL_RenderFlush(sdl);
    EXPECT_EQ(counting.count(), 0);
}

// A count that fades in and out and changes colour (the combo) draws each glyph and outline
// with another kind of tint: each kind keeps a texture of its own, ready before its first copy.
TEST_F(SoftwareText, FiguresFadingAndTintedAllocateNothing) {
    text->draw(1, "0", false, 10, 10, 300, 60, Color::white(), 1, false);
    SDL_RenderFlush(sdl);
    const struct {
        Color color;
        float alpha;
    } looks[] = {{Color::white(), 1},        {Color::white(), 0.5f}, {Color::white(), 1}, {Color(1, 0, 0, 1), 1},
                 {Color(1, 0, 0, 1), 0.25f}, {Color::white(), 0.5f}, {Color::white(), 1}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.alpha);
        Counting counting;
        text->draw(1, "12", false, 10, 10, 300, 60, look.color, look.alpha, false);
        SDL_RenderFlush(sdl);
        EXPECT_EQ(counting.count(), 0);
    }
}

// The figures stand where the font library puts them in the whole run: the same width, and
// the glyphs' ink in the same columns.
TEST_F(SoftwareText, AFiguresRunIsTheFontLibrarysOwnPicture) {
    for (const std::string s : {"1234567890", "12:05", "-3.5%", "+1,250/40"}) {
        SCOPED_TRACE(s);
        const float x = 20, w = 440, h = 100;
        const std::vector<int> drawn = draw(
            [&](Painter&, Color) {
                const TextFit fit = text->draw(2, s, false, x, 0, w, h, Color::white(), 1, false);
                ASSERT_GT(fit.px, 0);
                TTF_Font* font = TTF_OpenFont(art->regularFont().c_str(), fit.px);
                ASSERT_NE(font, nullptr);
                SDL_Surface* run = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
                TTF_CloseFont(font);
                ASSERT_NE(run, nullptr);
                EXPECT_EQ(static_cast<int>(fit.width), run->w);
                expectedColumns.assign(kW, false);
                const int left = static_cast<int>(x + (w - fit.width) / 2);
                for (int ry = 0; ry < run->h; ++ry)
                    for (int rx = 0; rx < run->w; ++rx) {
                        const auto* row =
                            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(run->pixels) + ry * run->pitch);
                        if ((row[rx] >> 24) > 200 && left + rx >= 0 && left + rx < kW)
                            expectedColumns[left + rx] = true;
                    }
                SDL_FreeSurface(run);
            },
            Color::white());
        std::vector<bool> columns(kW, false);
        for (int y = 0; y < kH; ++y)
            for (int c = 0; c < kW; ++c)
                if (drawn[y * kW + c] > 200) columns[c] = true;
        EXPECT_EQ(columns, expectedColumns);
    }
}

}  // namespace
