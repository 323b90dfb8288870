// Drawing on SDL's software renderer (no display needed) without allocating: see-through
// shapes cover the pixels their opaque look covers and blend every pixel once.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/Painter.h"

namespace {

using plat::Color;
using plat::desktop::Painter;
using plat::desktop::Point;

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
