/*
 * Strips markup on request; the stored string keeps its tags.
 */
#include "platform/ui/Text.h"

#include "platform/ui/RichText.h"

namespace plat::ui {

std::string Text::visibleText() const { return richText_ ? RichText::strip(text_) : text_; }

}  // namespace plat::ui
