#pragma once
// Tests drive screens as a player would. Paths are '/'-separated names; the last names must
// match a node and its parents ("HomeMenu/btn_start" finds btn_start under a HomeMenu
// anywhere), inactive nodes included; an active match wins over an inactive one.
//
//     ASSERT_TRUE(plat::ui::press("HomeMenu/btn_start")) << plat::ui::press("HomeMenu/btn_start").reason;
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace plat {
class GameObject;
}

namespace plat::ui {

struct PressResult {
    bool pressed = false;
    std::string reason;  // why a player could not press it
    explicit operator bool() const { return pressed; }
};
std::ostream& operator<<(std::ostream& out, const PressResult& r);

GameObject* find(std::string_view path);

// Taps the button at path through the pointer events, at once, when a player could: it is
// found, has a Button, is active and visible (group alpha above 0), interactable with every
// group above it interactable and blocking input, and its centre is not covered by another
// touchable graphic (a full-screen blocker, a dialog). Otherwise nothing happens.
PressResult press(std::string_view path);
// Whether press(path) would tap it now (and why not), without tapping.
PressResult canPress(std::string_view path);

// Active in the hierarchy and not faded out by a canvas group.
bool isShown(std::string_view path);

// What the node's Text (or the first Text below it) shows, markup included; none when there
// is no such node or text. A localised label shows its resolved text through its Text.
std::optional<std::string> shownText(std::string_view path);

}  // namespace plat::ui
