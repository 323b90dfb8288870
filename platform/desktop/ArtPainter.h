#pragma once
// Draws the procedural art of the art table: sprites in their rects (with tint, fill amount and
// pressed look), pooled effects, particles and the layers of a fight's background.
#include <cstdint>

#include "platform/desktop/ArtTable.h"
#include "platform/desktop/FigurePainter.h"
#include "platform/desktop/Painter.h"

namespace plat::desktop {

class TextPainter;

struct SpriteDraw {
    float x = 0, y = 0, w = 0, h = 0;  // canvas pixels, top-left origin
    Color tint = Color::white();
    float fill = 1;
    bool pressed = false;
    bool focused = false;
    float knobX = 0, knobY = 0;  // a joystick's axes
    float angle = 0;             // the object's rotation about z, degrees (a wheel turns with it)
    const FamilyArt* family = nullptr;
    Rank rank = Rank::Hero;              // of an avatar
    int form = 0;                        // of an avatar: 0 the first form, 1 or 2 the awakened ones
    const std::string* label = nullptr;  // caption to draw, or null
    uint64_t key = 0;
};

class ArtPainter {
public:
    ArtPainter(Painter& painter, TextPainter& text) : p_(painter), text_(text) {}

    void sprite(const SpriteArt& art, const SpriteDraw& d);
    // An effect centred at (cx, cy), size pixels across, age seconds since it appeared.
    void effect(const EffectArt& art, Color color, float cx, float cy, float size, float age, float facing);
    // Sparks of a playing particle system.
    void particles(float cx, float cy, float scale, double time, uint32_t seed, Color color);
    // One background layer; shift is its parallax offset in pixels, groundY where the
    // world's y = 0 is on the canvas.
    void layer(LayerShape shape, const ArenaArt& arena, float shift, float groundY, uint32_t seed, float depth);

private:
    void button(const SpriteArt& art, const SpriteDraw& d, bool round);
    void caption(const SpriteDraw& d, Color color, float inset);
    Painter& p_;
    TextPainter& text_;
};

}  // namespace plat::desktop
