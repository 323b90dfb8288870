#pragma once
// The SDL window of the desktop executable behind the Window interface main uses.
#include <memory>

#include "app/Window.h"

namespace plat::desktop {
class Desktop;
}

class DesktopWindow : public Window {
public:
    explicit DesktopWindow(std::unique_ptr<plat::desktop::Desktop> desktop);
    ~DesktopWindow() override;

    void attach(plat::Engine& engine) override;
    void captureAt(int frame, const std::string& path) override;
    bool captured() const override;
    void setDrawing(bool on) override;
    int play(plat::Engine& engine) override;
    int screenshotFirstRun(plat::Engine& engine, int frames, const std::string& path) override;

private:
    std::unique_ptr<plat::desktop::Desktop> desktop_;
};
