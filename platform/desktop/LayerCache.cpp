/*
 * Redirects drawing into a texture between begin() and end(), and puts the result on the target
 * with show(). fitTarget() has to run before begin(), since it sets the size and format the
 * texture is made with. A step count of 0 marks the picture as void, while the texture itself is
 * kept for the next one.
 */
#include "platform/desktop/LayerCache.h"

#include <SDL.h>

#include <string>

#include "platform/desktop/Notice.h"

namespace plat::desktop {
namespace {
// Without a texture or window to ask, the format stays unknown and begin() refuses.
struct Target {
    uint32_t format = SDL_PIXELFORMAT_UNKNOWN;
    int w = 0, h = 0;
};

// The size and pixel format of what is drawn into now.
Target targetOf(SDL_Renderer* sdl) {
    Target t;
    if (SDL_Texture* texture = SDL_GetRenderTarget(sdl)) {
        SDL_QueryTexture(texture, &t.format, nullptr, &t.w, &t.h);
        return t;
    }
    SDL_GetRendererOutputSize(sdl, &t.w, &t.h);
    if (SDL_Window* window = SDL_RenderGetWindow(sdl)) t.format = SDL_GetWindowPixelFormat(window);
    return t;
}
}  // namespace

LayerCache::LayerCache(SDL_Renderer* sdl) : sdl_(sdl) {}

LayerCache::~LayerCache() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void LayerCache::fitTarget() {
    const Target t = targetOf(sdl_);
    // The same target also keeps failed_, so a texture that could not be made is not tried again
    // each frame.
    if (t.format == format_ && t.w == w_ && t.h == h_) return;
    steps_ = 0;
    failed_ = false;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    format_ = t.format;
    w_ = t.w;
    h_ = t.h;
}

bool LayerCache::begin(uint8_t r, uint8_t g, uint8_t b) {
    // The old picture is about to be cleared, so it stops counting before anything can fail.
    steps_ = 0;
    if (failed_ || w_ <= 0 || h_ <= 0 || format_ == SDL_PIXELFORMAT_UNKNOWN) return false;
    if (!texture_) {
        texture_ = SDL_CreateTexture(sdl_, format_, SDL_TEXTUREACCESS_TARGET, w_, h_);
        if (!texture_) {
            notice(std::string("the still layers are drawn every frame: no texture for them (") + SDL_GetError() + ")");
            failed_ = true;
            return false;
        }
        // Copied whole and unscaled over what is there: the kept bytes, as they are.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    previous_ = SDL_GetRenderTarget(sdl_);
    if (SDL_SetRenderTarget(sdl_, texture_) != 0) {
        SDL_SetRenderTarget(sdl_, previous_);
        failed_ = true;
        return false;
    }
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, r, g, b, 255);
    SDL_RenderClear(sdl_);
    return true;
}

void LayerCache::end(const DrawLog& frame, size_t n) {
    // Call this only after begin() returned true, as previous_ is set there.
    SDL_SetRenderTarget(sdl_, previous_);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    kept_.assignSteps(frame, n);
    steps_ = kept_.steps();
}

void LayerCache::show() {
    if (texture_) SDL_RenderCopy(sdl_, texture_, nullptr, nullptr);
}

}  // namespace plat::desktop
