/*
 * Writes what is on screen as tab-separated lines, and picks up screenshot requests left as a
 * file. On every fifth frame write() lets Writer walk the scene from its roots, collecting the
 * lines in memory, then puts them into layout.txt in one go. Positions are in desktop pixels, the
 * window's own position included. A request is a file named shot whose first line is handed back
 * to the caller as a path.
 */
#include "platform/desktop/LayoutProbe.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/desktop/Window.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/time/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace plat::desktop {
namespace {

constexpr int kEveryFrames = 5;

// Walks up the parents and puts each name in front, giving for example "Canvas/Panel/Button".
std::string pathOf(const GameObject& g) {
    std::string path = g.name();
    for (const GameObject* p = g.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// Tabs and line ends separate the fields and records of the output, so a text holding them would
// break its line apart.
std::string oneLine(std::string s) {
    std::replace(s.begin(), s.end(), '\n', ' ');
    std::replace(s.begin(), s.end(), '\t', ' ');
    return s;
}

// Holds the window's desktop position and the text gathered so far; wx and wy must be set before
// the first visit.
struct Writer {
    const Window& window;
    int wx = 0, wy = 0;
    std::ostringstream out;

    // World y grows upwards and window y downwards, so the top-left corner comes from r.y +
    // r.height. The fractions are cut off: a corner at 20.7 in a window at 100 is written as 120.
    // The node must have a rectangle, which visit() checks.
    void rect(const GameObject& g) {
        const auto r = g.rectTransform()->worldRect();
        const Vector2 a = window.toWindow({r.x, r.y + r.height});  // top-left
        const Vector2 b = window.toWindow({r.x + r.width, r.y});   // bottom-right
        out << '\t' << static_cast<int>(a.x) + wx << '\t' << static_cast<int>(a.y) + wy << '\t'
            << static_cast<int>(b.x - a.x) << '\t' << static_cast<int>(b.y - a.y);
    }

    // Goes depth first. inCanvas is passed by value, so a canvas marks its own subtree and not its
    // siblings.
    void visit(GameObject& g, bool inCanvas) {
        // An inactive or dying node hides its whole subtree.
        if (!g.activeInHierarchy() || g.destroying()) return;
        if (g.getComponent<ui::Canvas>()) inCanvas = true;
        // Transparency drops only this node's own lines; its children are still visited and tested
        // themselves. One node can give several lines, such as a button that also has an image.
        if (inCanvas && g.rectTransform() && ui::CanvasGroup::effectiveAlpha(g) > 0.003f) {
            if (g.getComponent<ui::Button>()) {
                out << "button\t" << pathOf(g);
                rect(g);
                out << '\t' << (live(g) ? 1 : 0) << '\n';
            }
            if (const auto* t = g.getComponent<ui::Text>(); t && t->enabled() && !t->text().empty()) {
                out << "text\t" << pathOf(g);
                rect(g);
                out << '\t' << oneLine(t->text()) << '\n';
            }
            if (const auto* f = g.getComponent<SkeletonGraphic>(); f && f->enabled()) {
                out << "uifigure\t" << pathOf(g);
                rect(g);
                out << '\t' << (f->skeletonData() ? f->skeletonData()->name() : "") << '\n';
            }
            if (const auto* i = g.getComponent<ui::Image>(); i && i->enabled()) {
                out << "image\t" << pathOf(g);
                rect(g);
                out << '\t' << i->sprite() << '\t' << i->fillAmount() << '\n';
            }
        }
        // Skeletons outside a canvas stand in the world and need the camera to be placed.
        if (!inCanvas)
            if (const auto* f = g.getComponent<SkeletonAnimation>(); f && f->enabled()) figure(g);
        for (int i = 0; i < g.childCount(); ++i) visit(*g.child(i), inCanvas);
    }

    // Whether a press at the centre would reach this button. Visibility was already tested by
    // visit(), which also made sure of the button and the rectangle used here.
    static bool live(GameObject& g) {
        const auto r = g.rectTransform()->worldRect();
        ui::Graphic* hit = ui::EventSystem::current().raycast({r.x + r.width / 2, r.y + r.height / 2});
        return g.getComponent<ui::Button>()->isInteractable() &&
               ui::EventSystem::handlerOf(hit ? &hit->gameObject() : nullptr) == &g;
    }

    void figure(const GameObject& g) {
        Engine* engine = Engine::currentOrNull();
        auto* cameras = engine ? engine->findSystem<CameraSystem>() : nullptr;
        Camera* cam = cameras ? cameras->mainCamera() : nullptr;
        if (!cam) return;
        // The camera shows twice its orthographic size in height, so size 5 spreads 10 world units
        // over the canvas height. Sizes under 0.5 count as 0.5, which also keeps the divisor from
        // being zero.
        const float ppu = Window::kCanvasHeight / (2 * std::max(0.5f, cam->orthographicSize()));
        const Vector3 c = cam->transform().position();
        const Vector3 p = g.transform().position();
        // The camera's own position falls on canvas point (0, 0). Only a point is written, without
        // width or height.
        const Vector2 at = window.toWindow({(p.x - c.x) * ppu, (p.y - c.y) * ppu});
        out << "figure\t" << pathOf(g) << '\t' << static_cast<int>(at.x) + wx << '\t' << static_cast<int>(at.y) + wy
            << '\n';
    }
};

}  // namespace

std::string LayoutProbe::folderFromEnvironment() {
    const char* env = std::getenv("HEROFIGHT_PROBE");
    // An unset variable and an empty one both give an empty string.
    return env && *env ? env : "";
}

std::string LayoutProbe::frame(const Window& window, int frameNumber) {
    if (frameNumber % kEveryFrames == 0) write(window, frameNumber);
    const std::string request = folder_ + "/shot";
    std::ifstream in(request);
    // Looked for on each frame, not just the fifth ones. An empty result means no request, or one
    // whose first line is empty.
    if (!in) return {};
    std::string path;
    std::getline(in, path);
    // Closed before it is removed, since some systems refuse to delete an open file. Removing it
    // makes each request count once.
    in.close();
    std::remove(request.c_str());
    return path;
}

void LayoutProbe::write(const Window& window, int frameNumber) {
    Engine* engine = Engine::currentOrNull();
    World* world = World::currentOrNull();
    // Without an engine or world nothing is written, and an earlier layout.txt stays as it was.
    if (!engine || !world) return;
    Writer w{window};
    SDL_GetWindowPosition(window.sdl(), &w.wx, &w.wy);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window.sdl(), &ww, &wh);
    w.out << "frame\t" << frameNumber << "\nscene\t" << engine->scenes().activeScene().name << "\nwindow\t" << w.wx
          << '\t' << w.wy << '\t' << ww << '\t' << wh << '\n';
    for (GameObject* root : world->roots()) w.visit(*root, false);
    const std::string file = folder_ + "/layout.txt";
    // Written under another name first, so that layout.txt does not appear half filled to whoever
    // reads it.
    const std::string part = file + ".part";
    {
        // The block ends the stream's life, so the text is flushed and the file closed before the
        // rename.
        std::ofstream out(part, std::ios::trunc);
        out << w.out.str();
    }
    std::rename(part.c_str(), file.c_str());
}

}  // namespace plat::desktop
