/*
 * Opens the window, renderer, input and sound in the order they need each other, and takes them
 * down by hand. attach binds this object to DesktopPhases, whose engine calls then arrive at
 * inputPhase and drawPhase. Drawing renders, writes a screenshot if this frame is due for one,
 * then presents.
 */
#include "platform/desktop/Desktop.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <exception>

#include "platform/desktop/LayoutProbe.h"
#include "platform/desktop/Notice.h"
#include "platform/desktop/PngWriter.h"
#include "platform/time/Engine.h"
#include "platform/time/Time.h"

namespace plat::desktop {

std::unique_ptr<Desktop> Desktop::open(const Options& options, std::string* why) {
    std::unique_ptr<Desktop> d(new Desktop());
    try {
        d->art_ = std::make_unique<ArtTable>(ArtTable::load(options.artFile));
    } catch (const std::exception& e) {
        if (why) *why = std::string("the window's art table is broken: ") + e.what();
        return nullptr;
    }
    d->window_ = Window::open(options.window, why);
    // The destructor also runs on this half-built object, so it has to cope with null members.
    if (!d->window_) return nullptr;
    d->renderer_ = std::make_unique<Renderer>(d->window_->renderer(), *d->art_);
    d->input_ = std::make_unique<Input>(*d->window_, *d->art_);
    d->renderer_->setPressed(&d->input_->pressed());
    if (std::string probe = LayoutProbe::folderFromEnvironment(); !probe.empty())
        d->probe_ = std::make_unique<LayoutProbe>(std::move(probe));
    if (options.sound) {
        std::string silent;
        d->sound_ = SoundOutput::open(options.soundFolder, &silent);
        if (d->sound_) {
            AudioOutput::install(d->sound_.get());
        } else {
            notice(silent + ": the game runs silent");
        }
    }
    return d;
}

Desktop::~Desktop() {
    // Another output may have been installed since; only our own is taken out.
    if (sound_ && AudioOutput::installed() == sound_.get()) AudioOutput::install(nullptr);
    // DesktopPhases holds a plain pointer to this object and may outlive it, so it is cleared
    // first.
    if (Engine* e = Engine::currentOrNull())
        if (auto* phases = e->findSystem<DesktopPhases>()) phases->bind(nullptr);
    // Left to the member destructors, these would go only after SDL_Quit, and their SDL objects
    // must be freed before it.
    input_.reset();
    renderer_.reset();
    sound_.reset();
    window_.reset();
    TTF_Quit();
    SDL_Quit();
}

void Desktop::attach(Engine& engine) { engine.system<DesktopPhases>().bind(this); }

void Desktop::captureAt(int frame, std::string path) {
    captureFrame_ = frame;
    capturePath_ = std::move(path);
    captured_ = false;
}

void Desktop::inputPhase() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Target textures lose what they held when the renderer's device is reset.
        if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) renderer_->dropKeptLayers();
        input_->handle(e);
    }
    input_->frame();
    if (sound_) sound_->frame();
}

void Desktop::drawPhase() {
    if (!drawing_) return;
    // Counted before the comparison below, so the first drawn frame is 1 and the initial
    // captureFrame_ of -1 matches none.
    ++framesDrawn_;
    window_->beginFrame();
    renderer_->setFocused(input_->focused());
    renderer_->draw(Time::unscaledTime());
    if (probe_)
        if (std::string asked = probe_->frame(*window_, framesDrawn_); !asked.empty()) {
            // The probe's request is met in this same frame and replaces a pending captureAt.
            captureFrame_ = framesDrawn_;
            capturePath_ = std::move(asked);
        }
    if (framesDrawn_ == captureFrame_) {
        std::string error;
        if (window_->readCanvas(pixels_) &&
            writePng(capturePath_, pixels_, Window::kCanvasWidth, Window::kCanvasHeight, &error)) {
            captured_ = true;
        } else {
            notice("the screenshot " + capturePath_ + " could not be written" + (error.empty() ? "" : ": " + error));
        }
    }
    window_->present();
}

}  // namespace plat::desktop
