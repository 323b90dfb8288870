/*
 * Exercises term lookup and upper-casing: texts load into Localization's process-wide table, a
 * current language is chosen, and translate turns a term and its named parameters into text. The
 * fixture loads a small table before a test and unloads it after, because Localization's calls are
 * static and their state would otherwise reach the next test. Failures come out in two ways: a
 * term that cannot be shown properly still yields text and a log message, while a table that
 * cannot be read throws DataError and leaves the previous table in force. The TextCase tests at
 * the end need no table and so stand outside the fixture.
 */
#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/data/DataError.h"
#include "platform/loc/Localization.h"
#include "platform/loc/TextCase.h"
#include "platform/testing/ProcessRestart.h"

namespace {

using plat::Localization;

// Beyond plain entries, the table holds text for the awkward cases: two placeholders in one text,
// an apostrophe ahead of a placeholder, a term with one language only, and a placeholder whose
// brace is never closed. English comes first in the first entry, which fixes the order that
// languages() reports.
const char* kTerms = R"({
  "CLOSE": {"English": "Close", "Vietnamese": "Đóng"},
  "UNLOCKED": {"English": "{HERONAME} joins your team!", "Vietnamese": "{HERONAME} đã gia nhập đội!"},
  "WATCH": {"English": "Watch {NUMBERWATCHED}/{MAXUNLOCK}", "Vietnamese": "Xem {NUMBERWATCHED}/{MAXUNLOCK}"},
  "QUOTE": {"English": "Don't give up, {HERONAME}", "Vietnamese": "Đừng bỏ cuộc"},
  "ENGLISHONLY": {"English": "Only here"},
  "BROKEN": {"English": "Hello {HERONAME", "Vietnamese": "Xin chào"}
})";

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Log::setQuiet(true);
        // Pins the device language, so that the tests start in English whatever the machine that
        // runs them is set to.
        plat::Application::setSystemLanguage("English");
        Localization::loadText(kTerms, "test-terms.json");
    }
    void TearDown() override {
        Localization::unload();
        plat::Application::setSystemLanguage("");
        plat::Log::setQuiet(false);
    }
};

TEST_F(LocalizationTest, TranslatesInTheCurrentLanguageByName) {
    EXPECT_EQ(Localization::languages(), (std::vector<std::string>{"English", "Vietnamese"}));
    EXPECT_EQ(Localization::currentLanguage(), "English");
    EXPECT_EQ(Localization::translate("CLOSE"), "Close");
    EXPECT_TRUE(Localization::setCurrentLanguage("Vietnamese"));
    EXPECT_EQ(Localization::currentLanguage(), "Vietnamese");
    EXPECT_EQ(Localization::translate("CLOSE"), "Đóng");

    // A Capture still receives messages while setQuiet(true) from SetUp is in force, so the tests
    // can check the log without printing it.
    plat::Log::Capture log;
    EXPECT_FALSE(Localization::setCurrentLanguage("Klingon"));
    // A refused language changes nothing: the choice made before it stays, rather than falling
    // back to the start language.
    EXPECT_EQ(Localization::currentLanguage(), "Vietnamese");
    EXPECT_TRUE(log.contains("no language \"Klingon\""));
}

TEST_F(LocalizationTest, AMissingTermShowsItsNameAndIsLoggedOnce) {
    plat::Log::Capture log;
    EXPECT_EQ(Localization::translate("TIP20"), "TIP20");
    EXPECT_EQ(Localization::translate("TIP20"), "TIP20");
    // The quotes are part of the searched text, so the count matches the term as the message names
    // it. Two lookups must leave one message, since a label may ask for the same term again and
    // again.
    EXPECT_EQ(log.count("\"TIP20\""), 1);

    Localization::setCurrentLanguage("Vietnamese");
    // There is no fallback to the English text "Only here": a gap in the current language shows
    // the term's name, just as an unknown term does.
    EXPECT_EQ(Localization::translate("ENGLISHONLY"), "ENGLISHONLY");
    EXPECT_EQ(Localization::translate("ENGLISHONLY"), "ENGLISHONLY");
    EXPECT_EQ(log.count("\"ENGLISHONLY\" has no Vietnamese text"), 1);
}

TEST_F(LocalizationTest, NamedParametersAreFilledInEitherLanguage) {
    const Localization::Params hero = {{"HERONAME", "Sơn Tinh"}};
    EXPECT_EQ(Localization::translate("UNLOCKED", hero), "Sơn Tinh joins your team!");
    // Parameters are matched by name and not by position: MAXUNLOCK is passed first but stands
    // second in the text, and the result is still 3/10.
    EXPECT_EQ(Localization::translate("WATCH", {{"MAXUNLOCK", "10"}, {"NUMBERWATCHED", "3"}}), "Watch 3/10");
    // Message patterns of the ICU kind can use an apostrophe to open quoted text. The one in
    // "Don't" must not do so, or the {HERONAME} after it would be shown instead of filled in.
    EXPECT_EQ(Localization::translate("QUOTE", hero), "Don't give up, Sơn Tinh") << "a lone apostrophe is kept";
    // A parameter that is not given stays visible rather than vanishing.
    EXPECT_EQ(Localization::translate("WATCH", {{"MAXUNLOCK", "10"}}), "Watch {NUMBERWATCHED}/10");
    Localization::setCurrentLanguage("Vietnamese");
    EXPECT_EQ(Localization::translate("UNLOCKED", hero), "Sơn Tinh đã gia nhập đội!");
    // Values are text and never read as patterns themselves.
    EXPECT_EQ(Localization::translate("UNLOCKED", {{"HERONAME", "{X} '}'"}}), "{X} '}' đã gia nhập đội!");

    plat::Log::Capture log;
    // The language is Vietnamese by now, and the Vietnamese text of BROKEN is well formed, so
    // English has to be chosen to reach the malformed pattern.
    Localization::setCurrentLanguage("English");
    // A pattern that cannot be parsed is returned as written, with its parameters left out, so the
    // player sees some text and the log tells what is wrong.
    EXPECT_EQ(Localization::translate("BROKEN", hero), "Hello {HERONAME");
    EXPECT_EQ(log.count("is not a valid message"), 1);
}

TEST_F(LocalizationTest, StartsInTheDeviceLanguageWhenTheTableHasItAndARestartGoesBack) {
    struct Case {
        const char* device;
        const char* starts;
    };
    // French stands for a device language that the table lacks; the start is then English.
    const Case cases[] = {{"Vietnamese", "Vietnamese"}, {"English", "English"}, {"French", "English"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        plat::Application::setSystemLanguage(c.device);
        plat::testing::TestProcess process;
        process.restart();
        EXPECT_EQ(Localization::currentLanguage(), c.starts);
        // Moves to the language the case did not start in, so that the second restart has a choice
        // to undo. The std::string is needed because comparing two const char* values would
        // compare addresses.
        Localization::setCurrentLanguage(std::string(c.starts) == "English" ? "Vietnamese" : "English");
        process.restart();
        EXPECT_EQ(Localization::currentLanguage(), c.starts);
    }
}

TEST_F(LocalizationTest, ABadTableNamesTheFileTheTermAndTheLanguageAndKeepsTheOldOne) {
    // The entry and member that the error is expected to name, next to the text that provokes it.
    struct Case {
        const char* text;
        const char* entry;
        const char* member;
    };
    // The first row goes wrong at a single language's value, so the error can name both the term
    // and the language. The others go wrong at the entry itself, at the root, or in the JSON
    // syntax, where there is no language to blame.
    const Case cases[] = {
        {R"({"CLOSE": {"English": "Close", "Vietnamese": 3}})", "entry \"CLOSE\"", "Vietnamese"},
        {R"({"CLOSE": "Close"})", "entry \"CLOSE\"", ""},
        {R"(["CLOSE"])", "", ""},
        {R"({"CLOSE": {"English": "Close"},})", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Localization::loadText(c.text, "data/localization.json");
            // ADD_FAILURE records the failure without leaving the test, so the check on the kept
            // table and the remaining rows still run.
            ADD_FAILURE() << "no error";
        } catch (const plat::DataError& e) {
            EXPECT_EQ(e.file(), "data/localization.json");
            EXPECT_EQ(e.entry(), c.entry) << e.what();
            EXPECT_EQ(e.member(), c.member) << e.what();
        }
        EXPECT_EQ(Localization::translate("CLOSE"), "Close");
    }
}

// The table's usual shape is read straight from its text; anything else (escapes, repeated
// names, text that is not JSON or not UTF-8) reads as strictly as any other table: escapes are
// decoded, and everything the strict reader refuses is refused, keeping the table before.
TEST_F(LocalizationTest, EveryTextReadsAsTheStrictReaderReadsIt) {
    struct Read {
        const char* text;
        const char* term;
        const char* english;  // null when the table is refused
    };
    const Read reads[] = {
        {R"({"A": {"English": "Say \"hi\"\u00e9", "Vietnamese": "x"}})", "A", "Say \"hi\"\xC3\xA9"},
        {"{\"A\": {\"English\": \"\xC4\x91 \xE1\xBA\xBF \xF0\x9F\x98\x80\"}}", "A",
         "\xC4\x91 \xE1\xBA\xBF \xF0\x9F\x98\x80"},
        {" \r\n\t{ \"A\" :{ } , \"B\":{\"English\":\"\"}}\n", "B", ""},
        {R"({})", "CLOSE", "CLOSE"},  // an empty table: every term shows its name
        {R"({"A": {"English": "a"}, "A": {"English": "b"}})", "A", nullptr},
        {R"({"A": {"English": "a", "English": "b"}})", "A", nullptr},
        {"{\"A\": {\"English\": \"\xC0\xAF\"}}", "A", nullptr},          // an overlong form
        {"{\"A\": {\"English\": \"\xED\xA0\x80\"}}", "A", nullptr},      // a surrogate
        {"{\"A\": {\"English\": \"\xF4\x90\x80\x80\"}}", "A", nullptr},  // past U+10FFFF
        {"{\"A\": {\"English\": \"\x80\"}}", "A", nullptr},              // a lone continuation byte
        {"{\"A\": {\"English\": \"\xE1\x80\"}}", "A", nullptr},          // cut short
        {"{\"A\": {\"English\": \"a\tb\"}}", "A", nullptr},              // a control character
        {R"({"A": {"English": "a"}} x)", "A", nullptr},
        {R"({"A": {"English": "a"})", "A", nullptr},
        {R"({"A": {"English": 1}})", "A", nullptr},
    };
    for (const Read& r : reads) {
        SCOPED_TRACE(r.text);
        // Starts each row from the known table. Without it, a refused row would be checked against
        // whatever the row before had loaded, where CLOSE may not exist.
        Localization::loadText(kTerms, "test-terms.json");
        try {
            Localization::loadText(r.text, "data/localization.json");
            // Reaching this line means the text was accepted. For a row that should be refused,
            // the assertion ends the test here, before a null pointer is compared with the
            // translation.
            ASSERT_NE(r.english, nullptr) << "read";
            Localization::setCurrentLanguage("English");
            EXPECT_EQ(Localization::translate(r.term), r.english);
        } catch (const plat::DataError& e) {
            // A refusal is right only for rows with no expected text; for the others the reader's
            // own message is printed.
            EXPECT_EQ(r.english, nullptr) << e.what();
            EXPECT_EQ(e.file(), "data/localization.json");
            EXPECT_EQ(Localization::translate("CLOSE"), "Close") << "the table before is kept";
        }
    }
    // Languages in the order the table first names them; a term without a language's text is
    // shown by its name.
    Localization::loadText(R"({"A": {"Vietnamese": "x"}, "B": {"English": "y", "Vietnamese": "z"}})", "t.json");
    EXPECT_EQ(Localization::languages(), (std::vector<std::string>{"Vietnamese", "English"}));
    Localization::setCurrentLanguage("English");
    EXPECT_EQ(Localization::translate("A"), "A");
    EXPECT_EQ(Localization::translate("B"), "y");
}

TEST_F(LocalizationTest, TheShippedTableLoadsAndEveryTermHasBothLanguages) {
    Localization::unload();
    // Nothing is loaded explicitly after the unload, yet the languages are there: asking for them
    // brings in the shipped table.
    EXPECT_EQ(Localization::languages(), (std::vector<std::string>{"English", "Vietnamese"}));
    plat::Log::Capture log;
    for (const char* language : {"English", "Vietnamese"}) {
        Localization::setCurrentLanguage(language);
        for (int i = 0; i < 20; ++i) Localization::translate("TIP" + std::to_string(i));
        Localization::translate("CLOSE");
        Localization::translate("NOTLOADEDAD");
    }
    // A missing text would log a warning, so zero warnings stands for complete terms. The message
    // checks for an empty list first, because front() on an empty vector is undefined.
    EXPECT_EQ(log.count(plat::LogLevel::Warning), 0) << (log.lines().empty() ? "" : log.lines().front().text);
}

// Case rules depend on the language, which is given by its English name: the "i" of "istanbul"
// becomes a dotted capital in Turkish and a plain one in English. The result can also have more
// letters than the input, as "straße" turns into "STRASSE", so callers cannot assume equal
// lengths.
TEST(TextCase, UpperCasesUtf8ByTheLanguagesRules) {
    EXPECT_EQ(plat::TextCase::upper("đường đi", "Vietnamese"), "ĐƯỜNG ĐI");
    EXPECT_EQ(plat::TextCase::upper("Trận đấu thứ 3", "English"), "TRẬN ĐẤU THỨ 3");
    EXPECT_EQ(plat::TextCase::upper("istanbul", "Turkish"), "İSTANBUL");
    EXPECT_EQ(plat::TextCase::upper("istanbul", "English"), "ISTANBUL");
    EXPECT_EQ(plat::TextCase::upper("straße", "German"), "STRASSE");
    EXPECT_EQ(plat::TextCase::upper("", "Vietnamese"), "");
    EXPECT_EQ(plat::TextCase::localeOf("Vietnamese"), "vi");
    EXPECT_EQ(plat::TextCase::localeOf("Nowhere"), "");
}

// The names a language is found by are ICU's own: for every ISO language, what a locale gives
// as its English display name.
TEST(TextCase, EnglishNamesAreTheLocalesDisplayNames) {
    int codes = 0;
    // ICU returns an array of C strings that ends in a null pointer, which is what stops the loop.
    for (const char* const* iso = icu::Locale::getISOLanguages(); *iso; ++iso, ++codes) {
        icu::UnicodeString shown;
        icu::Locale(*iso).getDisplayLanguage(icu::Locale::getEnglish(), shown);
        // Declared inside the loop because toUTF8String appends to its argument; a shared string
        // would pile up the names of earlier languages.
        std::string expected;
        shown.toUTF8String(expected);
        EXPECT_EQ(plat::TextCase::englishName(*iso), expected) << *iso;
    }
    // Guards against a loop that passes because it had almost nothing to compare.
    EXPECT_GT(codes, 100);
    EXPECT_EQ(plat::TextCase::englishName("vi"), "Vietnamese");
}

}  // namespace
