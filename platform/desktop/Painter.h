#pragma once
// Flat shapes on the window's canvas (1920x1080, origin top-left, y down) through SDL's
// geometry calls, gathered into one call until something else is drawn (flush): rectangles, rounded rectangles,
// ellipses, rings and arcs, convex polygons, stars, thick lines and capsules, vertical gradients. Every colour is
// multiplied by the current opacity and, when the grey look is on, turned to grey.
// On SDL's software renderer a blended triangle without a texture is filled through a surface
// made and freed for it, so there the gathered shapes are sorted into runs: plain rectangles
// (which it fills as rectangles), opaque triangles (written without blending, the same
// pixels) and see-through ones. A see-through convex shape (an ellipse, a rounded rectangle, a
// thick line) becomes the pixel rows it covers, as plain rectangles; other see-through
// triangles are drawn with a one-texel white texture, which the renderer blends in place.
#include <vector>

#include "platform/core/Color.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;

namespace plat::desktop {

class DrawLog;

struct Point {
    float x = 0, y = 0;
};

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }

    // While a log is set, everything that puts pixels down (each vertex and fill, each clip,
    // each flush) is written to it too; dry, nothing is drawn, only logged.
    void setLog(DrawLog* log, bool dry) {
        log_ = log;
        dry_ = dry;
    }

    // Multiplies the alpha of everything drawn after (canvas groups, fades).
    void setOpacity(float opacity) { opacity_ = opacity; }
    float opacity() const { return opacity_; }
    void setGrey(bool grey) { grey_ = grey; }
    // The area everything is drawn inside (a scroll view's viewport), or none for the whole
    // target; clipTo narrows it for one shape and restoreClip goes back to it.
    void setBaseClip(const SDL_Rect* clip);
    void clipTo(const SDL_Rect& r);
    void restoreClip();
    bool grey() const { return grey_; }

    void rect(float x, float y, float w, float h, Color c);
    void gradient(float x, float y, float w, float h, Color top, Color bottom);
    void roundRect(float x, float y, float w, float h, float radius, Color c);
    // A rounded rectangle's border of the given width.
    void roundFrame(float x, float y, float w, float h, float radius, float width, Color c);
    void ellipse(float cx, float cy, float rx, float ry, Color c);
    void circle(float cx, float cy, float r, Color c) { ellipse(cx, cy, r, r, c); }
    // A ring between two radii over an arc (degrees, clockwise from the top).
    void ring(float cx, float cy, float inner, float outer, Color c, float fromDeg = 0, float sweepDeg = 360);
    // A polygon that is star-shaped around its first point's centroid (convex ones, stars).
    void polygon(const Point* points, int count, Color c);
    void star(float cx, float cy, float outer, float inner, Color c, int points = 5);
    void line(float x0, float y0, float x1, float y1, float width, Color c);
    void capsule(float x0, float y0, float x1, float y1, float radius, Color c);
    // A soft glow: concentric ellipses fading out.
    void glow(float cx, float cy, float rx, float ry, Color c);

    Color shade(Color c) const;
    // Draws the shapes gathered so far: before anything is drawn another way (a text) and at
    // the end of a frame, so everything lands in the order it was asked for.
    void flush();

private:
    void vertex(float x, float y, Color c);
    enum class Fill : unsigned char { PlainRects, Opaque, SeeThrough };
    // Starts a shape of the given colours (alpha as drawn).
    void begin(bool plainRect, float alpha0, float alpha1);
    void begin(float alpha) { begin(false, alpha, alpha); }
    // On the software renderer, a see-through colour: the convex outline gathered in outline_
    // is added as the rows of pixels whose centres it covers (true), not as triangles.
    bool asRows(Color c) const { return white_ && byte(c.a) < 255; }
    void addRows(Color c);
    static unsigned char byte(float v);

    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
    // The software renderer's white texel, and where the gathered vertices change from one
    // fill to another (only on the software renderer).
    SDL_Texture* white_ = nullptr;
    struct Run {
        int start;
        Fill fill;
    };
    std::vector<Run> runs_;
    std::vector<int> indices_;  // 0, 1, 2, ...: triangles SDL takes as they are
    std::vector<Point> outline_;
    DrawLog* log_ = nullptr;
    bool dry_ = false;
    float opacity_ = 1;
    bool grey_ = false;
    int baseClip_[4] = {0, 0, 0, 0};  // x, y, w, h of the base clip
    bool hasBaseClip_ = false;
};

// Lighter (amount > 0) or darker (amount < 0) by a fraction, alpha kept.
Color tone(Color c, float amount);
// Component-wise product (a tint over an art colour).
inline Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace plat::desktop
