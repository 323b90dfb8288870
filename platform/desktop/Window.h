#pragma once
// The SDL2 window: the 1920x1080 reference canvas drawn into a texture and scaled into the
// resizable window with letterboxing; full screen on and off (F11); vsync when the display
// offers it. A window whose drawing area is the canvas's own size is drawn into directly: the
// canvas texture and its copy cost a whole screen of pixels twice, for the same picture. Window pixels map back to
// reference-canvas points for the pointer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Vector2.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace plat::desktop {

class Window {
public:
    static constexpr int kCanvasWidth = 1920;
    static constexpr int kCanvasHeight = 1080;

    struct Options {
        int width = 1280;
        int height = 720;
        bool vsync = true;
        std::string title = "herofight";
    };

    // Null, with a one-line reason in *why, when there is no display to open it on.
    static std::unique_ptr<Window> open(const Options& options, std::string* why);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* sdl() const { return window_; }
    // Whether presenting waits for the display's frame.
    bool vsync() const { return vsync_; }

    // Drawing goes to the canvas from here on (the window itself when it is the canvas's size).
    void beginFrame();
    // Shows the canvas, scaled and letterboxed.
    void present();
    // The canvas as drawn so far this frame (RGB rows, top to bottom); before present when
    // the window is drawn into directly.
    bool readCanvas(std::vector<uint8_t>& rgb);
    // This frame is drawn into the window itself, not into the canvas texture.
    bool drawsDirectly() const { return direct_; }

    // A window point (as SDL reports mouse positions) on the reference canvas: centred
    // coordinates, y up, as rects use.
    Vector2 toCanvas(float windowX, float windowY) const;
    // The other way: a reference-canvas point in window points.
    Vector2 toWindow(Vector2 canvas) const;
    void toggleFullscreen();
    bool fullscreen() const { return fullscreen_; }

private:
    Window() = default;
    struct Box {
        float x, y, w, h;
    };
    Box letterbox() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* canvas_ = nullptr;
    bool vsync_ = false;
    bool fullscreen_ = false;
    bool direct_ = false;  // this frame is drawn into the window itself
};

}  // namespace plat::desktop
