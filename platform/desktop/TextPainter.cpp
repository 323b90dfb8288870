/*
 * Turns a string into placed, tinted texture copies on an SDL renderer, and caches what is costly
 * to make. draw() looks up a layout by key and calls build() when the words, mode or rounded size
 * changed; build() parses tags into spans, cuts these into pieces, searches for a font size and
 * leaves runs behind. Runs of figures point at glyphs in a map shared by all layouts, while other
 * runs own their textures. Images are rendered white, so colour and alpha are applied at each
 * copy. endFrame() must be called once a frame, since its counter decides when an unused layout is
 * freed.
 */
#include "platform/desktop/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/desktop/DrawLog.h"
#include "platform/desktop/Notice.h"
#include "platform/ui/HtmlColor.h"
#include "platform/ui/RichText.h"

namespace plat::desktop {
namespace {
// Counted in endFrame() calls. Since the sweep runs only on each 60th call, a layout drawn once at
// frame 0 is freed at frame 240.
constexpr uint64_t kKeepFrames = 180;
// The floor for all font sizes: font() raises smaller requests to it, and the size search in
// build() stops there.
constexpr int kMinPx = 12;

// Adding 0.5 rounds to nearest instead of cutting off: 0.5 gives 128 and 0.6 gives 153. The clamp
// comes first because converting an out-of-range float to Uint8 is undefined.
Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// All of these are ASCII, which lets the glyph keys set aside 128 values for the character.
constexpr std::string_view kFigures = "0123456789/:%+-.,";
bool isFigure(char c) { return kFigures.find(c) != std::string_view::npos; }
// An empty text is not figures, so the empty pieces build() makes for doubled spaces take the
// ordinary path and measure as zero wide.
bool allFigures(const std::string& text) { return !text.empty() && std::all_of(text.begin(), text.end(), isFigure); }

// The offsets of a text's outline copies and its drop shadow, for a text rect h pixels high.
struct OutlineOffsets {
    float xy[5][2];
};
OutlineOffsets outlineOffsets(float h) {
    // Both distances grow with the rect but have a floor. A height of 100 gives a shadow of 3 and
    // an outline of 1.8, with the last copy at (1.8, 4.2); a height of 40 gives 1.5, 1 and (0.9,
    // 2.1).
    const float shadow = std::max(1.5f, h * 0.03f);
    const float o = std::max(1.f, shadow * 0.6f);
    return {{{-o, 0}, {o, 0}, {0, -o}, {0, o}, {shadow * 0.6f, shadow * 1.4f}}};
}

// The glyphs' coverage (alpha of an ARGB8888 surface) at a point between texels, as a linear
// filter reads it; nothing outside the surface.
float coverage(const SDL_Surface* s, float fx, float fy) {
    // floor, not a plain cast: a cast rounds -0.3 up to 0, while the left neighbour here must be
    // texel -1, which reads as clear.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    auto at = [s](int x, int y) -> float {
        if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0.f;
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        return static_cast<float>(row[x] >> 24) / 255.f;
    };
    const float top = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
    const float bottom = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

// The outline copies (each at 0.6 of the text's alpha) laid over one another, as one white
// surface whose alpha is what the copies cover together; pad pixels wider on every side.
SDL_Surface* bakeOutline(const SDL_Surface* glyphs, const OutlineOffsets& offsets, int pad) {
    // The caller owns the returned surface and frees it once the textures are made. Null means it
    // could not be created.
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, glyphs->w + 2 * pad, glyphs->h + 2 * pad, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    for (int y = 0; y < out->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < out->w; ++x) {
            float clear = 1;
            // clear is the share of the background still showing. Two copies that fully cover a
            // pixel leave 0.4 * 0.4 = 0.16, so the baked alpha is 0.84. Subtracting pad and the
            // offset maps the output pixel back to the glyph pixel that lands on it.
            for (const auto& off : offsets.xy)
                clear *= 1 - 0.6f * coverage(glyphs, static_cast<float>(x - pad) - off[0],
                                             static_cast<float>(y - pad) - off[1]);
            // The colour stays white even where alpha is 0, so filtering at the edges brings in no
            // dark fringe and the tint set at draw time decides the colour alone.
            row[x] = (static_cast<Uint32>(byte(1 - clear)) << 24) | 0xFFFFFFu;
        }
    }
    return out;
}
}  // namespace

// ok_ turns true only at the end, so each early return leaves a painter whose draw() does nothing
// beyond logging.
TextPainter::TextPainter(SDL_Renderer* renderer, const std::string& regularFont, const std::string& boldFont)
    : renderer_(renderer), regular_(regularFont), bold_(boldFont) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        notice(std::string("the font library cannot start (") + TTF_GetError() + "); texts are not drawn");
        return;
    }
    // The size 24 has no meaning for drawing; the font is opened just to learn whether it can be,
    // then closed. font() opens the sizes really used.
    TTF_Font* probe = TTF_OpenFont(regular_.c_str(), 24);
    if (!probe) {
        notice("the font " + regular_ + " cannot be opened; texts are not drawn");
        return;
    }
    TTF_CloseFont(probe);
    if (TTF_Font* b = TTF_OpenFont(bold_.c_str(), 24)) {
        TTF_CloseFont(b);
    } else {
        // A missing bold font is not an error: bold text is then drawn with the regular file,
        // though still cached under its own bold keys.
        bold_ = regular_;
    }
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    ok_ = true;
}

void TextPainter::prime(SDL_Texture* t, const SDL_Surface* s, bool color, bool alpha) {
    // SDL's software renderer maps a texture's surface onto the target, allocating, at its
    // first copy and again whenever its kind of tint changes. A glyph's textures each keep one
    // kind, so one copy now, of a pixel the glyph leaves clear (blending it changes nothing),
    // makes every later copy allocate nothing.
    if (!software_ || !t || !s || s->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) == 0) {
                // One clear pixel is enough, and the search ends at the first. An image without
                // any is left unprimed.
                const SDL_Rect src{x, y, 1, 1};
                SDL_Rect clip{0, 0, 0, 0};
                if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
                // The copy goes to the clip's corner, because one that falls wholly outside the
                // clip could be skipped before the blit is set up.
                const SDL_FRect dst{static_cast<float>(clip.x), static_cast<float>(clip.y), 1, 1};
                // 254 counts as tinted and 255 as untinted, so the texture is set up for the same
                // kind of tint its later copies will use.
                SDL_SetTextureColorMod(t, color ? 254 : 255, color ? 254 : 255, color ? 254 : 255);
                SDL_SetTextureAlphaMod(t, alpha ? 254 : 255);
                SDL_RenderCopyF(renderer_, t, &src, &dst);
                return;
            }
    }
}

// Layouts go before glyphs because their figures point into glyphs_. The renderer is not owned,
// but it has to outlive this object, as the textures belong to it.
TextPainter::~TextPainter() {
    for (auto& [k, l] : layouts_) release(l);
    for (auto& [k, g] : glyphs_) {
        for (auto& [h, t] : g.outlines)
            if (t) SDL_DestroyTexture(t);
        for (SDL_Texture* t : g.tinted)
            if (t) SDL_DestroyTexture(t);
        if (g.image) SDL_FreeSurface(g.image);
    }
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

// Frees just what the layout owns. The glyphs its figures point at stay in glyphs_, where other
// layouts may be using them.
void TextPainter::release(Layout& l) {
    for (auto& r : l.runs) {
        if (r.texture) SDL_DestroyTexture(r.texture);
        if (r.outline) SDL_DestroyTexture(r.outline);
    }
    l.runs.clear();
    l.figures.clear();
}

// The size is clamped before it is packed, so 8 and 12 share one key. 24 regular gives 48 and 24
// bold gives 49.
int TextPainter::fontKey(int px, bool bold) { return std::clamp(px, kMinPx, 160) * 2 + (bold ? 1 : 0); }

TTF_Font* TextPainter::font(int px, bool bold) {
    const int key = fontKey(px, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // Must clamp exactly as fontKey() does, or the font stored under a key would depend on which
    // size asked first.
    TTF_Font* f = TTF_OpenFont((bold ? bold_ : regular_).c_str(), std::clamp(px, kMinPx, 160));
    // A failed open is stored as null too, so the file is not tried again on each call.
    fonts_[key] = f;
    return f;
}

int TextPainter::spaceWidth(int px, bool bold) {
    const int key = fontKey(px, bold);
    if (auto it = spaces_.find(key); it != spaces_.end()) return it->second;
    int w = 0;
    if (TTF_Font* f = font(px, bold)) TTF_SizeUTF8(f, " ", &w, nullptr);
    spaces_[key] = w;
    return w;
}

// Returned pointers are kept in layouts. They stay valid because an unordered_map does not move
// its elements when it grows and no glyph is erased before the destructor. A glyph that failed
// earlier is found with a null image and gives null again without a retry.
TextPainter::Glyph* TextPainter::glyph(int px, bool bold, char c) {
    // For '5' (53) at 24 regular this is 48 * 128 + 53 = 6197.
    const int key = fontKey(px, bold) * 128 + c;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.image ? &it->second : nullptr;
    // The first figure of a size renders them all, so a number that later shows a figure not
    // seen yet finds it made.
    if (isFigure(c))
        for (char f : kFigures)
            if (f != c && !glyphs_.contains(fontKey(px, bold) * 128 + f)) renderGlyph(px, bold, f);
    return renderGlyph(px, bold, c);
}

TextPainter::Glyph* TextPainter::renderGlyph(int px, bool bold, char c) {
    const int key = fontKey(px, bold) * 128 + c;
    // The entry is made before anything can fail, and image is set only on full success. An entry
    // with a null image therefore records a failure.
    Glyph& g = glyphs_[key];
    g.font = fontKey(px, bold);
    TTF_Font* f = font(px, bold);
    int miny = 0, maxy = 0;
    if (!f || TTF_GlyphMetrics32(f, static_cast<Uint32>(c), &g.left, &g.right, &miny, &maxy, &g.advance) != 0)
        return nullptr;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    // coverage() and prime() read the pixels directly as 32-bit ARGB, so a surface in another
    // format or one that needs locking is refused.
    bool made = s->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(s);
    // After the first texture that fails, made is false and the rest are set to null, so the
    // cleanup below can treat all four alike.
    for (SDL_Texture*& t : g.tinted) {
        t = made ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        made = made && t;
    }
    g.w = s->w;
    g.h = s->h;
    g.origin = std::max(0, -g.left);  // a glyph reaching left of its pen moves the pen in
    if (!made) {
        for (SDL_Texture*& t : g.tinted)
            if (t) SDL_DestroyTexture(t), t = nullptr;
        SDL_FreeSurface(s);
        return nullptr;
    }
    g.image = s;
    // Bit 0 of the index means colour tinted and bit 1 alpha tinted. drawFigures() builds its
    // index the same way, and the two must stay in step.
    for (int k = 0; k < 4; ++k) prime(g.tinted[k], s, (k & 1) != 0, (k & 2) != 0);
    return &g;
}

SDL_Texture* TextPainter::glyphOutline(Glyph& g, int h, bool faded, float* pad) {
    const OutlineOffsets offsets = outlineOffsets(static_cast<float>(h));
    float reach = 0;
    // The padding must hold the farthest copy on any side. At height 100 the reach is 4.2, which
    // rounds up to 5, and one more pixel makes 6. That last pixel stays clear, which also gives
    // prime() a pixel to copy.
    for (const auto& off : offsets.xy) reach = std::max({reach, std::fabs(off[0]), std::fabs(off[1])});
    const int p = static_cast<int>(std::ceil(reach)) + 1;
    *pad = static_cast<float>(p);
    // pad has been set by now, so the caller gets it for a cached outline as well. Height 40 uses
    // keys 80 (opaque) and 81 (faded).
    if (auto it = g.outlines.find(h * 2 + faded); it != g.outlines.end()) return it->second;
    // A new height bakes the outline of every figure of the glyph's size at once, in a texture
    // for each kind of alpha tint.
    for (char f : kFigures)
        if (auto it = glyphs_.find(g.font * 128 + f); it != glyphs_.end() && &it->second != &g && it->second.image)
            bakeGlyphOutline(it->second, h, p);
    bakeGlyphOutline(g, h, p);
    return g.outlines[h * 2 + faded];
}

void TextPainter::bakeGlyphOutline(Glyph& g, int h, int p) {
    const OutlineOffsets offsets = outlineOffsets(static_cast<float>(h));
    auto& outlines = g.outlines;
    // Both kinds are stored together, so finding the opaque key means the faded one is there too.
    if (outlines.contains(h * 2)) return;
    SDL_Texture* kinds[2] = {nullptr, nullptr};
    if (SDL_Surface* o = bakeOutline(g.image, offsets, p)) {
        for (int faded = 0; faded < 2; ++faded) {
            kinds[faded] = SDL_CreateTextureFromSurface(renderer_, o);
            if (kinds[faded]) SDL_SetTextureBlendMode(kinds[faded], SDL_BLENDMODE_BLEND);
            // Outlines are drawn in a dark colour each time, so their colour always counts as
            // tinted and only the alpha kind differs.
            prime(kinds[faded], o, true, faded == 1);
        }
        SDL_FreeSurface(o);
    }
    // Stored even when null, so a bake that failed is not repeated; drawFigures() skips a null
    // outline.
    outlines[h * 2] = kinds[0];
    outlines[h * 2 + 1] = kinds[1];
}

// build() calls this with a null out to measure and later with a vector to place. Sharing the
// arithmetic keeps the width that was fitted equal to the width drawn.
int TextPainter::layFigures(int px, bool bold, const std::string& text, std::vector<Layout::Figure>* out) {
    // As the font library lays a run out: each glyph at its pen, the run widened to take in
    // whatever reaches left of the first pen or right of the last advance.
    int pen = 0, left = 0, right = 0;
    // out may already hold the figures of earlier runs in the layout, so only those added from
    // here on are shifted.
    const size_t first = out ? out->size() : 0;
    for (char c : text) {
        Glyph* g = glyph(px, bold, c);
        // A character without a glyph takes no width and leaves no gap.
        if (!g) continue;
        left = std::min(left, pen + g->left);
        right = std::max({right, pen + g->right, pen + g->advance});
        if (out) out->push_back({g, static_cast<float>(pen - g->origin)});
        pen += g->advance;
    }
    if (out)
        for (size_t i = first; i < out->size(); ++i) (*out)[i].x -= static_cast<float>(left);
    return right - left;
}

void TextPainter::parse(const std::string& text, bool rich, std::vector<Span>& out) {
    std::vector<Color>& colors = colors_;
    std::vector<float>& sizes = sizes_;
    colors.clear();
    sizes.clear();
    out.clear();
    int bold = 0;
    Span cur;
    // Closes the text gathered so far under the old style, then loads the current style into cur.
    // It is called before a tag changes the state and again after, so each span has a single
    // style.
    auto flush = [&] {
        if (!cur.text.empty()) out.push_back(cur);
        cur.text.clear();
        cur.ownColor = !colors.empty();
        if (cur.ownColor) cur.color = colors.back();
        cur.scale = sizes.empty() ? 1.f : sizes.back();
        cur.bold = bold > 0;
    };
    flush();
    for (size_t i = 0; i < text.size();) {
        const size_t tag = rich ? ui::RichText::tagLength(text, i) : 0;
        if (tag == 0) {
            cur.text += text[i++];
            continue;
        }
        // Drops the bracket at each end: a tag of length 3 such as <b> leaves "b".
        const std::string_view t(text.data() + i + 1, tag - 2);
        i += tag;
        flush();
        if (t.starts_with("color=")) {
            std::string_view v = t.substr(6);
            // A leading quote takes the last character off along with it; a lone quote leaves an
            // empty value.
            if (!v.empty() && v.front() == '"') v = v.substr(1, v.size() >= 2 ? v.size() - 2 : 0);
            // A colour that cannot be read still pushes white, so its closing tag pops this entry
            // and not an outer colour.
            colors.push_back(ui::HtmlColor::parse(v).value_or(Color::white()));
        } else if (t == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (t.starts_with("size=")) {
            std::string v(t.substr(5));
            const float n = std::strtof(v.c_str(), nullptr);
            // A percentage is taken as is and a plain number is relative to 36: both "150%" and
            // "54" give 1.5. A plain number that is not above 0, or not a number, gives 1.
            sizes.push_back(v.ends_with("%") ? n / 100.f : (n > 0 ? n / 36.f : 1.f));
        } else if (t == "/size") {
            if (!sizes.empty()) sizes.pop_back();
        } else if (t == "b") {
            ++bold;
        } else if (t == "/b") {
            // A stray closing tag is ignored, so it cannot cancel a later opening one.
            bold = std::max(0, bold - 1);
        }
        flush();
    }
    flush();
}

// Replaces the runs and fit of a layout whose text, mode and size are already set. Pieces point
// into spans_, so the spans must not change after parsing until the runs are made.
void TextPainter::build(Layout& l) {
    release(l);
    std::vector<Span>& spans = spans_;
    parse(l.text, l.rich, spans);
    // Words: pieces of spans split at spaces and line breaks.
    std::vector<Piece>& pieces = pieces_;
    pieces.clear();
    for (const Span& s : spans) {
        size_t start = 0;
        // Runs one step past the end, where the '\0' closes the last word. That end adds a piece
        // only if characters remain, but a space or line break always does: "a  b" becomes "a", an
        // empty piece and "b", which keeps both spaces' width.
        for (size_t i = 0; i <= s.text.size(); ++i) {
            const char c = i < s.text.size() ? s.text[i] : '\0';
            if (c != ' ' && c != '\n' && c != '\0') continue;
            if (c != '\0' || i > start) {
                pieces.push_back({&s, {}, c == '\n', c == ' ', false});
                pieces.back().text.assign(s.text, start, i - start);
                pieces.back().figures = allFigures(pieces.back().text);
            }
            start = i + 1;
        }
    }
    if (pieces.empty()) return;

    const float w = static_cast<float>(l.w), h = static_cast<float>(l.h);
    // A rect 100 high starts the search at 62 pixels, one 40 high at 24.8.
    const float maxPx = std::clamp(h * 0.62f, static_cast<float>(kMinPx), 72.f);
    // The minimum can't exceed the largest size: at height 20 a minimum of 18 becomes 12.4, so the
    // loop below ends at once.
    const float minPx = std::clamp(static_cast<float>(l.minPx), static_cast<float>(kMinPx), maxPx);
    std::vector<Placed>& placed = placed_;
    std::vector<float>& lineWidths = lineWidths_;
    float lineHeight = 0;
    // Lays the pieces out at px (wrapping at word breaks or only at line breaks); true when
    // they fit the rect.
    auto place = [&](float px, bool wrap) {
        // Each call starts afresh, so placed, lineWidths and lineHeight describe the latest
        // attempt. The code after the search relies on that.
        placed.clear();
        lineWidths.assign(1, 0.f);
        float x = 0;
        int line = 0;
        bool pendingSpace = false;
        lineHeight = 0;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Piece& p = pieces[i];
            // The same expression picks the size again when the runs are made. Both must match, or
            // the words would be drawn at another size than was measured.
            const int size = static_cast<int>(px * p.span->scale);
            TTF_Font* f = font(size, p.span->bold);
            if (!f) return false;
            int tw = 0, th = TTF_FontHeight(f);
            const int sw = spaceWidth(size, p.span->bold);
            if (p.figures)
                tw = layFigures(size, p.span->bold, p.text, nullptr);
            else
                TTF_SizeUTF8(f, p.text.c_str(), &tw, &th);
            // The tallest piece sets one height for all lines.
            lineHeight = std::max(lineHeight, static_cast<float>(TTF_FontLineSkip(f)));
            const float gap = pendingSpace ? static_cast<float>(sw) : 0.f;
            // x > 0 keeps a word wider than the rect on its own line instead of leaving an empty
            // line before it. A word that moves down drops the space in front of it.
            if (wrap && x > 0 && x + gap + static_cast<float>(tw) > w) {
                ++line;
                lineWidths.push_back(0);
                x = 0;
            } else {
                x += gap;
            }
            placed.push_back({i, x, static_cast<float>(tw), static_cast<float>(th), line});
            x += static_cast<float>(tw);
            lineWidths.back() = x;
            pendingSpace = p.spaceAfter;
            if (p.breakAfter) {
                ++line;
                lineWidths.push_back(0);
                x = 0;
                pendingSpace = false;
            }
        }
        const float widest = *std::max_element(lineWidths.begin(), lineWidths.end());
        const float total = lineHeight * static_cast<float>(lineWidths.size());
        // Allows a pixel of extra width and 15% of extra height: three lines of 15 pass in a rect
        // 40 high, since 45 is within 46.
        return widest <= w + 1 && total <= h * 1.15f;
    };
    // One line, shrinking to the minimum size; then wrapped, from the largest size down to
    // the minimum; a text that fits neither way is drawn smaller still and does not fit.
    float px = maxPx;
    bool fits = false;
    for (;;) {
        if ((fits = place(px, false)) || px <= minPx) break;
        // Taking the larger of the two makes the last attempt land exactly on the minimum instead
        // of stepping past it.
        px = std::max(minPx, px * 0.9f);
    }
    // Starts again from the largest size, since wrapping may let bigger letters fit. It goes down
    // to kMinPx, below the text's own minimum.
    if (!fits)
        for (px = maxPx;;) {
            if ((fits = place(px, true)) || px <= kMinPx) break;
            px = std::max(static_cast<float>(kMinPx), px * 0.9f);
        }
    // Text that fits only below its minimum, say at 14 with a minimum of 18, is drawn but reported
    // as not fitting.
    l.fit.fits = fits && px >= minPx - 0.5f;
    l.fit.px = static_cast<int>(px);
    l.fit.lines = static_cast<int>(lineWidths.size());
    l.fit.width = placed.empty() ? 0.f : *std::max_element(lineWidths.begin(), lineWidths.end());
    l.fit.height = lineHeight * static_cast<float>(lineWidths.size());
    const float total = lineHeight * static_cast<float>(lineWidths.size());
    // Negative when the lines are taller than the rect: 46 pixels of lines in 40 start at -3,
    // spilling evenly above and below.
    const float top = (h - total) / 2;
    const OutlineOffsets offsets = outlineOffsets(h);
    float reach = 0;
    for (const auto& off : offsets.xy) reach = std::max({reach, std::fabs(off[0]), std::fabs(off[1])});
    // The same padding as glyphOutline() works out for this height.
    const int pad = static_cast<int>(std::ceil(reach)) + 1;
    for (const Placed& pl : placed) {
        const Piece& p = pieces[pl.piece];
        if (p.text.empty()) continue;
        const float lw = lineWidths[static_cast<size_t>(pl.line)];
        const int size = static_cast<int>(px * p.span->scale);
        TTF_Font* f = font(size, p.span->bold);
        if (p.figures) {
            Run r;
            // An index, not a pointer, because l.figures may move as later runs add to it.
            r.firstFigure = static_cast<int>(l.figures.size());
            r.w = static_cast<float>(layFigures(size, p.span->bold, p.text, &l.figures));
            r.figureCount = static_cast<int>(l.figures.size()) - r.firstFigure;
            r.h = static_cast<float>(TTF_FontHeight(f));
            r.x = (w - lw) / 2 + pl.x;
            // Runs of different sizes on a line are centred on its height, not set on a common
            // baseline.
            r.y = top + lineHeight * static_cast<float>(pl.line) + (lineHeight - r.h) / 2;
            r.ownColor = p.span->ownColor;
            r.color = p.span->color;
            if (r.figureCount > 0) l.runs.push_back(r);
            continue;
        }
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, p.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) continue;
        Run r;
        r.texture = SDL_CreateTextureFromSurface(renderer_, s);
        r.w = static_cast<float>(s->w);
        r.h = static_cast<float>(s->h);
        // If the pixels can't be read the run has no baked outline, and draw() falls back to
        // copying the text once per offset.
        const bool readable = !SDL_MUSTLOCK(s) && s->format->format == SDL_PIXELFORMAT_ARGB8888;
        if (SDL_Surface* o = readable ? bakeOutline(s, offsets, pad) : nullptr) {
            r.outline = SDL_CreateTextureFromSurface(renderer_, o);
            r.outlinePad = static_cast<float>(pad);
            SDL_FreeSurface(o);
            if (r.outline) SDL_SetTextureBlendMode(r.outline, SDL_BLENDMODE_BLEND);
        }
        SDL_FreeSurface(s);
        if (!r.texture) {
            if (r.outline) SDL_DestroyTexture(r.outline);
            continue;
        }
        SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
        r.x = (w - lw) / 2 + pl.x;
        r.y = top + lineHeight * static_cast<float>(pl.line) + (lineHeight - r.h) / 2;
        r.ownColor = p.span->ownColor;
        r.color = p.span->color;
        l.runs.push_back(r);
    }
}

const TextFit& TextPainter::draw(uint64_t key, const std::string& text, bool rich, float x, float y, float w, float h,
                                 Color base, float opacity, bool grey, int minPx) {
    // Comes before the early returns, so a text that ends up drawing nothing is logged as well.
    if (log_) {
        // A text's picture follows from its layout's object and these: the layout is redone
        // from the words and the rect's size, the fonts never change.
        log_->put('T', key);
        log_->put(rich);
        log_->put(std::array<float, 4>{x, y, w, h});
        log_->put(base);
        log_->put(opacity);
        log_->put(grey);
        log_->put(minPx);
        log_->put(text.size());
        log_->add(text.data(), text.size());
    }
    // The returned reference is to this constant or to the cached layout's fit, which lives only
    // until endFrame() frees that layout.
    static const TextFit kNothing;
    if (!ok_ || text.empty()) return kNothing;
    // Rounded sizes are compared, so a change that rounds to the same pixels keeps the layout. The
    // position is not compared at all, so moving a text is cheap.
    const int iw = static_cast<int>(std::lround(w)), ih = static_cast<int>(std::lround(h));
    if (iw <= 0 || ih <= 0) {
        static const TextFit kNoRoom{.fits = false};
        return kNoRoom;
    }
    // Two different texts drawn under one key would rebuild each other's layout on every call.
    Layout& l = layouts_[key];
    if (l.text != text || l.rich != rich || l.w != iw || l.h != ih || l.minPx != minPx ||
        (l.runs.empty() && l.used == 0)) {
        l.text = text;
        l.rich = rich;
        l.w = iw;
        l.h = ih;
        l.minPx = minPx;
        l.fit = {};
        build(l);
    }
    // One more than the frame, so it is never 0 after a draw. A text that produced no runs is
    // therefore not built again each frame.
    l.used = frame_ + 1;
    if (dry_) return l.fit;
    const OutlineOffsets offsets = outlineOffsets(static_cast<float>(ih));
    for (const Run& r : l.runs) {
        Color c = r.ownColor ? r.color : base;
        if (grey) {
            // The weights add up to 1, so white stays white, while pure red becomes a grey of 0.3.
            const float g = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
            c = {g, g, g, c.a};
        }
        // A run with its own colour is also faded by the base alpha: 1 * 0.5 * 0.5 = 0.25.
        // Otherwise c is the base colour, whose alpha must not count twice.
        const float a = c.a * (r.ownColor ? base.a : 1.f) * opacity;
        // About one step of 255, too faint to see.
        if (a <= 0.004f) continue;
        if (r.figureCount > 0) {
            drawFigures(l, r, x + r.x, y + r.y, c, a, static_cast<float>(ih));
            continue;
        }
        SDL_FRect dst{x + r.x, y + r.y, r.w, r.h};
        // A dark outline and drop shadow keep texts readable over any art.
        if (r.outline) {
            SDL_SetTextureColorMod(r.outline, 10, 12, 24);
            // The full alpha, since the 0.6 of each copy is already baked in. The fallback below
            // copies the plain text and has to apply it itself.
            SDL_SetTextureAlphaMod(r.outline, byte(a));
            const SDL_FRect under{dst.x - r.outlinePad, dst.y - r.outlinePad, dst.w + 2 * r.outlinePad,
                                  dst.h + 2 * r.outlinePad};
            SDL_RenderCopyF(renderer_, r.outline, nullptr, &under);
        } else {
            SDL_SetTextureColorMod(r.texture, 10, 12, 24);
            SDL_SetTextureAlphaMod(r.texture, byte(a * 0.6f));
            for (const auto& off : offsets.xy) {
                const SDL_FRect under{dst.x + off[0], dst.y + off[1], dst.w, dst.h};
                SDL_RenderCopyF(renderer_, r.texture, nullptr, &under);
            }
        }
        // Set after the outline, because the fallback has just tinted this same texture dark.
        SDL_SetTextureColorMod(r.texture, byte(c.r), byte(c.g), byte(c.b));
        SDL_SetTextureAlphaMod(r.texture, byte(a));
        SDL_RenderCopyF(renderer_, r.texture, nullptr, &dst);
    }
    return l.fit;
}

void TextPainter::drawFigures(const Layout& l, const Run& r, float x, float y, Color c, float a, float h) {
    const auto* figures = l.figures.data() + r.firstFigure;
    // Every glyph's outline and shadow first, then the glyphs over them, as a baked run.
    for (int i = 0; i < r.figureCount; ++i) {
        Glyph& g = *figures[i].glyph;
        float pad = 0;
        // Whether alpha counts as tinted is judged on the rounded byte, the value SDL gets, so
        // 0.999 still uses the opaque kind.
        SDL_Texture* t = glyphOutline(g, static_cast<int>(h), byte(a) != 255, &pad);
        if (!t) continue;
        SDL_SetTextureColorMod(t, 10, 12, 24);
        SDL_SetTextureAlphaMod(t, byte(a));
        const SDL_FRect under{x + figures[i].x - pad, y - pad, static_cast<float>(g.w) + 2 * pad,
                              static_cast<float>(g.h) + 2 * pad};
        SDL_RenderCopyF(renderer_, t, nullptr, &under);
    }
    const Uint8 rgb[3] = {byte(c.r), byte(c.g), byte(c.b)}, alpha = byte(a);
    // The bitwise and is 255 only if all three channels are. Opaque red gives 1, white at half
    // alpha 2, red at half alpha 3.
    const int tint = ((rgb[0] & rgb[1] & rgb[2]) != 255 ? 1 : 0) + (alpha != 255 ? 2 : 0);
    for (int i = 0; i < r.figureCount; ++i) {
        // Needs no null check: glyph() hands out only glyphs whose four textures were all made.
        SDL_Texture* t = figures[i].glyph->tinted[tint];
        SDL_SetTextureColorMod(t, rgb[0], rgb[1], rgb[2]);
        SDL_SetTextureAlphaMod(t, alpha);
        const SDL_FRect dst{x + figures[i].x, y, static_cast<float>(figures[i].glyph->w),
                            static_cast<float>(figures[i].glyph->h)};
        SDL_RenderCopyF(renderer_, t, nullptr, &dst);
    }
}

void TextPainter::label(uint64_t key, const std::string& text, float x, float y, float w, float h, Color color,
                        float opacity) {
    // Plain text, so tags are shown as written, with the lowest minimum size. The key shares one
    // map with draw() and must not match that of another text.
    draw(key, text, false, x, y, w, h, color, opacity, false, kMinPx);
}

void TextPainter::endFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = layouts_.begin(); it != layouts_.end();) {
        // Only layouts expire; glyphs, their outlines and fonts are kept until the painter is
        // destroyed.
        if (it->second.used + kKeepFrames < frame_) {
            release(it->second);
            it = layouts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace plat::desktop
