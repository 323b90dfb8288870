// The layout of every screen the every-screen walk opens, in English and in Vietnamese, as the
// window's renderer lays it out: each text fits its own rect (shrunk to its minimum size, then
// wrapped), a button's caption stays inside its button, no text or button is drawn off the
// canvas, no two buttons a player can press overlap, and no such button is covered by another
// touchable panel unless that panel is modal (it covers the whole canvas and so takes every
// touch). A text that cannot fit at its minimum size is a content error, named with its screen.
//
// HEROFIGHT_LAYOUT_SHOTS=<folder> also writes each checked screen there as a PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/DesktopRun.h"
#include "app/EveryScreenWalk.h"
#include "app/walk_fixture.h"
#include "desktop_support.h"
#include "menus/HomeMenu.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/LayoutRecord.h"
#include "platform/desktop/PngWriter.h"
#include "platform/time/Time.h"
#include "support/GameFixture.h"

namespace {

using plat::desktop::LayoutRecord;
using Rect = LayoutRecord::Rect;

constexpr float kW = 1920, kH = 1080;
constexpr float kSlack = 2;  // pixels of rounding a rect may stray

std::string pathOf(const plat::GameObject* g) {
    std::string path;
    for (; g; g = g->parent()) path = g->name() + (path.empty() ? "" : "/" + path);
    return path;
}

bool within(const Rect& inner, const Rect& outer, float slack = kSlack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

// The overlap of two rects (zero when they only touch).
Rect overlap(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool contains(const Rect& r, float x, float y) { return x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h; }

bool isAncestor(const plat::GameObject* a, const plat::GameObject* of) {
    for (const plat::GameObject* g = of; g; g = g->parent())
        if (g == a) return true;
    return false;
}

// The reward icons flying to the counters pass over everything for a moment: no layout.
bool passing(const plat::GameObject* g) {
    for (; g; g = g->parent())
        if (g->name() == "PopCoin") return true;
    return false;
}

const plat::GameObject* rootOf(const plat::GameObject* g) {
    while (g && g->parent()) g = g->parent();
    return g;
}

bool related(const plat::GameObject* a, const plat::GameObject* b) { return isAncestor(a, b) || isAncestor(b, a); }

std::string describe(const Rect& r) {
    std::ostringstream s;
    s << static_cast<int>(r.w) << "x" << static_cast<int>(r.h) << " at " << static_cast<int>(r.x) << ","
      << static_cast<int>(r.y);
    return s.str();
}

// The faults of one drawn frame, one line each.
std::vector<std::string> faultsOf(const LayoutRecord& record) {
    std::vector<std::string> faults;
    const Rect canvas{0, 0, kW, kH};
    const auto& boxes = record.boxes();
    // A touchable image over (almost) the whole canvas takes every touch: what is under it
    // is behind a modal panel and cannot be pressed.
    auto behindModal = [&](const LayoutRecord::Box& b) {
        for (const auto& o : boxes)
            if (o.seq > b.seq && o.touchable && !isAncestor(o.object, b.object) && o.rect.w >= kW * 0.95f &&
                o.rect.h >= kH * 0.95f)
                return true;
        return false;
    };
    // A picture no art rule draws shows as a bare frame, a figure of no family as a grey one.
    for (const auto& a : record.artless())
        faults.push_back("content error: " + pathOf(a.object) + " shows \"" + a.id + "\", which no art rule draws");
    std::vector<const LayoutRecord::Box*> pressable;
    for (const auto& b : boxes) {
        if (!b.button) continue;
        if (!within(b.rect, canvas))
            faults.push_back("button " + pathOf(b.object) + " is off the canvas (" + describe(b.rect) + ")");
        if (b.interactable && b.rect.w > 0 && b.rect.h > 0 && !behindModal(b)) pressable.push_back(&b);
    }
    for (const auto& t : record.texts()) {
        const std::string name = pathOf(t.object) + " \"" + t.text + "\"";
        if (!t.fit.fits)
            faults.push_back("content error: " + name + " does not fit its " + describe(t.rect) + " rect at " +
                             std::to_string(t.minPx) + " px or more");
        if (!within(t.rect, canvas)) faults.push_back("text " + name + " is off the canvas (" + describe(t.rect) + ")");
        // A caption stays on the button or badge it is written on (its parent's picture, under
        // its centre): the laid-out lines, centred in the text's rect, inside that picture. A
        // text set beside its parent's picture (an amount under its icon) is not on it.
        const plat::GameObject* parent = t.object->parent();
        for (const auto& b : boxes) {
            if (b.object != parent || !(b.button || contains(b.rect, t.rect.x + t.rect.w / 2, t.rect.y + t.rect.h / 2)))
                continue;
            const Rect lines{t.rect.x + (t.rect.w - t.fit.width) / 2, t.rect.y + (t.rect.h - t.fit.height) / 2,
                             t.fit.width, t.fit.height};
            if (!within(lines, b.rect, 4))
                faults.push_back("text " + name + " spills out of " + (b.button ? "its button" : "its picture") + " (" +
                                 describe(lines) + " on " + describe(b.rect) + ")");
        }
    }
    // A text shows whole: nothing drawn after it hides its lines, unless a modal
    // panel hides the whole screen it is on.
    for (const auto& t : record.texts()) {
        const Rect lines{t.rect.x + (t.rect.w - t.fit.width) / 2, t.rect.y + (t.rect.h - t.fit.height) / 2, t.fit.width,
                         t.fit.height};
        const LayoutRecord::Box probe{t.object, lines, false, false, false, t.seq};
        if (lines.w <= 0 || lines.h <= 0 || behindModal(probe)) continue;
        for (const auto& o : boxes) {
            if (isAncestor(o.object, t.object) || (o.rect.w >= kW * 0.95f && o.rect.h >= kH * 0.95f) ||
                passing(o.object))
                continue;
            // A strip through a good part of the lines' height is enough to spoil a text: a
            // pointer drawn over one letter hides it, a button under a name's last letters
            // makes the two run together.
            const Rect ov = overlap(o.rect, lines);
            if (ov.w <= 8 || ov.h <= 0.3f * lines.h) continue;
            if (o.seq > t.seq) {
                faults.push_back("text " + pathOf(t.object) + " \"" + t.text + "\" is covered by " + pathOf(o.object));
                break;
            }
            // Under it: a button it is not on, or a panel of another screen (the top bar).
            if (o.touchable && (o.button || rootOf(o.object) != rootOf(t.object)) && !behindModal(o)) {
                faults.push_back("text " + pathOf(t.object) + " \"" + t.text + "\" runs into " + pathOf(o.object));
                break;
            }
        }
    }
    for (size_t i = 0; i < pressable.size(); ++i)
        for (size_t j = i + 1; j < pressable.size(); ++j) {
            const auto& a = *pressable[i];
            const auto& b = *pressable[j];
            const Rect o = overlap(a.rect, b.rect);
            if (o.w > kSlack && o.h > kSlack && !related(a.object, b.object))
                faults.push_back("buttons " + pathOf(a.object) + " and " + pathOf(b.object) + " overlap (" +
                                 describe(o) + ")");
        }
    for (const auto* b : pressable) {
        const float cx = b->rect.x + b->rect.w / 2, cy = b->rect.y + b->rect.h / 2;
        for (const auto& o : boxes) {
            if (o.seq <= b->seq || !o.touchable || related(o.object, b->object)) continue;
            const Rect ov = overlap(o.rect, b->rect);
            if (contains(o.rect, cx, cy) || ov.w * ov.h > 0.5f * b->rect.w * b->rect.h) {
                faults.push_back("button " + pathOf(b->object) + " is covered by " + pathOf(o.object) +
                                 ", which is not modal");
                break;
            }
        }
    }
    return faults;
}

struct Language {
    const char* name;
    const char* system;  // the system language a first run takes
};

class Layout : public gametest::WalkFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        std::string why;
        if (!desktoptest::haveDisplay(&why)) GTEST_SKIP() << "no X server can start here: " << why;
        plat::Application::setSystemLanguage(GetParam().system);
        WalkFixture::SetUp();
        desktop = DesktopRun::open({.vsync = false, .sound = false, .width = 960, .height = 540});
        ASSERT_TRUE(desktop) << "the window did not open";
        desktop->attach(engine());
        // Only the checked frames are drawn (drawing every frame under the sanitizers is slow).
        desktop->setDrawing(false);
        desktop->renderer().setLayoutRecord(&record);
    }
    void TearDown() override {
        if (desktop) desktop->renderer().setLayoutRecord(nullptr);
        desktop.reset();
        WalkFixture::TearDown();
        plat::Application::setSystemLanguage("English");
    }

    // Lets the screen up now finish opening, draws it and keeps its faults.
    void check(const char* screen) {
        for (int i = 0; i < 40; ++i) driver().step();
        auto& window = desktop->window();
        window.beginFrame();
        desktop->renderer().draw(plat::Time::unscaledTime());
        ++screens;
        if (const char* dump = std::getenv("HEROFIGHT_LAYOUT_DUMP"); dump && std::string(dump) == screen) {
            for (const auto& b : record.boxes())
                std::printf("box %d %s %s %s %s\n", b.seq, pathOf(b.object).c_str(), describe(b.rect).c_str(),
                            b.button ? "button" : "", b.touchable ? "touch" : "");
            for (const auto& t : record.texts())
                std::printf("text %d %s \"%s\" %s px %d lines %d %.0fx%.0f\n", t.seq, pathOf(t.object).c_str(),
                            t.text.c_str(), describe(t.rect).c_str(), t.fit.px, t.fit.lines, t.fit.width, t.fit.height);
        }
        for (const std::string& f : faultsOf(record)) faults += std::string("  ") + screen + ": " + f + "\n";
        if (const char* shots = std::getenv("HEROFIGHT_LAYOUT_SHOTS")) {
            std::vector<uint8_t> pixels;
            std::string name = std::string(GetParam().name) + "-" + screen;
            std::replace_if(
                name.begin(), name.end(),
                [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '-'; }, '_');
            std::string error;
            if (window.readCanvas(pixels))
                plat::desktop::writePng(std::string(shots) + "/" + name + ".png", pixels, 1920, 1080, &error);
        }
        window.present();
    }

    std::unique_ptr<plat::desktop::Desktop> desktop;
    LayoutRecord record;
    std::string faults;
    int screens = 0;
};

TEST_P(Layout, EveryScreenFitsItsTextsAndKeepsItsButtonsApart) {
    Utils::SetDataBool(HomeMenu::kTutorialKey, true);
    Utils::SetDataBool(HomeMenu::kInstallKey, true);
    EveryScreenWalk::Options options;
    options.onScreen = [this](const char* screen) { check(screen); };
    int rc = -1;
    const std::string text = transcript(EveryScreenWalk::run, options, &rc);
    ASSERT_EQ(rc, 0) << text;
    EXPECT_GE(screens, 25) << "the walk checked too few screens:\n" << text;
    EXPECT_EQ(faults, "") << "in " << GetParam().name << ":\n" << faults;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Layout,
                         ::testing::Values(Language{"English", "English"}, Language{"Vietnamese", "Vietnamese"}),
                         [](const auto& p) { return std::string(p.param.name); });

// The checks themselves, on small made-up frames: each fault is found, and a modal panel
// over buttons is no fault.
class LayoutFaults : public gametest::GameFixture {};

TEST_F(LayoutFaults, EachKindOfFaultIsFoundAndAModalPanelIsNone) {
    plat::GameObject& a = *plat::GameObject::createUI("a");
    plat::GameObject& b = *plat::GameObject::createUI("b");
    plat::GameObject& panel = *plat::GameObject::createUI("panel");
    plat::GameObject& veil = *plat::GameObject::createUI("veil");
    plat::GameObject& caption = *plat::GameObject::createUI("caption", &a);
    plat::desktop::TextFit fits{.fits = true, .px = 30, .lines = 1, .width = 100, .height = 30};
    struct Case {
        const char* name;
        std::function<void(LayoutRecord&)> frame;
        const char* fault;  // a part of the one fault expected, or null for none
    };
    const Case cases[] = {
        {"apart",
         [&](LayoutRecord& r) {
             r.addBox(&a, {0, 0, 200, 80}, true, true, true);
             r.addBox(&b, {300, 0, 200, 80}, true, true, true);
         },
         nullptr},
        {"overlap",
         [&](LayoutRecord& r) {
             r.addBox(&a, {0, 0, 200, 80}, true, true, true);
             r.addBox(&b, {150, 0, 200, 80}, true, true, true);
         },
         "overlap"},
        {"covered",
         [&](LayoutRecord& r) {
             r.addBox(&a, {0, 0, 200, 80}, true, true, true);
             r.addBox(&panel, {0, 0, 600, 600}, false, false, true);
         },
         "covered by panel"},
        {"modal",
         [&](LayoutRecord& r) {
             r.addBox(&a, {0, 0, 200, 80}, true, true, true);
             r.addBox(&b, {150, 0, 200, 80}, true, true, true);
             r.addBox(&veil, {0, 0, kW, kH}, false, false, true);
             r.addBox(&panel, {0, 0, 600, 600}, false, false, true);
         },
         nullptr},
        {"off canvas",
         [&](LayoutRecord& r) {
             r.addBox(&a, {1800, 0, 200, 80}, true, true, true);
         },
         "off the canvas"},
        {"too long",
         [&](LayoutRecord& r) {
             plat::desktop::TextFit no = fits;
             no.fits = false;
             r.addText(&b, {0, 0, 100, 30}, "a long text", 18, no);
         },
         "content error: b \"a long text\""},
        {"covered text",
         [&](LayoutRecord& r) {
             r.addText(&b, {0, 0, 200, 40}, "Heroes 3/42", 18, fits);
             r.addBox(&panel, {0, 0, 600, 30}, false, false, true);
         },
         "text b \"Heroes 3/42\" is covered by panel"},
        {"a pointer over one letter",
         [&](LayoutRecord& r) {
             r.addText(&b, {0, 0, 200, 40}, "Lucky spin", 18, fits);
             r.addBox(&panel, {60, -20, 30, 50}, false, false, false);
         },
         "text b \"Lucky spin\" is covered by panel"},
        {"a picture beside the lines",
         [&](LayoutRecord& r) {
             r.addText(&b, {0, 0, 200, 40}, "Lucky spin", 18, fits);
             r.addBox(&panel, {160, 0, 40, 40}, false, false, false);
         },
         nullptr},
        {"no art",
         [&](LayoutRecord& r) {
             r.addArtless(&panel, "reward_cell_2");
             r.addArtless(&veil, "reward_cell_2");
         },
         "content error: panel shows \"reward_cell_2\""},
        {"text on another screen's bar",
         [&](LayoutRecord& r) {
             r.addBox(&panel, {0, 0, 600, 30}, false, false, true);
             r.addText(&b, {0, 0, 200, 40}, "Heroes 3/42", 18, fits);
         },
         "runs into panel"},
        {"spills",
         [&](LayoutRecord& r) {
             r.addBox(&a, {100, 100, 80, 80}, true, true, true);
             r.addText(&caption, {50, 100, 180, 80}, "Free rewards", 18, fits);
         },
         "spills out of its button"},
    };
    for (const Case& c : cases) {
        LayoutRecord record;
        record.clear();
        c.frame(record);
        const std::vector<std::string> found = faultsOf(record);
        if (!c.fault) {
            EXPECT_TRUE(found.empty()) << c.name << ": " << found.front();
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << c.name;
        EXPECT_NE(found.front().find(c.fault), std::string::npos) << c.name << ": " << found.front();
    }
}

}  // namespace
