#pragma once
// The still part of a frame kept in a texture of the target's size: the frame's leading steps
// (the fight's background; the whole interface when nothing of the world is drawn under it)
// drawn into it once, then copied in place of drawing them while they log the same bytes as
// when they were kept (DrawLog: what a step would draw, compared whole, so a change in any
// text, number, button look, scroll or language shows at once). The texture starts from the
// frame's clear colour and is copied without blending, so it holds the very pixels drawing
// the steps onto the target gives.
#include <cstddef>
#include <cstdint>

#include "platform/desktop/DrawLog.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace plat::desktop {

class LayerCache {
public:
    explicit LayerCache(SDL_Renderer* sdl);
    ~LayerCache();
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    // At the start of a frame: a kept picture made for another target (its size or pixel
    // format) is dropped.
    void fitTarget();
    // How many leading steps the texture holds (0: none).
    size_t steps() const { return steps_; }
    // Whether the texture holds what the frame's first steps() steps draw.
    bool holds(const DrawLog& frame) const { return steps_ > 0 && kept_.sameSteps(frame, steps_); }
    void drop() { steps_ = 0; }

    // Drawing goes into the texture from here, cleared to the frame's clear colour; false when
    // there is no texture to draw into (drawing stays where it was).
    bool begin(uint8_t r, uint8_t g, uint8_t b);
    // The texture now holds the frame's first n steps; drawing goes back where it went.
    void end(const DrawLog& frame, size_t n);
    // Copies the kept picture onto the target, in place of what is there.
    void show();

private:
    SDL_Renderer* sdl_;
    SDL_Texture* texture_ = nullptr;
    SDL_Texture* previous_ = nullptr;  // where drawing went before begin
    uint32_t format_ = 0;
    int w_ = 0, h_ = 0;
    bool failed_ = false;  // no texture could be made for this target
    DrawLog kept_;
    size_t steps_ = 0;
};

}  // namespace plat::desktop
