#pragma once
// A text on a canvas: the string shown (UTF-8), its colour, and whether tags such as
// <color=green>..</color> are markup (rich text, the default) or shown as typed. A text is
// drawn as large as its rect's height allows, shrunk until it fits on one line down to its
// minimum size, then wrapped at word breaks (shrinking on to a floor) until it fits.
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
    // The smallest size, in pixels of the 1920x1080 canvas, the text shrinks to so that it
    // fits its rect on one line; below it the text wraps at word breaks instead.
    int minSize() const { return minSize_; }
    void setMinSize(int px) { minSize_ = px; }
    static constexpr int kDefaultMinSize = 18;

private:
    std::string text_;
    bool richText_ = true;
    int minSize_ = kDefaultMinSize;
};

}  // namespace plat::ui
