#pragma once
// The desktop window as an engine facility: in the input phase (4) it hands the window's
// events to the engine (pointer events, back key, fight controls), in the draw phase (10) it
// draws the frame and shows it, and it plays the sound of the audio sources. Open it, then
// attach it to the engine: the frame loop stays the engine's.
//
//     auto desktop = plat::desktop::Desktop::open(options, &why);  // null: run headless
//     desktop->attach(engine);
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/ArtTable.h"
#include "platform/desktop/Input.h"
#include "platform/desktop/Renderer.h"
#include "platform/desktop/SoundOutput.h"
#include "platform/desktop/Window.h"
#include "platform/time/EngineSystem.h"

namespace plat {
class Engine;
}

namespace plat::desktop {

class LayoutProbe;

class Desktop {
public:
    struct Options {
        Window::Options window;
        std::string artFile;      // data/desktop.json
        std::string soundFolder;  // the synthesised sounds
        bool sound = true;
    };

    // Null, with a one-line reason in *why, when there is no display (or the art table is
    // broken). No audio device only means silence, said in one line.
    static std::unique_ptr<Desktop> open(const Options& options, std::string* why);
    ~Desktop();

    // Runs in the engine's input and draw phases from now on (until the engine or this goes).
    void attach(Engine& engine);
    // Stops drawing (the run goes on headless).
    void setDrawing(bool on) { drawing_ = on; }

    // After the draw of the frame-th drawn frame (from 1), writes the canvas to a PNG file.
    void captureAt(int frame, std::string path);
    // The capture was written (false before, or when it failed).
    bool captured() const { return captured_; }
    int framesDrawn() const { return framesDrawn_; }

    bool quitRequested() const { return input_->quitRequested(); }

    Window& window() { return *window_; }
    Renderer& renderer() { return *renderer_; }
    Input& input() { return *input_; }
    SoundOutput* sound() { return sound_.get(); }

    // The engine's phases.
    void inputPhase();
    void drawPhase();

private:
    Desktop() = default;

    std::unique_ptr<ArtTable> art_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<SoundOutput> sound_;
    std::unique_ptr<LayoutProbe> probe_;  // a test looking in (HEROFIGHT_PROBE)
    bool drawing_ = true;
    int framesDrawn_ = 0;
    int captureFrame_ = -1;
    std::string capturePath_;
    bool captured_ = false;
    std::vector<uint8_t> pixels_;
};

// The engine system that calls a Desktop in phases 4 and 10.
class DesktopPhases : public EngineSystem {
public:
    static constexpr SystemOrder kOrder = SystemOrder::Window;

    void bind(Desktop* desktop) { desktop_ = desktop; }
    void input() override {
        if (desktop_) desktop_->inputPhase();
    }
    void draw() override {
        if (desktop_) desktop_->drawPhase();
    }

private:
    Desktop* desktop_ = nullptr;
};

}  // namespace plat::desktop
