// The strict reader against nlohmann's own parser: the same documents, to the type of each
// number and the order of each member, on every content file and on texts at the edges of the
// grammar; and refusals that name the line and column.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/app/Application.h"
#include "platform/data/DataError.h"
#include "platform/data/Json.h"
#include "platform/data/JsonReader.h"

namespace {

namespace fs = std::filesystem;

// Equal in every way a reader of the document could tell: the type of each value (an unsigned
// 1, a signed 1 and 1.0 are three), the bits of each double and the order of members.
template <class J>
::testing::AssertionResult same(const J& a, const J& b, const std::string& where = "root") {
    // The types are compared first because nlohmann's == converts between number types: 1 and 1.0
    // would pass as equal further down.
    if (a.type() != b.type())
        return ::testing::AssertionFailure()
               << where << ": " << a.type_name() << " " << a.dump() << " against " << b.type_name() << " " << b.dump();
    switch (a.type()) {
        case nlohmann::json::value_t::array:
            if (a.size() != b.size()) return ::testing::AssertionFailure() << where << ": sizes differ";
            // The path grows with each level, so a difference deep in a document is reported as,
            // say, root.a[1] and not just as two unequal documents.
            for (size_t i = 0; i < a.size(); ++i)
                if (auto r = same(a[i], b[i], where + "[" + std::to_string(i) + "]"); !r) return r;
            return ::testing::AssertionSuccess();
        case nlohmann::json::value_t::object: {
            if (a.size() != b.size()) return ::testing::AssertionFailure() << where << ": sizes differ";
            // Both objects are walked in step. With ordered_json the iteration follows insertion,
            // so a changed order shows up as two different keys at the same place; with
            // nlohmann::json members iterate sorted by name, and only the set of names and their
            // values can differ. The sizes are equal by now, so ib cannot run past its end.
            for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
                if (ia.key() != ib.key())
                    return ::testing::AssertionFailure() << where << ": member " << ia.key() << " against " << ib.key();
                if (auto r = same(ia.value(), ib.value(), where + "." + ia.key()); !r) return r;
            }
            return ::testing::AssertionSuccess();
        }
        case nlohmann::json::value_t::number_float: {
            // The bytes are compared because == would take -0.0 and 0.0 for the same number. A
            // result that is off by one in the last bit fails too.
            const double x = a.template get<double>(), y = b.template get<double>();
            if (std::memcmp(&x, &y, sizeof x) != 0)
                return ::testing::AssertionFailure() << where << ": " << x << " " << y;
            return ::testing::AssertionSuccess();
        }
        default:
            // Strings, booleans, null and both integer types end here, where equal types make ==
            // exact.
            if (a != b) return ::testing::AssertionFailure() << where << ": " << a.dump() << " against " << b.dump();
            return ::testing::AssertionSuccess();
    }
}

// Reads the text with J as the document type and compares the result with J::parse, so the text
// must be one nlohmann accepts: parse throws on any other. A refusal ends only this function,
// through ASSERT_TRUE, and the calling loop goes on with its next text. The origin names the file
// or snippet in the failure.
template <class J>
void expectSameAsNlohmann(const std::string& text, const std::string& origin) {
    J ours;
    std::string why;
    ASSERT_TRUE(plat::JsonReader<J>::read(text, plat::Json::kMaxDepth, ours, why)) << origin << ": " << why;
    EXPECT_TRUE(same(ours, J::parse(text))) << origin;
}

// Opened as binary so that the reader sees the bytes as stored. A file that cannot be opened gives
// empty text, which the reader refuses, so it shows up as a failure and is not passed over.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each file is read into both document types, since the reader is a template and ordered_json and
// nlohmann::json store their members differently.
TEST(JsonReader, EveryContentFileReadsAsNlohmannReadsIt) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(plat::Application::contentPath())) {
        if (entry.path().extension() != ".json") continue;
        const std::string text = fileText(entry.path());
        expectSameAsNlohmann<nlohmann::ordered_json>(text, entry.path().string());
        expectSameAsNlohmann<nlohmann::json>(text, entry.path().string());
        ++files;
    }
    // Without this count, a content folder holding no JSON would let the test pass with nothing
    // compared.
    EXPECT_GT(files, 0) << "no content files found";
}

TEST(JsonReader, TextsAtTheEdgesOfTheGrammarReadAsNlohmannReadsThem) {
    // The number texts come in pairs around each limit: 18446744073709551615 is 2^64-1 and stays
    // unsigned, one more becomes a double; -9223372036854775808 is -2^63 and stays signed, one
    // less becomes a double. "-0" is an integer zero while "-0.0" is a double that keeps its sign.
    // 1e-400 is too small for a double and reads as zero, where a number too large is refused, as
    // the next test shows.
    const char* texts[] = {
        // Numbers: unsigned and signed while they fit in 64 bits, a double past that.
        "0",
        "-0",
        "7",
        "-7",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775808",
        "-9223372036854775809",
        "123456789012345678901234567890",
        "1.0",
        "-0.0",
        "1.5",
        "0.1",
        "1e5",
        "1E+5",
        "2e-3",
        "1.7976931348623157e308",
        "2.2250738585072014e-308",
        "4.9e-324",
        "1e-400",
        "-1e-400",
        "3.0e0",
        "0.30000000000000004",
        "[1,-1,1.0,18446744073709551616]",
        // Strings: escapes, \u with surrogate pairs, raw UTF-8 of two, three and four bytes.
        R"("")",
        R"("plain")",
        R"("\"\\\/\b\f\n\r\t")",
        R"("\u0041\u00e9\u00E9\u20AC")",
        R"("\u0000 after a NUL")",
        R"("\uD83D\uDE00 and \ud83d\ude00")",
        R"("\uDBFF\uDFFF")",
        "\"Tr\xE1\xBA\xADn \xC4\x91\xE1\xBA\xA5u\"",
        "\"\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\xEF\xBF\xBF\x7F\"",
        R"("a long string past the small-string buffer \n twice")",
        "\"eight by\\\"te runs\"",
        "\"eight by\xC3\xA9te runs and \xE2\x82\xAC\"",
        "\"\x7F\x20\x21\x5B\x5D\x7E\"",
        // Literals, containers, white space and a byte order mark.
        "true",
        "false",
        "null",
        "[]",
        "{}",
        " \t\r\n[ ] ",
        "[[],[[]],{}]",
        "\xEF\xBB\xBF{\"a\":1}",
        R"({"z":1,"a":{"y":[true,false,null],"b":"x"},"m":-2.5e-3})",
        R"({"\u0061b":1,"ab\n":2,"":3})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        expectSameAsNlohmann<nlohmann::ordered_json>(text, "snippet");
        expectSameAsNlohmann<nlohmann::json>(text, "snippet");
    }
    // Members in the order written, past the size where a search of names might change.
    std::string wide = "{";
    // Builds {"m99":99,"m98":98, ... ,"m0":0}, the last pass writing the closing brace in place of
    // a comma. The names run downwards so that the order written differs from the sorted one, and
    // a reader that sorted the members of an ordered_json would be caught.
    for (int i = 99; i >= 0; --i) wide += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + (i ? "," : "}");
    expectSameAsNlohmann<nlohmann::ordered_json>(wide, "wide object");
    expectSameAsNlohmann<nlohmann::json>(wide, "wide object");
}

TEST(JsonReader, RefusesWhatNlohmannRefusesNamingTheLineAndColumn) {
    struct Case {
        // A std::string and not a char pointer, so that a text can hold a NUL byte. Such a case
        // passes its length: 4 for the quote, the a, the NUL and the closing quote.
        std::string text;
        const char* problem;  // a part of the reason, with its position
    };
    const Case cases[] = {
        {"", "unexpected end of the text, expected a value at line 1, column 1"},
        {"  \n ", "expected a value at line 2, column 2"},
        {"[1,]", "unexpected ']', expected a value at line 1, column 4"},
        {"{\"a\":1,}", "expected a member's name at line 1, column 8"},
        {"[1 2]", "expected ',' or ']' at line 1, column 4"},
        {"{\"a\":1 \"b\":2}", "expected ',' or '}' at line 1, column 8"},
        {"{\"a\" 1}", "unexpected '1', expected ':' at line 1, column 6"},
        {"{a:1}", "expected a member's name at line 1, column 2"},
        {"[1] [2]", "unexpected '[' after the value at line 1, column 5"},
        {"[1", "unexpected end of the text, expected ',' or ']' at line 1, column 3"},
        {"01", "after the value at line 1, column 2"},
        {"-", "in a number, expected a digit at line 1, column 2"},
        {"-a", "in a number"},
        {"1.", "after '.', expected a digit"},
        {"1.e5", "after '.'"},
        {".5", "unexpected '.', expected a value"},
        {"+1", "unexpected '+'"},
        {"1e", "in an exponent"},
        {"1e+", "in an exponent"},
        {"tru", "invalid literal, expected \"true\" at line 1, column 1"},
        {"nul", "expected \"null\""},
        {"True", "unexpected 'T'"},
        {"NaN", "unexpected 'N'"},
        {"[1] // note", "after the value"},
        {"/* note */ 1", "unexpected '/'"},
        {"\"open", "end of the text in a string"},
        {"\"a\\x\"", "unexpected 'x' after a backslash in a string at line 1, column 4"},
        {"\"\\u12G4\"", "expected a hexadecimal digit at line 1, column 6"},
        {"\"\\u12\"", "expected a hexadecimal digit"},
        {"\"\\uDC00\"", "a low surrogate"},
        {"\"\\uD800\"", "a high surrogate \\u escape without a low one at line 1, column 2"},
        {"\"\\uD800\\u0041\"", "without a low one"},
        {"\"\\uD800\\n\"", "without a low one"},
        {std::string("\"a\x01\""), "control character 0x01 in a string, it must be escaped at line 1, column 3"},
        {"\"line\nbreak\"", "control character 0x0A"},
        {"\"\x1F\"", "control character 0x1F"},
        {"\"eight by\x1Fte runs\"", "control character 0x1F in a string, it must be escaped at line 1, column 10"},
        {"\"eight by\xFFte runs\"", "not UTF-8 in a string at line 1, column 10"},
        {std::string("\"a\0\"", 4), "control character 0x00"},
        {"\"\xC0\xAF\"", "not UTF-8 in a string at line 1, column 2"},  // an overlong '/'
        {"\"\xE0\x80\xAF\"", "not UTF-8"},                              // overlong, three bytes
        {"\"\xED\xA0\x80\"", "not UTF-8"},                              // a surrogate written out
        {"\"\xF4\x90\x80\x80\"", "not UTF-8"},                          // past U+10FFFF
        {"\"\xF5\x80\x80\x80\"", "not UTF-8"},
        {"\"\x80\"", "not UTF-8"},
        {"\"\xE2\x82\"", "not UTF-8"},  // cut short
        {"\"\xE2\x82", "not UTF-8"},
        {"\xEF\xBB[]", "a broken byte order mark at line 1, column 1"},
        {" \xEF\xBB\xBF[]", "unexpected byte 0xEF"},
        {"[1e400]", "number 1e400 is out of range at line 1, column 2"},
        {"{\"hp\":\n  -1.5e309}", "number -1.5e309 is out of range at line 2, column 3"},
        {"{\n  \"a\": 1,\n  \"b\": tru\n}", "invalid literal, expected \"true\" at line 3, column 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string why;
        // The wording is checked on this call only. The direct read below goes into the plain
        // document type and has just to refuse the same text.
        EXPECT_FALSE(plat::Json::tryParse(c.text, &why));
        EXPECT_NE(why.find(c.problem), std::string::npos) << why;
        nlohmann::json plain;
        EXPECT_FALSE(plat::JsonReader<nlohmann::json>::read(c.text, plat::Json::kMaxDepth, plain, why));
        // Checks the table itself: a text that nlohmann accepts would be a deliberate difference
        // between the two readers, and those belong in the next test.
        EXPECT_FALSE(nlohmann::json::accept(c.text)) << "nlohmann reads it";
    }
}

TEST(JsonReader, RefusesRepeatsDeepNestingAndTextAfterANulThatNlohmannWouldRead) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"a":1,"a":2})", "member \"a\" appears twice in one object at line 1, column 8"},
        {"{\"x\": {\"b\": 1,\n \"c\": {}, \"b\": [2]}}",
         "member \"b\" appears twice in one object at line 2, column 11"},
        {R"({"a":1,"\u0061":2})", "member \"a\" appears twice"},  // the same name written two ways
        {std::string(65, '[') + std::string(65, ']'), "nested deeper than 64 levels at line 1, column 65"},
        {"{\"a\":" + std::string(63, '[') + "{}" + std::string(63, ']') + "}", "nested deeper than 64 levels"},
        // nlohmann ends its reading at a NUL byte and leaves what follows unread.
        {std::string("[1]\0[2]", 7), "unexpected byte 0x00 after the value at line 1, column 4"},
        {std::string("{\"a\": 1}\0", 9), "unexpected byte 0x00 after the value"},
    };
    for (const auto& [text, problem] : cases) {
        SCOPED_TRACE(text);
        // Both ways in are tried, tryParse and the reader filling a plain nlohmann::json, as
        // finding a repeated name must not depend on how the document type stores its members.
        for (bool plain : {false, true}) {
            // Declared inside the loop so that the message of the first pass cannot satisfy the
            // check of the second.
            std::string why;
            nlohmann::json doc;
            const bool read = plain ? plat::JsonReader<nlohmann::json>::read(text, plat::Json::kMaxDepth, doc, why)
                                    : plat::Json::tryParse(text, &why).has_value();
            EXPECT_FALSE(read);
            EXPECT_NE(why.find(problem), std::string::npos) << why;
        }
        EXPECT_TRUE(nlohmann::json::accept(text)) << "the grammar alone allows it";
    }
    // One object, 62 arrays and the inner {} make exactly 64 levels, one fewer than the refused
    // text above.
    const std::string deepest = "{\"a\":" + std::string(62, '[') + "{}" + std::string(62, ']') + "}";
    EXPECT_TRUE(plat::Json::tryParse(deepest)) << "64 levels are allowed";
}

TEST(JsonReader, AFileIsParsedOnceWhileItsTextIsTheSame) {
    std::string folder = (fs::temp_directory_path() / "herofight-json-kept-XXXXXX").string();
    // mkdtemp writes the real name over the six X's in place, so the string must be writable, and
    // the file path can be built only after this call.
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::string file = folder + "/table.json";
    // The stream is a temporary, closed at the end of the statement, so the whole text is in the
    // file before the next read. Truncating keeps nothing of a longer earlier text.
    auto write = [&](const char* text) { std::ofstream(file, std::ios::binary | std::ios::trunc) << text; };
    write(R"({"a": [1, 2]})");
    const auto first = plat::Json::document(file);
    // Compares the handles returned, not the contents: a second parse of the same text would give
    // an equal document but fail here.
    EXPECT_EQ(plat::Json::document(file), first) << "kept and handed out again";
    EXPECT_EQ(plat::Json::documentPlain(file), plat::Json::documentPlain(file));
    // Both texts are 13 bytes long and differ in one digit, so a check by size and time alone
    // could hand out the old document.
    write(R"({"a": [1, 3]})");  // the same size and, likely, the same time
    const auto changed = plat::Json::document(file);
    EXPECT_NE(changed, first);
    EXPECT_EQ((*changed)["a"][1], 3);
    EXPECT_EQ((*first)["a"][1], 2) << "a reader of the old document keeps it";
    // The text stops where the second element should begin. A good document was kept for this path
    // a moment ago, yet the call must throw and not fall back on it.
    write(R"({"a": [1, )");
    try {
        plat::Json::document(file);
        ADD_FAILURE() << "read a broken file";
    } catch (const plat::DataError& e) {
        // The error carries the path apart from its message, so a caller can tell which file is
        // broken without searching the text.
        EXPECT_EQ(e.file(), file);
        EXPECT_NE(std::string(e.what()).find("malformed JSON: unexpected end of the text"), std::string::npos)
            << e.what();
    }
    fs::remove_all(folder);
}

// A member's text found by skipping the others: strings holding braces, quotes and commas,
// nested values and numbers are stepped over whole; a missing member is empty text, and a text
// whose member names cannot be compared as they stand (an escape) or no object is nothing.
TEST(JsonReader, AMemberIsFoundByItsNameWithoutReadingTheOthers) {
    struct Case {
        const char* text;
        const char* name;
        const char* member;  // null: nothing (read the text whole)
    };
    const Case cases[] = {
        {R"({"a": 1, "b": {"x": [1, 2]}, "c": "z"})", "b", R"({"x": [1, 2]})"},
        {R"({"a": "}{,\"]", "b": [ {"}": "{"} ], "c": true})", "c", "true"},
        {R"({"a": "}{,\"]", "b": [ {"}": "{"} ], "c": true})", "b", R"([ {"}": "{"} ])"},
        {" {\n \"a\" : -1.5e3 ,\n \"b\":null}\n", "a", "-1.5e3 "},
        {R"({"a": 1})", "b", ""},
        {R"({})", "a", ""},
        {R"({"\u0061": 1, "a": 2})", "a", nullptr},
        {R"([1, 2])", "a", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string_view> got = plat::Json::memberText(c.text, c.name);
        // Nothing and empty text are different answers: an empty optional sends the caller to read
        // the whole text, an optional holding "" says that the member is absent. EXPECT_FALSE
        // accepts only the first.
        if (!c.member) {
            EXPECT_FALSE(got) << c.text;
            continue;
        }
        // Must be an ASSERT, since the next line dereferences the optional.
        ASSERT_TRUE(got) << c.text;
        EXPECT_EQ(*got, c.member) << c.text;
    }
}

}  // namespace
