/*
 * Checks colour parsing and rich-text handling through static calls on plain strings, with no game
 * process needed. The colour test runs a table of accepted and refused inputs, and the text test
 * covers both tag removal and the byte offsets of characters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/HtmlColor.h"
#include "platform/ui/RichText.h"

namespace {

using plat::Color;
using plat::ui::HtmlColor;
using plat::ui::RichText;

TEST(HtmlColors, ParsesHexAndNamesAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<Color> color;
    };
    // Short forms double each digit, so the 8 in #0F08 becomes 0x88, or 136. Names match in either
    // case, and hex without the # is refused.
    const Case cases[] = {
        {"#FFFFFF", Color{1, 1, 1, 1}},
        {"#ff000080", Color{1, 0, 0, 128 / 255.f}},
        {"#0F0", Color{0, 1, 0, 1}},
        {"#0F08", Color{0, 1, 0, 136 / 255.f}},
        {"green", Color{0, 0.5f, 0, 1}},
        {"White", Color{1, 1, 1, 1}},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#12345", std::nullopt},
        {"#GGGGGG", std::nullopt},
        {"FFFFFF", std::nullopt},
        {"chartreuse", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto got = HtmlColor::parse(c.text);
        // Stops the test on a mismatch, so both optionals hold a value wherever they are
        // dereferenced below.
        ASSERT_EQ(got.has_value(), c.color.has_value());
        if (got) {
            EXPECT_FLOAT_EQ(got->r, c.color->r);
            EXPECT_FLOAT_EQ(got->g, c.color->g);
            EXPECT_FLOAT_EQ(got->b, c.color->b);
            EXPECT_FLOAT_EQ(got->a, c.color->a);
        }
    }
}

TEST(RichTexts, TagsAreMarkupAndCharactersAreCodePoints) {
    EXPECT_EQ(RichText::strip("<color=green>3</color> /10"), "3 /10");
    // A < followed by a space or digit, or never closed, is ordinary text.
    EXPECT_EQ(RichText::strip("a < b and c > d"), "a < b and c > d");
    EXPECT_EQ(RichText::strip("1 <2 and 3 >0"), "1 <2 and 3 >0");
    EXPECT_EQ(RichText::strip("open <b"), "open <b");
    EXPECT_EQ(RichText::strip("<<b>x"), "<x");
    std::vector<uint32_t> starts;
    RichText::characterStarts("<b>hạ</b>!", true, starts);
    // Offsets are in bytes: h is at 3, ạ takes bytes 4 to 6, and the closing tag 7 to 10, leaving
    // ! at 11.
    EXPECT_EQ(starts, (std::vector<uint32_t>{3, 4, 11}));
    RichText::characterStarts("<b>", false, starts);
    // With markup off, the tag counts as three characters. A size of 3 rather than 6 also shows
    // that the old offsets were replaced.
    EXPECT_EQ(starts.size(), 3u);
}

}  // namespace
