/*
 * Opens the SDL window in stages and carries each frame from drawing to screen. A frame runs
 * beginFrame(), then the caller's drawing through renderer(), then present(); beginFrame() decides
 * in direct_ whether that drawing lands in the window or in the canvas texture, and present() and
 * readCanvas() follow that choice. letterbox() is the one place that works out where the canvas
 * sits in the output, so the picture and the two pointer mappings agree.
 */
#include "platform/desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/desktop/Notice.h"

namespace plat::desktop {

std::unique_ptr<Window> Window::open(const Options& options, std::string* why) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        // SDL's own messages are kept off stderr during this attempt; the failure reaches the
        // caller through why.
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            if (why) *why = std::string("no display (") + SDL_GetError() + ")";
            return nullptr;
        }
    }
    // SDL falls back to drawing off screen when there is no display; that is no window for a
    // person, unless asked for by name (SDL_VIDEODRIVER).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // With no display and SDL_VIDEODRIVER unset, a driver of "offscreen" or "dummy" counts as
    // failure; with SDL_VIDEODRIVER=dummy the same driver is accepted.
    if (driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) && !(asked && *asked)) {
        // No Window exists yet whose destructor would do this.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (why) *why = "no display (DISPLAY is not set)";
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the canvas is
    // made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL's software renderer draws into the window's own pixels, which SDL would otherwise
    // show through a texture of another renderer each frame (with Mesa's llvmpipe, a second
    // full-screen fill on the CPU); the display's own image transfer shows the same pixels.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // From here on the object owns what is created, so a failed step can just return null: the
    // destructor frees the parts that exist and shuts video down.
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        if (why) *why = std::string("the window cannot be opened (") + SDL_GetError() + ")";
        return nullptr;
    }
    const Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, flags | SDL_RENDERER_ACCELERATED);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, flags | SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        if (why) *why = std::string("the window cannot be drawn (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_RendererInfo info;
    // Asking for vsync does not guarantee it, so the flag comes from what the renderer reports.
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    w->canvas_ = SDL_CreateTexture(w->renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, kCanvasWidth,
                                   kCanvasHeight);
    if (!w->canvas_) {
        if (why) *why = std::string("the canvas cannot be made (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
    return w;
}

Window::~Window() {
    // The texture belongs to the renderer and the renderer to the window, so they go in the
    // reverse order of creation.
    if (canvas_) SDL_DestroyTexture(canvas_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::beginFrame() {
    int ow = 0, oh = 0;
    // With a texture as target, SDL reports that texture's size as the output size, so the window
    // must be the target before measuring. Measuring each frame lets a resize or full screen take
    // effect at the next one.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    direct_ = ow == kCanvasWidth && oh == kCanvasHeight;
    if (!direct_) SDL_SetRenderTarget(renderer_, canvas_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Window::Box Window::letterbox() const {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // The smaller ratio fits the whole canvas. An output of 1280x1024 gives min(0.667, 0.948), a
    // box of 1280x720 and bars of 152 pixels above and below.
    const float scale = std::min(static_cast<float>(ow) / kCanvasWidth, static_cast<float>(oh) / kCanvasHeight);
    const float w = kCanvasWidth * scale, h = kCanvasHeight * scale;
    return {(static_cast<float>(ow) - w) / 2, (static_cast<float>(oh) - h) / 2, w, h};
}

void Window::present() {
    if (direct_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    // The clear, the measurement in letterbox() and the copy act on the current target, so the
    // window is restored first. The black clear paints the bars.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const Box b = letterbox();
    const SDL_FRect dst{b.x, b.y, b.w, b.h};
    SDL_RenderCopyF(renderer_, canvas_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

bool Window::readCanvas(std::vector<uint8_t>& rgb) {
    rgb.resize(static_cast<size_t>(kCanvasWidth) * kCanvasHeight * 3);
    if (!direct_) SDL_SetRenderTarget(renderer_, canvas_);
    // The null rectangle reads the whole target, which is 1920x1080 in both modes, so the buffer
    // of 6,220,800 bytes fits exactly.
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), kCanvasWidth * 3) == 0;
}

Vector2 Window::toCanvas(float windowX, float windowY) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // Mouse positions come in window units, which differ from output pixels on a high-DPI display.
    // In a 1280x720 window with 2560x1440 output, (320, 180) becomes pixel (640, 360), then canvas
    // (480, 270) from the top left, and is returned as (-480, 270). Points on the bars are not
    // clamped and fall outside the canvas range.
    const float px = windowX * static_cast<float>(ow) / static_cast<float>(std::max(ww, 1));
    const float py = windowY * static_cast<float>(oh) / static_cast<float>(std::max(wh, 1));
    const Box b = letterbox();
    const float cx = (px - b.x) / b.w * kCanvasWidth, cy = (py - b.y) / b.h * kCanvasHeight;
    return {cx - kCanvasWidth / 2.f, kCanvasHeight / 2.f - cy};
}

Vector2 Window::toWindow(Vector2 canvas) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const Box b = letterbox();
    // Runs the steps of toCanvas() backwards: (-480, 270) gives pixel (640, 360) and window point
    // (320, 180) in the same setup.
    const float px = b.x + (canvas.x + kCanvasWidth / 2.f) / kCanvasWidth * b.w;
    const float py = b.y + (kCanvasHeight / 2.f - canvas.y) / kCanvasHeight * b.h;
    return {px * static_cast<float>(ww) / static_cast<float>(std::max(ow, 1)),
            py * static_cast<float>(wh) / static_cast<float>(std::max(oh, 1))};
}

void Window::toggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace plat::desktop
