#pragma once
// Texts on the canvas through SDL2_ttf: the rich-text colours (<color=..>), sizes (<size=..>)
// and bold (<b>) of a text, other tags hidden; UTF-8 throughout (Vietnamese diacritics). A
// text is centred in its rect and sized to fit it: as large as the rect's height allows,
// shrunk on one line down to the text's minimum size, then wrapped at word breaks (shrinking
// on) until it fits; a text that fits at no size from its minimum up is drawn smaller still
// and said not to fit. Laid-out texts are kept per text object and
// redone only when the text or its rect changes; colours and fades apply at draw time. The
// dark outline and drop shadow of each run are baked into a texture of their own when it is
// laid out, so a run costs two copies a frame rather than one per outline offset.
// A run of figures (digits and the signs numbers are written with: a timer, a count, a
// combo) is put together from glyph images rendered once for each size instead: those glyphs
// have fixed advances and no kerning, so it is the picture the font library gives the whole
// run, and a number that changes costs no allocation. Each glyph's outline is baked once for
// each text height, the same picture as the run's baked outline.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Color.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace plat::desktop {

class DrawLog;

// How a text was laid out in its rect.
struct TextFit {
    bool fits = true;  // inside the rect at the text's minimum size or larger
    int px = 0;        // the font size used
    int lines = 0;
    float width = 0, height = 0;  // of the laid-out lines
};

class TextPainter {
public:
    TextPainter(SDL_Renderer* renderer, const std::string& regularFont, const std::string& boldFont);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // The fonts opened; without them texts are not drawn.
    bool ok() const { return ok_; }

    // Draws text centred in the rect (canvas pixels, top-left origin), no smaller than minPx
    // on one line before it wraps, and says how it was laid out. key identifies the text
    // object across frames.
    const TextFit& draw(uint64_t key, const std::string& text, bool rich, float x, float y, float w, float h,
                        Color base, float opacity, bool grey, int minPx = kDefaultMinPx);
    static constexpr int kDefaultMinPx = 18;
    // A one-off label (button captions drawn from sprite ids), kept under its own key.
    void label(uint64_t key, const std::string& text, float x, float y, float w, float h, Color color, float opacity);

    // While a log is set, each text drawn is written to it with everything its picture follows
    // from; dry, texts are laid out (their fit said) but not drawn.
    void setLog(DrawLog* log, bool dry) {
        log_ = log;
        dry_ = dry;
    }

    // Frees the layouts not drawn for a while.
    void endFrame();

private:
    // One glyph's image, rendered as a run of its own: the pen starts origin pixels in. The
    // same image in textures that each keep one kind of tint (SDL's software renderer makes
    // its blit again, allocating, when a texture's kind of tint changes), by whether its colour
    // and its alpha are tinted; its baked outlines by text height.
    struct Glyph {
        SDL_Surface* image = nullptr;
        SDL_Texture* tinted[4] = {nullptr, nullptr, nullptr, nullptr};
        std::unordered_map<int, SDL_Texture*> outlines;  // by text height * 2 + alpha tinted
        int w = 0, h = 0, advance = 0, origin = 0, left = 0, right = 0;
        int font = 0;  // its font key
    };
    struct Run {
        // A run of figures: the glyphs figures_[first, first + count) of its layout.
        int firstFigure = 0, figureCount = 0;
        SDL_Texture* texture = nullptr;
        SDL_Texture* outline = nullptr;  // the outline and shadow, outlinePad wider on every side
        float outlinePad = 0;
        float x = 0, y = 0, w = 0, h = 0;
        bool ownColor = false;
        Color color;
    };
    struct Layout {
        std::string text;
        bool rich = true;
        int w = 0, h = 0, minPx = 0;
        TextFit fit;
        std::vector<Run> runs;
        struct Figure {
            Glyph* glyph;
            float x;  // from the run's left
        };
        std::vector<Figure> figures;
        uint64_t used = 0;
    };
    struct Span {
        std::string text;
        bool ownColor = false;
        Color color;
        float scale = 1;
        bool bold = false;
    };

    struct Piece {
        const Span* span;
        std::string text;
        bool breakAfter;
        bool spaceAfter;
        bool figures;  // only figures: put together from glyph images
    };
    struct Placed {
        size_t piece;
        float x, width, height;
        int line;
    };

    TTF_Font* font(int px, bool bold);
    static int fontKey(int px, bool bold);
    Glyph* glyph(int px, bool bold, char c);
    Glyph* renderGlyph(int px, bool bold, char c);
    // The glyph's outline and shadow for a text h pixels high (pad wider on every side).
    // faded: for a copy whose alpha is tinted (each kind of tint has its own texture).
    SDL_Texture* glyphOutline(Glyph& g, int h, bool faded, float* pad);
    void bakeGlyphOutline(Glyph& g, int h, int pad);
    void prime(SDL_Texture* t, const SDL_Surface* s, bool color, bool alpha);
    int spaceWidth(int px, bool bold);
    // The width a run of figures takes, and its figures' places when out is given.
    int layFigures(int px, bool bold, const std::string& text, std::vector<Layout::Figure>* out);
    void build(Layout& l);
    void parse(const std::string& text, bool rich, std::vector<Span>& out);
    static void release(Layout& l);
    void drawFigures(const Layout& l, const Run& r, float x, float y, Color c, float a, float h);

    SDL_Renderer* renderer_;
    std::string regular_, bold_;
    bool ok_ = false;
    bool software_ = false;  // SDL's software renderer
    std::unordered_map<int, TTF_Font*> fonts_;
    std::unordered_map<uint64_t, Layout> layouts_;
    std::unordered_map<int, Glyph> glyphs_;  // by font key and character
    std::unordered_map<int, int> spaces_;    // a space's width, by font key
    // Kept between layouts, so laying a text out again reuses their room.
    std::vector<Span> spans_;
    std::vector<Piece> pieces_;
    std::vector<Placed> placed_;
    std::vector<float> lineWidths_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    uint64_t frame_ = 0;
    DrawLog* log_ = nullptr;
    bool dry_ = false;
};

}  // namespace plat::desktop
