#pragma once
// Small builders for the look of the game's own dialog templates: panels, texts, term-bound
// labels and buttons on the 1920x1080 reference canvas. A button's first child is its label.
#include <string>

#include "platform/core/Vector2.h"

namespace plat {
class GameObject;
class LocalizedLabel;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace plat

class DialogLayout {
public:
    // The box of a text or label built without a size of its own.
    static constexpr plat::Vector2 kTextBox{1000, 200};

    // A full-size panel with a picture that catches touches (so what is below stays untouched).
    static plat::GameObject* panel(plat::GameObject* parent, const std::string& name, const std::string& sprite,
                                   plat::Vector2 size = {1920, 1080});
    // An object that draws nothing (a group or a frame) at position, of the given size.
    static plat::GameObject* rect(plat::GameObject* parent, const std::string& name, plat::Vector2 position,
                                  plat::Vector2 size);
    // A text in a box of the given size (the words fit inside it).
    static plat::ui::Text& text(plat::GameObject* parent, const std::string& name, plat::Vector2 position,
                                const std::string& shown = {}, plat::Vector2 size = kTextBox);
    // A text bound to a localisation term (its Text shows the resolved words).
    static plat::LocalizedLabel& label(plat::GameObject* parent, const std::string& name, plat::Vector2 position,
                                       const std::string& term, plat::Vector2 size = kTextBox);
    // Shows a term's words on a text: through its label when it has one (built by label(), so
    // a language change follows), else resolved once.
    static void showTerm(plat::ui::Text& text, const std::string& term);
    // A button with a picture and a term-bound label as its first child ("txt").
    static plat::ui::Button& button(plat::GameObject* parent, const std::string& name, plat::Vector2 position,
                                    const std::string& term, plat::Vector2 size = {320, 110});
};
