/*
 * Turns shapes into coloured triangles gathered in vertices_, which flush() hands to SDL in the
 * order they were asked for. A shape shades its colour, drops out if it cannot be seen, calls
 * begin() to name the kind of fill, then adds its vertices. On the software renderer white_ is
 * set, and that one pointer switches on the runs, the pixel rows and the textured fill; elsewhere
 * a flush is a single untextured call. Clip changes flush first, so shapes already gathered keep
 * the clip they were asked for under.
 */
#include "platform/desktop/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/desktop/DrawLog.h"

namespace plat::desktop {
namespace {
constexpr float kPi = 3.14159265f;
constexpr float kDeg = kPi / 180.f;

// Segments for a full circle, growing with the radius: 40 gives 20 + 12 = 32, and from 120 up it
// stays at 72.
int segmentsFor(float r) { return std::clamp(static_cast<int>(r * 0.5f) + 12, 12, 72); }
}  // namespace

// Rounds to nearest after clamping, so 0.5 becomes 128 and an alpha of 0.999 already counts as
// 255, fully opaque.
unsigned char Painter::byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// Lightening moves each channel towards 1 and darkening scales it towards 0: 0.2 becomes 0.6 at
// amount 0.5, and 0.1 at -0.5.
Color tone(Color c, float amount) {
    if (amount >= 0) return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
    const float k = 1 + amount;
    return {c.r * k, c.g * k, c.b * k, c.a};
}

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    vertices_.reserve(4096);
    SDL_RendererInfo info;
    // Leaving here, or when the texture cannot be made, keeps white_ null, and all the code below
    // then takes the plain triangle path.
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return;
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!white_) return;
    const Uint32 texel = 0xFFFFFFFFu;
    SDL_UpdateTexture(white_, nullptr, &texel, sizeof texel);
    // A textured geometry call blends by the texture's own mode, not by the renderer's draw mode.
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    runs_.reserve(256);
    indices_.reserve(vertices_.capacity());
    outline_.reserve(512);
}

// The texture belongs to the renderer, so the renderer must still exist when the painter goes.
Painter::~Painter() {
    if (white_) SDL_DestroyTexture(white_);
}

// Must be applied once per shape: at opacity 0.5 a second pass would leave a quarter of the alpha.
// Helpers that build on other shapes, such as rect(), star() and capsule(), therefore pass their
// colour on unshaded.
Color Painter::shade(Color c) const {
    if (grey_) {
        const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        c = {l * 0.85f, l * 0.85f, l * 0.85f, c.a};
    }
    c.a *= opacity_;
    return c;
}

void Painter::vertex(float x, float y, Color c) {
    SDL_Vertex v;
    v.position = {x, y};
    v.color = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    v.tex_coord = {0, 0};
    vertices_.push_back(v);
    if (log_) log_->put('V', v);
}

// Call it before the shape's first vertex, because a new run starts at the current vertex count. A
// shape with the same fill as the last run simply extends it. Plain rectangles stay in their own
// kind whatever their alpha; other shapes are opaque only if both alphas round to 255.
void Painter::begin(bool plainRect, float alpha0, float alpha1) {
    if (!white_) return;
    const Fill fill = plainRect                                    ? Fill::PlainRects
                      : byte(alpha0) == 255 && byte(alpha1) == 255 ? Fill::Opaque
                                                                   : Fill::SeeThrough;
    if (log_) log_->put('P', fill);
    if (runs_.empty() || runs_.back().fill != fill) runs_.push_back({static_cast<int>(vertices_.size()), fill});
}

// Expects a colour already shaded and a convex outline in outline_, which it changes in place.
// Each row is filled from its leftmost to its rightmost crossing, so a hollow in the outline would
// be filled too.
void Painter::addRows(Color c) {
    const int n = static_cast<int>(outline_.size());
    if (n < 3) return;
    // The software renderer puts a triangle's corners on whole pixels (dropping the fraction)
    // and covers the pixels whose centres fall inside: the rows do the same.
    for (Point& p : outline_) p = {std::trunc(p.x), std::trunc(p.y)};
    float top = outline_[0].y, bottom = top;
    for (const Point& p : outline_) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    begin(true, c.a, c.a);
    // Visits the rows whose centre lies between top and bottom: from 2 to 5 these are rows 2, 3
    // and 4, with centres 2.5 to 4.5.
    for (int row = static_cast<int>(std::ceil(top - 0.5f)); static_cast<float>(row) + 0.5f < bottom; ++row) {
        const float yc = static_cast<float>(row) + 0.5f;
        float left = 1e9f, right = -1e9f;
        for (int i = 0; i < n; ++i) {
            const Point& a = outline_[i];
            const Point& b = outline_[(i + 1) % n];
            // Only an edge with its ends on opposite sides of the row's centre counts. This skips
            // level edges, which would make the division below divide by zero.
            if ((a.y <= yc) == (b.y <= yc)) continue;
            const float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        // Takes the pixels whose centres lie between the crossings: 2.3 to 6.7 gives x0 = 2 and x1
        // = 7, so pixels 2 to 6. With no crossing, the starting values leave x1 below x0 and the
        // row is skipped.
        const float x0 = std::ceil(left - 0.5f), x1 = std::ceil(right - 0.5f);
        if (x1 <= x0) continue;
        const float y0 = static_cast<float>(row);
        // The same corner order as in gradient(), two triangles sharing a diagonal, so that SDL
        // can recognise the pair as a rectangle and fill it as one.
        vertex(x0, y0, c);
        vertex(x1, y0, c);
        vertex(x1, y0 + 1, c);
        vertex(x0, y0, c);
        vertex(x1, y0 + 1, c);
        vertex(x0, y0 + 1, c);
    }
}

void Painter::flush() {
    const int n = static_cast<int>(vertices_.size());
    if (n > 0 && log_) log_->put('F');
    // A dry painter still has to empty the lists, or the logged vertices would pile up and be
    // drawn once it is no longer dry.
    if (dry_) {
        vertices_.clear();
        runs_.clear();
        return;
    }
    if (n > 0 && !white_) {
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), n, nullptr, 0);
    } else if (n > 0) {
        // Listed indices keep SDL from pairing triangles into rectangles, which it would copy
        // from the texel's empty source rectangle.
        while (static_cast<int>(indices_.size()) < n) indices_.push_back(static_cast<int>(indices_.size()));
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetRenderDrawBlendMode(renderer_, &blend);
        for (size_t i = 0; i < runs_.size(); ++i) {
            const int start = runs_[i].start;
            // A run ends where the next begins, the last one at n: starts 0 and 6 with 15 vertices
            // give counts of 6 and 9. A count of 0 occurs when addRows() opened a run but covered
            // no pixel centre.
            const int count = (i + 1 < runs_.size() ? runs_[i + 1].start : n) - start;
            SDL_Vertex* v = vertices_.data() + start;
            if (count <= 0) continue;
            switch (runs_[i].fill) {
                case Fill::PlainRects:
                    SDL_RenderGeometry(renderer_, nullptr, v, count, nullptr, 0);
                    break;
                case Fill::Opaque:
                    // The draw blend mode is shared renderer state, so it is put back right after
                    // the call for the runs and other drawing that follow.
                    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                    SDL_RenderGeometry(renderer_, nullptr, v, count, indices_.data(), count);
                    SDL_SetRenderDrawBlendMode(renderer_, blend);
                    break;
                case Fill::SeeThrough:
                    SDL_RenderGeometry(renderer_, white_, v, count, indices_.data(), count);
                    break;
            }
        }
    }
    vertices_.clear();
    runs_.clear();
}

// Copies the rectangle, so the caller's need not outlive the call. A null clip is logged with a
// size of -1, which sets it apart from an empty one.
void Painter::setBaseClip(const SDL_Rect* clip) {
    flush();
    hasBaseClip_ = clip != nullptr;
    if (clip) {
        baseClip_[0] = clip->x;
        baseClip_[1] = clip->y;
        baseClip_[2] = clip->w;
        baseClip_[3] = clip->h;
    }
    const SDL_Rect none{0, 0, -1, -1};
    if (log_) log_->put('B', clip ? *clip : none);
    if (!dry_) SDL_RenderSetClipRect(renderer_, clip);
}

// Narrows from the base clip each time, not from an earlier clipTo(), so calls don't nest. A base
// of 0, 0, 100, 100 and a request for 80, 80, 50, 50 give 80, 80, 20, 20; without any overlap the
// clip has no area.
void Painter::clipTo(const SDL_Rect& r) {
    flush();
    SDL_Rect c = r;
    const SDL_Rect base{baseClip_[0], baseClip_[1], baseClip_[2], baseClip_[3]};
    if (hasBaseClip_ && !SDL_IntersectRect(&base, &r, &c)) c = {base.x, base.y, 0, 0};
    if (log_) log_->put('C', c);
    if (!dry_) SDL_RenderSetClipRect(renderer_, &c);
}

void Painter::restoreClip() {
    flush();
    const SDL_Rect base{baseClip_[0], baseClip_[1], baseClip_[2], baseClip_[3]};
    const SDL_Rect none{0, 0, -1, -1};
    if (log_) log_->put('R', hasBaseClip_ ? base : none);
    if (!dry_) SDL_RenderSetClipRect(renderer_, hasBaseClip_ ? &base : nullptr);
}

void Painter::rect(float x, float y, float w, float h, Color c) { gradient(x, y, w, h, c, c); }

void Painter::gradient(float x, float y, float w, float h, Color top, Color bottom) {
    top = shade(top);
    bottom = shade(bottom);
    if (top.a <= 0 && bottom.a <= 0) return;
    // Only a single flat colour may go in as a plain rectangle; with two colours the corners
    // differ and the triangles have to be interpolated.
    begin(top.r == bottom.r && top.g == bottom.g && top.b == bottom.b && top.a == bottom.a, top.a, bottom.a);
    vertex(x, y, top);
    vertex(x + w, y, top);
    vertex(x + w, y + h, bottom);
    vertex(x, y, top);
    vertex(x + w, y + h, bottom);
    vertex(x, y + h, bottom);
}

void Painter::roundRect(float x, float y, float w, float h, float radius, Color c) {
    c = shade(c);
    if (c.a <= 0 || w <= 0 || h <= 0) return;
    // The radius is held to half the shorter side, so opposite corners cannot cross: 100 by 20
    // with radius 30 uses 10.
    const float r = std::min({radius, w / 2, h / 2});
    const float cx = x + w / 2, cy = y + h / 2;
    const int seg = std::max(3, segmentsFor(r) / 4);
    // A fan around the centre over the outline of the four corners.
    const Point corners[4] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    if (asRows(c)) {
        outline_.clear();
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i <= seg; ++i) {
                // Corner k sweeps 90 degrees from -90 + 90k, so the points run clockwise from the
                // top of the right-hand top corner, matching the order of corners[].
                const float a =
                    (-90.f + 90.f * static_cast<float>(k) + 90.f * static_cast<float>(i) / static_cast<float>(seg)) *
                    kDeg;
                outline_.push_back({corners[k].x + std::cos(a) * r, corners[k].y + std::sin(a) * r});
            }
        addRows(c);
        return;
    }
    begin(c.a);
    Point prev{};
    bool first = true;
    Point start{};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= seg; ++i) {
            const float a =
                (-90.f + 90.f * static_cast<float>(k) + 90.f * static_cast<float>(i) / static_cast<float>(seg)) * kDeg;
            const Point p{corners[k].x + std::cos(a) * r, corners[k].y + std::sin(a) * r};
            if (first) {
                start = p;
                first = false;
            } else {
                vertex(cx, cy, c);
                vertex(prev.x, prev.y, c);
                vertex(p.x, p.y, c);
            }
            // Carrying prev over from one corner to the next is what fills the straight sides
            // between the arcs.
            prev = p;
        }
    // Closes the fan between the last point and the first, filling the top edge.
    vertex(cx, cy, c);
    vertex(prev.x, prev.y, c);
    vertex(start.x, start.y, c);
}

// While the radius is at least the border's width, bands and arcs meet without overlapping, so a
// see-through border keeps an even tone.
void Painter::roundFrame(float x, float y, float w, float h, float radius, float width, Color c) {
    // Four bands and the corner arcs.
    const float r = std::min({radius, w / 2, h / 2});
    rect(x + r, y, w - 2 * r, width, c);
    rect(x + r, y + h - width, w - 2 * r, width, c);
    rect(x, y + r, width, h - 2 * r, c);
    rect(x + w - width, y + r, width, h - 2 * r, c);
    if (r > 0) {
        ring(x + w - r, y + r, r - width, r, c, 0, 90);
        ring(x + w - r, y + h - r, r - width, r, c, 90, 90);
        ring(x + r, y + h - r, r - width, r, c, 180, 90);
        ring(x + r, y + r, r - width, r, c, 270, 90);
    }
}

void Painter::ellipse(float cx, float cy, float rx, float ry, Color c) {
    c = shade(c);
    if (c.a <= 0 || rx <= 0 || ry <= 0) return;
    const int seg = segmentsFor(std::max(rx, ry));
    if (asRows(c)) {
        outline_.clear();
        outline_.push_back({cx + rx, cy});
        // Stops before seg because addRows() joins the last point to the first by itself; the fan
        // below runs to seg to close the circle.
        for (int i = 1; i < seg; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(seg);
            outline_.push_back({cx + std::cos(a) * rx, cy + std::sin(a) * ry});
        }
        addRows(c);
        return;
    }
    begin(c.a);
    float px = cx + rx, py = cy;
    for (int i = 1; i <= seg; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(seg);
        const float x = cx + std::cos(a) * rx, y = cy + std::sin(a) * ry;
        vertex(cx, cy, c);
        vertex(px, py, c);
        vertex(x, y, c);
        px = x;
        py = y;
    }
}

void Painter::ring(float cx, float cy, float inner, float outer, Color c, float fromDeg, float sweepDeg) {
    c = shade(c);
    if (c.a <= 0 || outer <= 0 || sweepDeg <= 0) return;
    inner = std::max(0.f, inner);
    // The arc gets its share of a full circle's segments: an outer radius of 40 over 90 degrees
    // gets 32 / 4 = 8, and a thin slice at least 2.
    const int seg = std::max(2, static_cast<int>(static_cast<float>(segmentsFor(outer)) * sweepDeg / 360.f));
    begin(c.a);
    auto at = [&](float deg, float r) {
        // Subtracting 90 puts zero at the top; with y pointing down, growing angles then run
        // clockwise.
        const float a = (deg - 90.f) * kDeg;
        return Point{cx + std::cos(a) * r, cy + std::sin(a) * r};
    };
    Point pi = at(fromDeg, inner), po = at(fromDeg, outer);
    for (int i = 1; i <= seg; ++i) {
        const float d = fromDeg + sweepDeg * static_cast<float>(i) / static_cast<float>(seg);
        const Point ni = at(d, inner), no = at(d, outer);
        vertex(pi.x, pi.y, c);
        vertex(po.x, po.y, c);
        vertex(no.x, no.y, c);
        vertex(pi.x, pi.y, c);
        vertex(no.x, no.y, c);
        vertex(ni.x, ni.y, c);
        pi = ni;
        po = no;
    }
}

// Fans out from the average of the corners, so each edge must be in plain view from there. It
// stays with triangles even when see-through, because a star's notches would be lost in rows.
void Painter::polygon(const Point* points, int count, Color c) {
    c = shade(c);
    if (c.a <= 0 || count < 3) return;
    begin(c.a);
    float cx = 0, cy = 0;
    for (int i = 0; i < count; ++i) {
        cx += points[i].x;
        cy += points[i].y;
    }
    cx /= static_cast<float>(count);
    cy /= static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % count];
        vertex(cx, cy, c);
        vertex(a.x, a.y, c);
        vertex(b.x, b.y, c);
    }
}

void Painter::star(float cx, float cy, float outer, float inner, Color c, int points) {
    Point p[24];
    // At most 12 points, so 24 corners, exactly what p holds.
    const int n = std::clamp(points, 3, 12) * 2;
    for (int i = 0; i < n; ++i) {
        // Tips and notches alternate from the top, 180 / points degrees apart: 36 for a
        // five-pointed star.
        const float a = (-90.f + 180.f * static_cast<float>(i) / static_cast<float>(n / 2)) * kDeg;
        const float r = i % 2 ? inner : outer;
        p[i] = {cx + std::cos(a) * r, cy + std::sin(a) * r};
    }
    polygon(p, n, c);
}

void Painter::line(float x0, float y0, float x1, float y1, float width, Color c) {
    c = shade(c);
    const float dx = x1 - x0, dy = y1 - y0;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (c.a <= 0 || len <= 0) return;
    // Half the width at right angles to the line: from (0, 0) to (10, 0) with width 4 the offset
    // is (0, 2). The length check above keeps this from dividing by zero.
    const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    if (asRows(c)) {
        outline_.clear();
        outline_.push_back({x0 + nx, y0 + ny});
        outline_.push_back({x1 + nx, y1 + ny});
        outline_.push_back({x1 - nx, y1 - ny});
        outline_.push_back({x0 - nx, y0 - ny});
        addRows(c);
        return;
    }
    begin(c.a);
    vertex(x0 + nx, y0 + ny, c);
    vertex(x1 + nx, y1 + ny, c);
    vertex(x1 - nx, y1 - ny, c);
    vertex(x0 + nx, y0 + ny, c);
    vertex(x1 - nx, y1 - ny, c);
    vertex(x0 - nx, y0 - ny, c);
}

// With both ends at one point line() draws nothing, and the circles still leave a disc.
void Painter::capsule(float x0, float y0, float x1, float y1, float radius, Color c) {
    line(x0, y0, x1, y1, radius * 2, c);
    circle(x0, y0, radius, c);
    circle(x1, y1, radius, c);
}

// The four ellipses are stacked, so the glow builds up inwards: with a full alpha the rim shows
// 0.28 and the centre 1 - 0.72^4, about 0.73.
void Painter::glow(float cx, float cy, float rx, float ry, Color c) {
    for (int i = 4; i >= 1; --i) {
        const float k = static_cast<float>(i) / 4.f;
        ellipse(cx, cy, rx * k, ry * k, c.withAlpha(c.a * 0.28f));
    }
}

}  // namespace plat::desktop
