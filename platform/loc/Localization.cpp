/*
 * Keeps one process-wide table of texts and the current language, and turns terms into text.
 * Loading tries a quick scan of plainly written JSON and hands everything else to the strict
 * reader; install() then swaps the table in, raises the revision and emits the change signal.
 * Lookups go through table() and current(), which load the default file and pick a starting
 * language on demand, so a plain query can trigger a load and its signal. The revision is raised
 * before the signal is emitted, so listeners read the new number.
 */
#include "platform/loc/Localization.h"

#include <unicode/locid.h>
#include <unicode/msgfmt.h>
#include <unicode/unistr.h>

#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Statics.h"
#include "platform/data/AtomicFile.h"
#include "platform/data/DataError.h"
#include "platform/data/TableFile.h"
#include "platform/loc/TextCase.h"

namespace plat {
namespace {
// Transparent hashing, with std::equal_to<>, lets the containers be searched by string_view
// without building a string. A string and a view of the same characters hash alike.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Table {
    // Kept in order of first appearance in the file; the first one is the fallback starting
    // language. A position here is the column index in each term's row.
    std::vector<std::string> languages;
    // Per term, its text in each language of `languages` (nothing where the table has none).
    std::unordered_map<std::string, std::vector<std::optional<std::string>>, TextHash, std::equal_to<>> terms;
};

struct State {
    std::unique_ptr<Table> table;
    std::string current;  // empty until first asked
    // Keys already warned about: term names, and patterns with a "pattern:" prefix.
    std::unordered_set<std::string, TextHash, std::equal_to<>> reported;
    Signal<> changed;
    uint64_t revision = 0;
    bool registered = false;
};

State& state() {
    static State s;
    if (!s.registered) {
        // Set before registering, as the callback itself goes through state(); the reset is thus
        // added once.
        s.registered = true;
        // A restart goes back to the starting language and reports missing terms afresh.
        Statics::add([] {
            // The table survives a restart. The revision moves only if a language had been chosen,
            // and no signal is emitted here.
            if (!state().current.empty()) ++state().revision;
            state().current.clear();
            state().reported.clear();
        });
    }
    return s;
}

icu::UnicodeString fromUtf8(std::string_view s) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

std::unique_ptr<Table> readTable(const TableFile& file) {
    if (!file.root().is_object())
        throw DataError(file.file(), "", "", "expected an object of terms, found " + TableEntry::describe(file.root()));
    auto table = std::make_unique<Table>();
    for (const TableEntry& entry : file.entries()) {
        const ordered_json& texts = entry.json();
        // A row can end up shorter than the language list, when later terms bring in new
        // languages. If the first term has English alone and the second adds Vietnamese, the rows
        // hold one and two entries, so readers must check the row's length too.
        std::vector<std::optional<std::string>> row(table->languages.size());
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            if (!it.value().is_string())
                entry.fail(it.key(), "expected text, found " + TableEntry::describe(it.value()));
            size_t index = 0;
            while (index < table->languages.size() && table->languages[index] != it.key()) ++index;
            if (index == table->languages.size()) table->languages.push_back(it.key());
            if (row.size() <= index) row.resize(index + 1);
            row[index] = it.value().get<std::string>();
        }
        table->terms.insert_or_assign(entry.key(), std::move(row));
    }
    return table;
}

// The table as it is authored, an object of terms each an object of plain texts, read
// straight from its text; null for anything else (escapes, other values, repeated names,
// malformed text or UTF-8), which readTable's strict reading then reports.
class PlainTableScan {
public:
    // Only views into the text are held while scanning, and strings are copied when stored, so the
    // text must stay alive until read() returns.
    explicit PlainTableScan(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    std::unique_ptr<Table> read() {
        auto table = std::make_unique<Table>();
        // Returning null at the first surprise costs nothing but the partial table, since the
        // strict reader starts again from the beginning. An empty object is accepted as an empty
        // table.
        if (!take('{')) return nullptr;
        if (!take('}')) {
            // A comma must be followed by another term, so a trailing comma makes string() fail
            // and ends the scan.
            do {
                std::string_view term;
                if (!string(term) || !take(':') || !take('{')) return nullptr;
                std::vector<std::optional<std::string>> row(table->languages.size());
                if (!take('}')) {
                    do {
                        std::string_view language, text;
                        if (!string(language) || !take(':') || !string(text)) return nullptr;
                        size_t index = 0;
                        while (index < table->languages.size() && table->languages[index] != language) ++index;
                        if (index == table->languages.size()) table->languages.emplace_back(language);
                        if (row.size() <= index) row.resize(index + 1);
                        if (row[index]) return nullptr;  // a language named twice in one term
                        row[index].emplace(text);
                    } while (take(','));
                    if (!take('}')) return nullptr;
                }
                // A repeated term is refused by emplace, which leaves its handling to the strict
                // reader.
                if (!table->terms.emplace(std::string(term), std::move(row)).second) return nullptr;
            } while (take(','));
            if (!take('}')) return nullptr;
        }
        // Anything but white space after the closing brace makes the scan fail.
        space();
        return p_ == end_ ? std::move(table) : nullptr;
    }

private:
    void space() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool take(char c) {
        space();
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }
    // A string without escapes or control characters, of well-formed UTF-8.
    bool string(std::string_view& out) {
        if (!take('"')) return false;
        const char* begin = p_;
        while (p_ < end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                // The view excludes both quotes and needs no decoding, because a backslash ends
                // the scan below.
                out = std::string_view(begin, static_cast<size_t>(p_ - begin));
                ++p_;
                return true;
            }
            if (c == '\\' || c < 0x20) return false;
            if (c < 0x80) {
                ++p_;
            } else if (!utf8()) {
                return false;
            }
        }
        return false;
    }
    // One multi-byte UTF-8 sequence at p_: no overlong form, no surrogate, nothing past U+10FFFF.
    bool utf8() {
        const auto at = [this](ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
        const auto c = at(0);
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
        // The lead byte sets the length, and C0 and C1 are left out because they could only begin
        // overlong forms. The second byte's range is narrowed for four leads: ED A0 80 would be a
        // surrogate and fails because A0 is above 9F, while E2 82 AC passes and moves p_ by three.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // The length is tested first, so a sequence cut off by the end of the text is not read
        // past it.
        if (end_ - p_ < length || at(1) < low || at(1) > high) return false;
        for (int i = 2; i < length; ++i)
            if (at(i) < 0x80 || at(i) > 0xBF) return false;
        p_ += length;
        return true;
    }

    const char* p_;
    const char* end_;
};

std::unique_ptr<Table> readTableText(std::string_view text, const std::string& origin) {
    // Null means "not plain", not "wrong": the strict reader may still accept the text, or throw
    // an error that names the origin.
    if (std::unique_ptr<Table> plain = PlainTableScan(text).read()) return plain;
    return readTable(TableFile::parse(origin, text));
}

void install(std::unique_ptr<Table> table) {
    State& s = state();
    s.table = std::move(table);
    s.reported.clear();
    // hasLanguage() looks in the installed table, so this must follow the move above. The chosen
    // language survives a reload if the new table still has it; otherwise it is cleared and
    // current() picks again.
    if (!s.current.empty() && !Localization::hasLanguage(s.current)) s.current.clear();
    ++s.revision;
    s.changed.emit();
}

Table& table() {
    State& s = state();
    if (!s.table) Localization::load(Application::contentPath() + "/" + Localization::kFile);
    return *s.table;
}

const std::string& current() {
    State& s = state();
    // Fetched before the language is tested, because a first load runs install(), whose listeners
    // may already ask for the language.
    Table& t = table();
    if (s.current.empty()) {
        // Settling on a starting language does not raise the revision or emit the signal.
        const std::string& device = Application::systemLanguage();
        if (Localization::hasLanguage(device))
            s.current = device;
        else if (!t.languages.empty())
            s.current = t.languages.front();
        else
            s.current = "English";
    }
    return s.current;
}

void reportOnce(std::string key, const std::string& text) {
    // insert() reports whether the key was new, so a repeated key logs nothing until the set is
    // cleared.
    if (state().reported.insert(std::move(key)).second) Log::warning(text);
}
}  // namespace

void Localization::load(const std::string& path) {
    // A file that cannot be read is reported by the strict reading.
    std::string text;
    // The table is built completely before install() runs, so an exception leaves the old one in
    // place.
    install(AtomicFile::read(path, text) ? readTableText(text, path) : readTable(TableFile::load(path)));
}

void Localization::loadText(std::string_view text, const std::string& origin) { install(readTableText(text, origin)); }

void Localization::unload() {
    State& s = state();
    s.table.reset();
    s.current.clear();
    s.reported.clear();
    // No signal is emitted, but the raised revision lets a label notice the change when it is next
    // enabled.
    ++s.revision;
}

std::string Localization::currentLanguage() { return current(); }

bool Localization::setCurrentLanguage(std::string_view language) {
    if (!hasLanguage(language)) {
        Log::warning("localisation: there is no language \"", language, "\"; the language stays ", current());
        return false;
    }
    // Choosing the language already in use succeeds without a new revision or signal.
    if (current() == language) return true;
    state().current = std::string(language);
    ++state().revision;
    state().changed.emit();
    return true;
}

std::vector<std::string> Localization::languages() { return table().languages; }

bool Localization::hasLanguage(std::string_view language) {
    for (const auto& l : table().languages)
        if (l == language) return true;
    return false;
}

std::string Localization::translate(std::string_view term) {
    Table& t = table();
    const std::string& language = current();
    auto it = t.terms.find(term);
    if (it == t.terms.end()) {
        reportOnce(std::string(term), "localisation: no term \"" + std::string(term) + "\"; its name is shown");
        return std::string(term);
    }
    // Both bounds are needed because rows may be shorter than the language list. An absent text
    // falls through to the report below; an empty string that is present is returned as it is.
    for (size_t i = 0; i < t.languages.size() && i < it->second.size(); ++i)
        if (t.languages[i] == language && it->second[i]) return *it->second[i];
    reportOnce(std::string(term),
               "localisation: the term \"" + std::string(term) + "\" has no " + language + " text; its name is shown");
    return std::string(term);
}

std::string Localization::translate(std::string_view term, const Params& params) {
    std::string text = translate(term);
    // Without parameters the text skips MessageFormat, so its braces and apostrophes come back
    // untouched. With parameters they follow ICU's pattern syntax, and so does the name shown for
    // a missing term.
    if (params.empty()) return text;
    return format(text, params);
}

std::string Localization::format(std::string_view pattern, const Params& params) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale(TextCase::localeOf(current()).c_str());
    icu::MessageFormat message(fromUtf8(pattern), locale, status);
    if (U_FAILURE(status)) {
        // The prefix keeps a pattern's report apart from that of a term with the same wording.
        reportOnce("pattern:" + std::string(pattern), "localisation: the text \"" + std::string(pattern) +
                                                          "\" is not a valid message (" + u_errorName(status) +
                                                          "); it is shown as it stands");
        return std::string(pattern);
    }
    // ICU takes names and values as parallel arrays, so entry i of one must belong to entry i of
    // the other. With HERONAME set to Ana, "{HERONAME} joins!" becomes "Ana joins!".
    std::vector<icu::UnicodeString> names;
    std::vector<icu::Formattable> values;
    names.reserve(params.size());
    values.reserve(params.size());
    for (const Param& p : params) {
        names.push_back(fromUtf8(p.name));
        values.emplace_back(fromUtf8(p.value));
    }
    icu::UnicodeString result;
    message.format(names.data(), values.data(), static_cast<int32_t>(params.size()), result, status);
    if (U_FAILURE(status)) {
        reportOnce("pattern:" + std::string(pattern), "localisation: the text \"" + std::string(pattern) +
                                                          "\" could not be filled (" + u_errorName(status) +
                                                          "); it is shown as it stands");
        return std::string(pattern);
    }
    std::string out;
    result.toUTF8String(out);
    return out;
}

Signal<>& Localization::languageChanged() { return state().changed; }
uint64_t Localization::revision() { return state().revision; }

}  // namespace plat
