/*
 * Puts a Desktop behind the Window interface by owning it and handing every call on to it or to
 * the DesktopRun functions.
 */
#include "app/DesktopWindow.h"

#include "app/DesktopRun.h"
#include "platform/desktop/Desktop.h"

// Only vsync and sound are passed on, so the size stays at the 1280 by 720 defaults.
std::unique_ptr<Window> Window::open(const Options& options) {
    std::unique_ptr<plat::desktop::Desktop> desktop =
        DesktopRun::open({.vsync = options.vsync, .sound = options.sound});
    if (!desktop) return nullptr;
    return std::make_unique<DesktopWindow>(std::move(desktop));
}

DesktopWindow::DesktopWindow(std::unique_ptr<plat::desktop::Desktop> desktop) : desktop_(std::move(desktop)) {}
// Defined here because the header only forward-declares Desktop, and unique_ptr needs the full
// type to delete it.
DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::attach(plat::Engine& engine) { desktop_->attach(engine); }
void DesktopWindow::captureAt(int frame, const std::string& path) { desktop_->captureAt(frame, path); }
bool DesktopWindow::captured() const { return desktop_->captured(); }
void DesktopWindow::setDrawing(bool on) { desktop_->setDrawing(on); }
int DesktopWindow::play(plat::Engine& engine) { return DesktopRun::play(engine, *desktop_); }
int DesktopWindow::screenshotFirstRun(plat::Engine& engine, int frames, const std::string& path) {
    return DesktopRun::screenshotFirstRun(engine, *desktop_, frames, path);
}
