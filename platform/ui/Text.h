#pragma once
// A text on a canvas: the string shown (UTF-8), its colour, and whether tags such as
// <color=green>..</color> are markup (rich text, the default) or shown as typed.
#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"

namespace plat::ui {

class Text : public Graphic {
public:
    Text() : Graphic(false) {}
    explicit Text(std::string text) : Graphic(false), text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    // Reuses the held buffer, so rewriting a text of similar length does not allocate.
    void setText(std::string_view text) { text_.assign(text); }
    bool richText() const { return richText_; }
    void setRichText(bool on) { richText_ = on; }
    // The shown characters, markup removed when rich text is on.
    std::string visibleText() const;

private:
    std::string text_;
    bool richText_ = true;
};

}  // namespace plat::ui
