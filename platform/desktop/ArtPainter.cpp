/*
 * Paints sprites, effects, particles and scrolling arena layers from simple shapes, with no image
 * files read here. Each picture is computed from the arguments of its call: animation comes from
 * the age, time or shift passed in, and variety from a seeded hash, so equal arguments give equal
 * shapes. Shapes go to p_ and captions to text_, and p_ is flushed before each caption. Within a
 * picture the call order is the stacking order, back to front. Screen y grows downward.
 */
#include "platform/desktop/ArtPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/desktop/TextPainter.h"

namespace plat::desktop {
namespace {
constexpr float kPi = 3.14159265f;

// A small deterministic hash for procedural variety.
float noise(uint32_t seed, int i) {
    // Unsigned arithmetic wraps, so overflow is harmless here. The added 1 keeps seed 0 with index
    // 0 from starting at zero, which every later step would leave at zero.
    uint32_t x = seed * 747796405u + static_cast<uint32_t>(i) * 2891336453u + 1u;
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    // The low 24 bits fit a float exactly, so the result runs from 0 to 1 with both ends possible.
    return static_cast<float>(x & 0xffffff) / static_cast<float>(0xffffff);
}

// Brings v into one period, also for negative input. fmod keeps the sign of v, so wrap(-100, 2400)
// first gets -100 and then returns 2300. The period must be positive.
float wrap(float v, float period) {
    float m = std::fmod(v, period);
    return m < 0 ? m + period : m;
}
}  // namespace

void ArtPainter::caption(const SpriteDraw& d, Color color, float inset) {
    if (!d.label || d.label->empty()) return;
    // Shapes queued so far have to go out before the text, or the caption could end up beneath the
    // shape it belongs to.
    p_.flush();
    // The xor gives the text a key of its own that stays the same for the same sprite; the
    // backdrop and banner use the same constant. The text box starts 18% down and is 62% high, so
    // in a sprite 100 high it spans 18 to 80, moved by 4 when pressed.
    text_.label(d.key ^ 0x5bd1e995ull, *d.label, d.x + inset, d.y + d.h * 0.18f + (d.pressed ? 4.f : 0.f),
                d.w - 2 * inset, d.h * 0.62f, color, p_.opacity());
}

// Draws the face, its shadow and gloss, then the caption, for both the round and the rectangular
// button. Pressing lowers the face by down and shortens the shadow's drop. At height 100 the
// shadow sits 6 below at rest, and 4 + 2 = 6 when pressed, so the face seems to sink onto a shadow
// that stays put.
void ArtPainter::button(const SpriteArt& art, const SpriteDraw& d, bool round) {
    const Color fill = multiply(art.fill, d.tint);
    const Color edge = multiply(art.edge, d.tint);
    const float drop = d.pressed ? 2.f : std::max(4.f, d.h * 0.06f);
    const float down = d.pressed ? std::max(3.f, d.h * 0.04f) : 0.f;
    if (round) {
        const float r = std::min(d.w, d.h) / 2;
        const float cx = d.x + d.w / 2, cy = d.y + d.h / 2 + down;
        // The shadow's alpha follows fill.a, so it fades together with a translucent button.
        p_.circle(cx, cy + drop, r * 0.96f, Color(0, 0, 0, 0.35f * fill.a));
        p_.circle(cx, cy, r * 0.96f, tone(edge, -0.2f));
        p_.circle(cx, cy, r * 0.86f, d.pressed ? tone(fill, -0.25f) : fill);
        p_.ellipse(cx, cy - r * 0.35f, r * 0.6f, r * 0.3f, tone(fill, 0.25f).withAlpha(0.5f * fill.a));
        if (d.focused) p_.ring(cx, cy, r, r + 6, Color(1, 1, 0.6f, 0.9f));
    } else {
        // The corner radius stops growing at 26, reached at a height of about 87.
        const float rad = std::min(d.h * 0.3f, 26.f);
        p_.roundRect(d.x, d.y + drop + down, d.w, d.h, rad, Color(0, 0, 0, 0.35f * fill.a));
        p_.roundRect(d.x, d.y + down, d.w, d.h, rad, tone(edge, -0.15f));
        // The border is 6% of the shorter side but at least 3. A 200 by 100 button gets b = 6 and
        // an inner radius of 26 - 6 = 20, which keeps the inner and outer corners concentric.
        const float b = std::max(3.f, std::min(d.w, d.h) * 0.06f);
        p_.roundRect(d.x + b, d.y + b + down, d.w - 2 * b, d.h - 2 * b, rad - b, d.pressed ? tone(fill, -0.25f) : fill);
        p_.roundRect(d.x + b * 2, d.y + b * 1.5f + down, d.w - 4 * b, (d.h - 2 * b) * 0.42f, rad - b,
                     tone(fill, 0.22f).withAlpha(0.55f * fill.a));
        // The focus frame lies 6 outside the button on each side and moves down with it. Its
        // radius grows by the same 6 to follow the corners.
        if (d.focused) p_.roundFrame(d.x - 6, d.y - 6 + down, d.w + 12, d.h + 12, rad + 6, 5, Color(1, 1, 0.6f, 0.9f));
    }
    // The caption works from a shifted copy because d is const. Pressed, it moves by down and by
    // caption's own 4, so by 8 at height 100.
    SpriteDraw shifted = d;
    shifted.y += down;
    // Only the tint's alpha reaches the label; its red, green and blue do not, so a tinted button
    // keeps its text colour.
    caption(shifted, multiply(art.accent, Color(1, 1, 1, d.tint.a)), std::min(d.w, d.h) * 0.12f);
}

// Picks the drawing by art.shape, after tinting the three art colours and working out the centre
// and the half-size r of the shorter side. Most shapes are proportions of r, so they scale with
// the sprite and stay undistorted in a box that is not square.
void ArtPainter::sprite(const SpriteArt& art, const SpriteDraw& d) {
    const Color fill = multiply(art.fill, d.tint);
    const Color edge = multiply(art.edge, d.tint);
    const Color accent = multiply(art.accent, d.tint);
    const float cx = d.x + d.w / 2, cy = d.y + d.h / 2;
    const float r = std::min(d.w, d.h) / 2;
    // A fill below one cuts the shape from the right (bars use their own fill below).
    // An avatar's bust stays inside its frame.
    const bool clip =
        (d.fill < 0.999f && art.shape != Shape::Bar && art.shape != Shape::Ring) || art.shape == Shape::Avatar;
    if (clip) {
        const bool avatar = art.shape == Shape::Avatar;
        // The clip's width carries the fill: a sprite 200 wide with fill 0.25 shows its left 50.
        // Other shapes get 20 of spare height above and below, room for parts that reach outside
        // the box such as a button's shadow, while an avatar is cut exactly at its box.
        const SDL_Rect c{static_cast<int>(d.x), static_cast<int>(d.y - (avatar ? 0.f : 20.f)),
                         static_cast<int>(d.w * std::min(d.fill, 1.f)), static_cast<int>(d.h + (avatar ? 0.f : 40.f))};
        p_.clipTo(c);
    }
    switch (art.shape) {
        case Shape::None:
            break;
        case Shape::Panel: {
            const float rad = std::min(std::min(d.w, d.h) * 0.1f, 30.f);
            p_.roundRect(d.x, d.y, d.w, d.h, rad, fill);
            // The sheen fades to zero alpha and is inset by the corner radius, so its square ends
            // do not show in the rounded corners.
            p_.gradient(d.x + rad, d.y + 4, d.w - 2 * rad, std::min(d.h * 0.25f, 60.f),
                        tone(fill, 0.15f).withAlpha(0.6f * fill.a), fill.withAlpha(0));
            // Border thickness is 2% of the shorter side, held between 2 and 6: a side of 50 gives
            // 2, a side of 400 gives 6.
            p_.roundFrame(d.x, d.y, d.w, d.h, rad, std::clamp(std::min(d.w, d.h) * 0.02f, 2.f, 6.f), edge);
            caption(d, accent, 12);
            break;
        }
        case Shape::Button:
            button(art, d, false);
            break;
        case Shape::RoundButton:
            button(art, d, true);
            break;
        case Shape::Coin: {
            // This dark disc is the same size as the next one but 8% of r lower, so only a
            // crescent of it stays visible as the coin's thickness.
            p_.circle(cx, cy + r * 0.08f, r * 0.95f, tone(fill, -0.45f));
            p_.circle(cx, cy, r * 0.95f, tone(fill, -0.15f));
            p_.circle(cx, cy, r * 0.78f, fill);
            p_.ring(cx, cy, r * 0.62f, r * 0.7f, tone(fill, -0.25f));
            p_.capsule(cx, cy - r * 0.32f, cx, cy + r * 0.32f, r * 0.1f, tone(fill, -0.3f));
            p_.ellipse(cx - r * 0.3f, cy - r * 0.38f, r * 0.22f, r * 0.12f, Color(1, 1, 0.9f, 0.7f * fill.a));
            break;
        }
        case Shape::Gem: {
            const float w = r * 0.95f, top = cy - r * 0.55f, mid = cy - r * 0.15f, bottom = cy + r * 0.9f;
            // The crown and the point share the edge at mid, so the two must change together or a
            // gap opens between them.
            const Point crown[] = {{cx - w * 0.55f, top}, {cx + w * 0.55f, top}, {cx + w, mid}, {cx - w, mid}};
            const Point point[] = {{cx - w, mid}, {cx + w, mid}, {cx, bottom}};
            p_.polygon(crown, 4, tone(fill, 0.25f));
            p_.polygon(point, 3, fill);
            const Point facet[] = {{cx - w * 0.35f, mid}, {cx + w * 0.35f, mid}, {cx, bottom}};
            p_.polygon(facet, 3, tone(fill, -0.2f));
            p_.line(cx - w, mid, cx + w, mid, std::max(1.5f, r * 0.05f), tone(fill, 0.5f));
            p_.ellipse(cx - w * 0.3f, top + r * 0.12f, r * 0.16f, r * 0.07f, Color(1, 1, 1, 0.8f * fill.a));
            break;
        }
        case Shape::Star:
            // A larger, slightly lowered star underneath leaves an outline that is heavier at the
            // bottom.
            p_.star(cx, cy + r * 0.05f, r, r * 0.45f, tone(edge, -0.2f));
            p_.star(cx, cy, r * 0.84f, r * 0.38f, fill);
            p_.star(cx - r * 0.1f, cy - r * 0.15f, r * 0.3f, r * 0.14f, tone(fill, 0.45f));
            break;
        case Shape::Lock: {
            // Ring angles start at the top and run clockwise, so 180 degrees from 270 is the upper
            // half: the arch of the shackle. The two rectangles continue its band from 0.34 r to
            // 0.5 r downward, and the body drawn next covers their lower ends.
            p_.ring(cx, cy - r * 0.2f, r * 0.34f, r * 0.5f, edge, 270, 180);
            p_.rect(cx - r * 0.5f, cy - r * 0.2f, r * 0.16f, r * 0.25f, edge);
            p_.rect(cx + r * 0.34f, cy - r * 0.2f, r * 0.16f, r * 0.25f, edge);
            p_.roundRect(cx - r * 0.7f, cy, r * 1.4f, r * 0.95f, r * 0.15f, fill);
            p_.circle(cx, cy + r * 0.38f, r * 0.14f, tone(fill, -0.6f));
            p_.rect(cx - r * 0.05f, cy + r * 0.4f, r * 0.1f, r * 0.3f, tone(fill, -0.6f));
            break;
        }
        case Shape::Dot:
            p_.circle(cx, cy, r, edge);
            p_.circle(cx, cy, r * 0.78f, fill);
            p_.ellipse(cx - r * 0.25f, cy - r * 0.3f, r * 0.25f, r * 0.15f, Color(1, 1, 1, 0.6f * fill.a));
            caption(d, accent, 0);
            break;
        case Shape::Bar: {
            const float rad = d.h / 2;
            p_.roundRect(d.x, d.y, d.w, d.h, rad, Color(0.05f, 0.05f, 0.08f, 0.85f * d.tint.a));
            const float inset = std::max(2.f, d.h * 0.12f);
            // The clamp keeps the fill inside the track for values outside 0 to 1. A bar of 300 by
            // 40 has an inset of 4.8, so fill 0.5 gives a width of 145.2.
            const float fw = (d.w - 2 * inset) * std::clamp(d.fill, 0.f, 1.f);
            // A sliver of half a unit or less is skipped, leaving just the track and the frame.
            if (fw > 0.5f) {
                p_.roundRect(d.x + inset, d.y + inset, fw, d.h - 2 * inset, rad - inset, fill);
                p_.roundRect(d.x + inset, d.y + inset, fw, (d.h - 2 * inset) * 0.4f, rad - inset,
                             tone(fill, 0.35f).withAlpha(0.6f * fill.a));
            }
            p_.roundFrame(d.x, d.y, d.w, d.h, rad, 2.5f, edge);
            break;
        }
        case Shape::Ring:
            // A countdown that has run out leaves nothing behind (no empty dark track).
            if (d.fill <= 0.f) break;
            p_.ring(cx, cy, r * 0.7f, r, Color(0.05f, 0.05f, 0.08f, 0.7f * d.tint.a));
            // The arc starts at the top and runs clockwise, 90 degrees for fill 0.25. It is
            // slightly narrower than the track, which leaves a dark rim on both sides.
            p_.ring(cx, cy, r * 0.72f, r * 0.98f, fill, 0, 360.f * std::clamp(d.fill, 0.f, 1.f));
            break;
        case Shape::Joystick: {
            p_.circle(cx, cy, r * 0.9f, fill);
            p_.ring(cx, cy, r * 0.84f, r * 0.9f, edge);
            // knobY is positive upward, hence the minus. With r = 100 and knobX = 1 the knob's
            // centre moves 45 and its edge, 38 further, reaches 83, just inside the ring that
            // begins at 84.
            const float kx = cx + d.knobX * r * 0.45f, ky = cy - d.knobY * r * 0.45f;
            p_.circle(kx, ky + 6, r * 0.38f, Color(0, 0, 0, 0.3f * fill.a));
            p_.circle(kx, ky, r * 0.38f, edge);
            p_.circle(kx, ky, r * 0.3f, accent);
            for (int i = 0; i < 4; ++i) {
                const float a = static_cast<float>(i) * kPi / 2;
                const float ax = cx + std::cos(a) * r * 0.72f, ay = cy + std::sin(a) * r * 0.72f;
                p_.circle(ax, ay, r * 0.05f, edge);
            }
            break;
        }
        case Shape::Avatar: {
            // The family's portrait: its colours, head silhouette and chest emblem; creeps
            // darker in a plain frame, elites in silver, bosses in red with a dark glow, the
            // awakened forms in their aura's colour with two or three stars.
            const FamilyArt* f = d.family;
            const float dim = d.rank == Rank::Creep ? -0.25f : 0.f;
            // Tints first, then darkens for creeps. The fallbacks fill and accent are already
            // tinted, so they must not pass through col again.
            auto col = [&](Color c) { return tone(multiply(c, d.tint), dim); };
            const Color body = f ? col(f->body) : fill;
            const Color trim = f ? col(f->trim) : accent;
            Color frame = edge;
            if (d.rank == Rank::Creep) frame = multiply(Color(0.45f, 0.47f, 0.52f, 1), d.tint);
            if (d.rank == Rank::Elite) frame = multiply(Color(0.85f, 0.87f, 0.93f, 1), d.tint);
            if (d.rank == Rank::Boss) frame = multiply(Color(0.85f, 0.12f, 0.15f, 1), d.tint);
            // This comes after the rank tests on purpose: a form above 0 replaces the rank's frame
            // colour, provided there is a family to take the aura from.
            if (d.form > 0 && f) frame = col(f->aura);
            p_.roundRect(d.x, d.y, d.w, d.h, r * 0.25f, frame);
            p_.roundRect(d.x + 4, d.y + 4, d.w - 8, d.h - 8, r * 0.22f, tone(body, -0.5f));
            if (d.rank == Rank::Boss) p_.glow(cx, cy, r * 0.9f, r * 0.9f, Color(0.4f, 0.02f, 0.08f, 0.6f * d.tint.a));
            if (d.form > 0 && f) p_.glow(cx, cy, r * 0.85f, r * 0.85f, col(f->aura).withAlpha(0.35f * d.tint.a));
            // The bust's centre lies almost on the bottom edge. In a 100 by 100 box the ellipse
            // spans about 75 to 120, and the clip set above hides what falls below 100.
            p_.ellipse(cx, d.y + d.h * 0.98f, r * 0.75f, r * 0.45f, body);
            p_.ellipse(cx, d.y + d.h * 0.98f - r * 0.3f, r * 0.3f, r * 0.1f, trim);
            if (f && f->emblem != "none") drawEmblem(p_, f->emblem, cx, d.y + d.h * 0.9f, r * 0.14f, trim);
            if (f) {
                drawHead(p_, f->head, cx, cy - r * 0.12f, r * 0.4f, 0,
                         {body, trim, col(f->skin), col(f->hair), Color(1, 1, 1, d.tint.a)});
                // A boss gets two horns added unless its head shape already is "horns". The points
                // use the same centre and size as the drawHead call, so a change there has to be
                // repeated here or the horns come off the head.
                if (d.rank == Rank::Boss && f->head != "horns") {
                    const float hx = cx, hy = cy - r * 0.12f, hr = r * 0.4f;
                    const Point a[] = {{hx - hr * 0.7f, hy - hr * 0.5f},
                                       {hx - hr * 0.2f, hy - hr * 0.8f},
                                       {hx - hr * 0.9f, hy - hr * 1.7f}};
                    const Point b[] = {{hx + hr * 0.7f, hy - hr * 0.5f},
                                       {hx + hr * 0.2f, hy - hr * 0.8f},
                                       {hx + hr * 0.9f, hy - hr * 1.7f}};
                    p_.polygon(a, 3, Color(0.9f, 0.85f, 0.75f, d.tint.a));
                    p_.polygon(b, 3, Color(0.9f, 0.85f, 0.75f, d.tint.a));
                }
            } else {
                p_.circle(cx, cy - r * 0.12f, r * 0.42f, body);
                p_.rect(cx - r * 0.3f, cy - r * 0.2f, r * 0.6f, r * 0.12f, trim);
            }
            // The loop includes d.form itself, so form 1 gives two stars and form 2 gives three.
            // They run leftward from the top right corner: in a 100 wide box at x 90, 75 and 60.
            // The elite star takes the left corner, clear of them.
            if (d.form > 0 && f)
                for (int i = 0; i <= d.form; ++i)
                    p_.star(d.x + d.w - r * 0.2f - static_cast<float>(i) * r * 0.3f, d.y + r * 0.22f, r * 0.15f,
                            r * 0.07f, col(f->aura));
            if (d.rank == Rank::Elite)
                p_.star(d.x + r * 0.22f, d.y + r * 0.22f, r * 0.15f, r * 0.07f, Color(0.9f, 0.92f, 1, d.tint.a));
            break;
        }
        case Shape::Wheel: {
            // Eight sectors turning with the object, alternating two colours, the last one gold
            // (the hero sector); the rim, its studs and the hub stay round.
            p_.circle(cx, cy + r * 0.04f, r, Color(0, 0, 0, 0.35f * fill.a));
            p_.circle(cx, cy, r, tone(edge, -0.3f));
            for (int i = 0; i < 8; ++i) {
                // Sector i is centred i*45 degrees counter-clockwise of the top, before the turn.
                const float centre = -(static_cast<float>(i) * 45.f + d.angle);
                // Sector 7 is the gold one. At angle 0 it is centred 45 degrees clockwise of the
                // top, and an angle of 45 brings it exactly to the top.
                const Color c = i == 7 ? multiply(Color(0.95f, 0.72f, 0.15f, 1), d.tint) : (i % 2 ? accent : fill);
                // The arc starts half a sector before its centre, so eight sweeps of 45 degrees
                // close the circle without gaps.
                p_.ring(cx, cy, r * 0.16f, r * 0.9f, c, centre - 22.5f, 45.f);
                // A lighter strip over the first 6 degrees of each sector marks the border to its
                // neighbour.
                p_.ring(cx, cy, r * 0.16f, r * 0.9f, tone(c, 0.18f).withAlpha(0.5f * c.a), centre - 22.5f, 6.f);
            }
            p_.ring(cx, cy, r * 0.9f, r * 0.97f, edge);
            for (int i = 0; i < 16; ++i) {
                // The angle is subtracted as it is for the sectors, so the studs turn with them.
                // At 22.5 degrees apart, they fall on the sectors' centres and borders alike.
                const float a = (static_cast<float>(i) * 22.5f - d.angle) * kPi / 180.f;
                p_.circle(cx + std::sin(a) * r * 0.935f, cy - std::cos(a) * r * 0.935f, r * 0.022f,
                          Color(1, 1, 0.9f, fill.a));
            }
            p_.circle(cx, cy, r * 0.17f, tone(edge, -0.2f));
            p_.circle(cx, cy, r * 0.13f, edge);
            break;
        }
        case Shape::Video: {
            // A screen with a play triangle: a rewarded video.
            p_.roundRect(cx - r * 0.95f, cy - r * 0.7f, r * 1.9f, r * 1.4f, r * 0.3f, edge);
            p_.roundRect(cx - r * 0.82f, cy - r * 0.57f, r * 1.64f, r * 1.14f, r * 0.22f, fill);
            const Point play[] = {
                {cx - r * 0.28f, cy - r * 0.4f}, {cx + r * 0.45f, cy}, {cx - r * 0.28f, cy + r * 0.4f}};
            p_.polygon(play, 3, accent);
            break;
        }
        case Shape::Pointer: {
            // A pointer at the top of the wheel, its tip down.
            const Point tip[] = {{cx - d.w * 0.5f, d.y}, {cx + d.w * 0.5f, d.y}, {cx, d.y + d.h}};
            const Point in[] = {
                {cx - d.w * 0.34f, d.y + d.h * 0.1f}, {cx + d.w * 0.34f, d.y + d.h * 0.1f}, {cx, d.y + d.h * 0.8f}};
            p_.polygon(tip, 3, edge);
            p_.polygon(in, 3, fill);
            p_.circle(cx, d.y + d.h * 0.2f, d.w * 0.12f, tone(fill, 0.4f));
            break;
        }
        // Both tests must hold for the circle: 120 by 120 is drawn round, while an 800 by 800 area
        // is filled as a rectangle.
        case Shape::Fog:
            // A square fog covers a round control; anything else is a plain veil.
            if (std::fabs(d.w - d.h) < 1 && d.w < 600)
                p_.circle(cx, cy, r, fill);
            else
                p_.rect(d.x, d.y, d.w, d.h, fill);
            break;
        case Shape::Close:
            p_.circle(cx, cy, r, edge);
            p_.circle(cx, cy, r * 0.82f, fill);
            p_.line(cx - r * 0.4f, cy - r * 0.4f, cx + r * 0.4f, cy + r * 0.4f, r * 0.18f, accent);
            p_.line(cx + r * 0.4f, cy - r * 0.4f, cx - r * 0.4f, cy + r * 0.4f, r * 0.18f, accent);
            break;
        case Shape::Mark:
            p_.glow(cx, cy, r, r, fill.withAlpha(0.5f * fill.a));
            p_.star(cx, cy, r * 0.9f, r * 0.45f, fill, 8);
            p_.star(cx, cy, r * 0.5f, r * 0.25f, accent, 8);
            break;
        case Shape::Backdrop: {
            p_.gradient(d.x, d.y, d.w, d.h, fill, edge);
            // Dividing by 6 puts the first of the seven rays at the left edge and the last at the
            // right. Each slants to the right and widens from 80 at the top to 120 at the bottom.
            for (int i = 0; i < 7; ++i) {
                const float x = d.x + d.w * (static_cast<float>(i) / 6.f);
                const Point ray[] = {{x - 40, d.y}, {x + 40, d.y}, {x + 240, d.y + d.h}, {x + 120, d.y + d.h}};
                p_.polygon(ray, 4, accent.withAlpha(0.05f * accent.a));
            }
            // A titled backdrop (the loading screen) shows an emblem over its title.
            if (d.label && !d.label->empty()) {
                // The title hangs from the emblem: on 1920 by 1080 er is 216 and ey is 432, so the
                // text starts at about 670. Moving or resizing the emblem moves the title too.
                const float ey = d.y + d.h * 0.4f, er = std::min(d.w, d.h) * 0.2f;
                p_.glow(cx, ey, er * 1.6f, er * 1.6f, accent.withAlpha(0.18f * accent.a));
                p_.line(cx - er * 1.4f, ey + er * 0.9f, cx + er * 1.4f, ey - er * 0.9f, er * 0.16f, tone(fill, 0.3f));
                p_.line(cx - er * 1.4f, ey - er * 0.9f, cx + er * 1.4f, ey + er * 0.9f, er * 0.16f, tone(fill, 0.3f));
                p_.star(cx, ey, er, er * 0.42f, tone(accent, -0.3f));
                p_.star(cx, ey, er * 0.82f, er * 0.34f, accent);
                p_.flush();
                text_.label(d.key ^ 0x5bd1e995ull, *d.label, d.x, ey + er * 1.1f, d.w, d.h * 0.11f, accent,
                            p_.opacity());
            }
            break;
        }
        case Shape::Banner:
            p_.glow(cx, cy, d.w * 0.5f, d.h * 0.45f, fill.withAlpha(0.7f * fill.a));
            p_.star(cx, cy, r * 0.95f, r * 0.55f, fill.withAlpha(0.5f * fill.a), 12);
            if (d.label) {
                p_.flush();
                // The text is drawn directly and not through caption, so it gets the full width,
                // 80% of the height and no shift when pressed.
                text_.label(d.key ^ 0x5bd1e995ull, *d.label, d.x, d.y + d.h * 0.1f, d.w, d.h * 0.8f, accent,
                            p_.opacity());
            }
            break;
        case Shape::Hand: {
            // The finger is drawn first so that the palm covers its lower end.
            p_.capsule(cx, cy - r * 0.2f, cx, cy - r * 0.95f, r * 0.16f, fill);
            p_.roundRect(cx - r * 0.45f, cy - r * 0.25f, r * 0.9f, r * 0.9f, r * 0.3f, fill);
            p_.roundFrame(cx - r * 0.45f, cy - r * 0.25f, r * 0.9f, r * 0.9f, r * 0.3f, 3, edge);
            break;
        }
    }
    // The switch must be left by break and not by return, or the clip would stay on for whatever
    // is drawn next.
    if (clip) p_.restoreClip();
}

// Draws one moment of an effect centred on cx, cy. Burst, flash and dust fade out by age and then
// stay fully transparent, whereas the others go on for as long as they are drawn. The sign of
// facing selects the side for the orb, shield and beam.
void ArtPainter::effect(const EffectArt& art, Color color, float cx, float cy, float size, float age, float facing) {
    const Color c = color;
    // Swings between 0.7 and 1, one cycle for about every 0.35 of age.
    const float pulse = 0.85f + 0.15f * std::sin(age * 18.f);
    const float r = size / 2;
    switch (art.shape) {
        case EffectShape::None:
            break;
        case EffectShape::Burst: {
            // Progress stops at 1 once age reaches 0.35. Halfway, at 0.175, the rays reach from
            // 0.5 r to 1.05 r at half alpha, so they fly outward while they fade.
            const float t = std::min(age / 0.35f, 1.f);
            const float a = 1 - t;
            p_.glow(cx, cy, r * (0.5f + t), r * (0.5f + t), c.withAlpha(a));
            for (int i = 0; i < 8; ++i) {
                const float ang = static_cast<float>(i) * kPi / 4 + 0.3f;
                const float r0 = r * (0.2f + t * 0.6f), r1 = r * (0.6f + t * 0.9f);
                p_.line(cx + std::cos(ang) * r0, cy + std::sin(ang) * r0, cx + std::cos(ang) * r1,
                        cy + std::sin(ang) * r1, std::max(3.f, r * 0.12f), tone(c, 0.5f).withAlpha(a));
            }
            p_.star(cx, cy, r * 0.6f * (1 - t * 0.5f), r * 0.25f, Color(1, 1, 1, a), 6);
            break;
        }
        case EffectShape::Orb:
            p_.glow(cx, cy, r * 1.3f * pulse, r * 1.3f * pulse, c);
            // The faint tail lies opposite to facing, behind the orb's direction of travel.
            p_.ellipse(cx - facing * r * 0.6f, cy, r * 1.1f, r * 0.5f, c.withAlpha(0.35f));
            p_.circle(cx, cy, r * 0.55f, tone(c, 0.3f));
            p_.circle(cx, cy, r * 0.3f, Color(1, 1, 1, 0.95f));
            break;
        case EffectShape::Shield:
            p_.glow(cx, cy, r, r * 1.2f, c.withAlpha(0.4f));
            // The 140 degree arc is centred on 90 degrees, the right side, when it starts at 20,
            // and on 270, the left side, when it starts at 200.
            p_.ring(cx, cy, r * 0.88f, r, tone(c, 0.4f).withAlpha(0.9f), facing > 0 ? 20 : 200, 140);
            break;
        case EffectShape::Aura:
            p_.glow(cx, cy, r * 0.8f * pulse, r * 1.3f * pulse, c.withAlpha(0.7f));
            for (int i = 0; i < 6; ++i) {
                // The six wisps are a sixth of a cycle apart, so they do not rise together. Each
                // climbs from 0.9 r below the centre to 0.9 r above while its alpha falls to 0,
                // which hides the jump back to the start.
                const float ph = wrap(age * 1.6f + static_cast<float>(i) / 6.f, 1.f);
                const float x = cx + (static_cast<float>(i) - 2.5f) * r * 0.25f;
                p_.ellipse(x, cy + r * (0.9f - ph * 1.8f), r * 0.06f, r * 0.18f, tone(c, 0.5f).withAlpha(1 - ph));
            }
            break;
        case EffectShape::Flash: {
            // The lower bound keeps the alpha from going negative once age passes 0.5.
            const float a = std::max(0.f, 1 - age / 0.5f);
            p_.glow(cx, cy, r * 2, r * 2, c.withAlpha(a * 0.8f));
            break;
        }
        case EffectShape::Dust: {
            const float t = std::min(age / 0.5f, 1.f);
            for (int i = 0; i < 5; ++i) {
                // The puffs sit at -2 to 2 steps around the centre, and the spacing triples from
                // 0.5 to 1.5 as t goes from 0 to 1.
                const float dx = (static_cast<float>(i) - 2.f) * r * 0.3f * (0.5f + t);
                p_.circle(cx + dx, cy - r * 0.1f - t * r * 0.2f, r * 0.2f * (1 + t), c.withAlpha(0.6f * (1 - t)));
            }
            break;
        }
        case EffectShape::Beam: {
            const float len = size * 3;
            p_.line(cx, cy, cx + facing * len, cy, r * 0.9f * pulse, c.withAlpha(0.5f));
            p_.line(cx, cy, cx + facing * len, cy, r * 0.4f, Color(1, 1, 1, 0.9f));
            p_.glow(cx, cy, r, r, c);
            break;
        }
    }
}

// No particle is stored: each position is recomputed from time, seed and index. The offsets 40,
// 80, 120 and 160 give every property its own noise values, and they stay apart as long as there
// are no more than 40 particles.
void ArtPainter::particles(float cx, float cy, float scale, double time, uint32_t seed, Color color) {
    for (int i = 0; i < 14; ++i) {
        const float life = 0.5f + noise(seed, i) * 0.4f;
        // The noise term starts each particle at a different point of its life, so the cloud
        // neither appears nor restarts all at once.
        const float ph = wrap(static_cast<float>(time) / life + noise(seed, i + 40), 1.f);
        const float ang = noise(seed, i + 80) * 2 * kPi;
        const float dist = ph * scale * (0.6f + noise(seed, i + 120));
        // Particles move out from the centre along a fixed direction and drift up by as much as
        // 0.4 of scale, shrinking to a radius of 1.5 as they fade.
        p_.circle(cx + std::cos(ang) * dist, cy + std::sin(ang) * dist - ph * scale * 0.4f,
                  scale * 0.06f * (1 - ph) + 1.5f, tone(color, noise(seed, i + 160) * 0.5f).withAlpha(1 - ph));
    }
}

// Paints one scenery layer in a fixed 1920 by 1080 space, scrolled left by shift. Moving shapes
// wrap over a period wider than the screen and are then set back by a margin, so they re-enter
// beyond the right edge. Sizes depend on the index and not on the position, so a shape keeps its
// look while it scrolls.
void ArtPainter::layer(LayerShape shape, const ArenaArt& a, float shift, float groundY, uint32_t seed, float depth) {
    const float W = 1920, H = 1080;
    switch (shape) {
        case LayerShape::Sky: {
            p_.gradient(0, 0, W, H, a.skyTop, a.skyBottom);
            for (int i = 0; i < 3; ++i) {
                const float x = wrap(noise(seed, i) * W - shift * 0.3f, W + 600) - 300;
                p_.ellipse(x, 120 + noise(seed, i + 9) * 200, 220, 50, Color(1, 1, 1, 0.12f));
            }
            break;
        }
        case LayerShape::Clouds:
            for (int i = 0; i < 8; ++i) {
                const float x = wrap(noise(seed, i) * 2400 - shift, 2400) - 240;
                const float y = groundY - 300 - noise(seed, i + 20) * 400;
                for (int k = 0; k < 3; ++k)
                    p_.ellipse(x + static_cast<float>(k) * 70, y - (k == 1 ? 30.f : 0.f), 110, 55,
                               Color(1, 1, 1, 0.55f));
            }
            break;
        case LayerShape::Skyline: {
            // The period equals count times spacing, here 22 * 100, so the spacing also holds
            // across the seam. Peaks, hills, bridge, water and ground follow the same rule, so a
            // count, its step and its period must change together.
            const float period = 2200;
            const Color c = tone(a.far, -0.1f * depth);
            for (int i = 0; i < 22; ++i) {
                const float bw = 70 + noise(seed, i) * 90;
                const float bh = 180 + noise(seed, i + 30) * 420;
                const float x = wrap(static_cast<float>(i) * 100.f - shift, period) - 150;
                // The extra 4 of height reaches below the ground line, so no gap shows under the
                // building.
                p_.rect(x, groundY - bh, bw, bh + 4, c);
                // One row per full 60 of height and one column per full 30 of width: a building of
                // 100 by 300 has 3 columns and 5 rows. With at most 5 columns and 10 rows, the
                // index i * 100 + wy * 7 + wx is different for each window.
                for (int wy = 0; wy < static_cast<int>(bh / 60); ++wy)
                    for (int wx = 0; wx < static_cast<int>(bw / 30); ++wx)
                        if (noise(seed, i * 100 + wy * 7 + wx) > 0.55f)
                            p_.rect(x + 8 + static_cast<float>(wx) * 30,
                                    groundY - bh + 20 + static_cast<float>(wy) * 60, 12, 20,
                                    Color(1, 0.92f, 0.6f, 0.55f));
            }
            break;
        }
        case LayerShape::Peaks: {
            for (int i = 0; i < 9; ++i) {
                const float x = wrap(static_cast<float>(i) * 280.f - shift, 2520) - 300;
                const float h = 260 + noise(seed, i) * 300;
                const Point tri[] = {{x, groundY}, {x + 200, groundY - h}, {x + 420, groundY}};
                p_.polygon(tri, 3, a.far);
                // The cap must follow the slopes at 70% of the height: the left one is at 200 *
                // 0.7 = 140 there and the right one at 266, so 262 stays just inside.
                const Point cap[] = {
                    {x + 140, groundY - h * 0.7f}, {x + 200, groundY - h}, {x + 262, groundY - h * 0.7f}};
                p_.polygon(cap, 3, tone(a.far, 0.6f));
            }
            break;
        }
        case LayerShape::Hills: {
            const Color c = a.mid;
            for (int i = 0; i < 8; ++i) {
                const float x = wrap(static_cast<float>(i) * 330.f - shift, 2640) - 300;
                const float h = 140 + noise(seed, i + 3) * 160;
                p_.ellipse(x + 200, groundY, 260, h, c);
            }
            break;
        }
        case LayerShape::Bridge: {
            const Color c = a.mid;
            p_.rect(0, groundY - 190, W, 26, c);
            for (int i = 0; i < 4; ++i) {
                const float x = wrap(static_cast<float>(i) * 700.f - shift, 2800) - 300;
                p_.rect(x, groundY - 520, 46, 520, c);
                // The cables run from the tower's top down to the deck, nearly halfway to the next
                // tower 700 away. There they almost meet that tower's cable, at 370 and 376.
                p_.line(x + 23, groundY - 510, x + 370, groundY - 190, 6, c);
                p_.line(x + 23, groundY - 510, x - 324, groundY - 190, 6, c);
            }
            break;
        }
        case LayerShape::Water:
            p_.gradient(0, groundY - 120, W, 140, tone(a.mid, 0.2f), a.mid);
            for (int i = 0; i < 12; ++i)
                p_.rect(wrap(static_cast<float>(i) * 180.f - shift, 2160) - 120, groundY - 100 + noise(seed, i) * 80,
                        90, 4, Color(1, 1, 1, 0.25f));
            break;
        case LayerShape::Ground: {
            p_.gradient(0, groundY, W, H - groundY + 4, a.ground, tone(a.ground, -0.45f));
            // This lighter strip straddles the ground line and covers the edge where the scenery
            // behind meets the ground.
            p_.rect(0, groundY - 4, W, 8, tone(a.ground, 0.25f));
            for (int i = 0; i < 16; ++i) {
                const float x = wrap(static_cast<float>(i) * 160.f - shift, 2560) - 200;
                p_.rect(x, groundY + 30 + noise(seed, i) * 120, 60 + noise(seed, i + 5) * 80, 6, tone(a.ground, -0.2f));
            }
            break;
        }
    }
}

}  // namespace plat::desktop
