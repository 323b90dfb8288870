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
#include "platform/data/DataError.h"
#include "platform/data/TableFile.h"
#include "platform/loc/TextCase.h"

namespace plat {
namespace {
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Table {
    std::vector<std::string> languages;
    // Per term, its text in each language of `languages` (nothing where the table has none).
    std::unordered_map<std::string, std::vector<std::optional<std::string>>, TextHash, std::equal_to<>> terms;
};

struct State {
    std::unique_ptr<Table> table;
    std::string current;  // empty until first asked
    std::unordered_set<std::string, TextHash, std::equal_to<>> reported;
    Signal<> changed;
    uint64_t revision = 0;
    bool registered = false;
};

State& state() {
    static State s;
    if (!s.registered) {
        s.registered = true;
        // A restart goes back to the starting language and reports missing terms afresh.
        Statics::add([] {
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

void install(std::unique_ptr<Table> table) {
    State& s = state();
    s.table = std::move(table);
    s.reported.clear();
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
    Table& t = table();
    if (s.current.empty()) {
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
    if (state().reported.insert(std::move(key)).second) Log::warning(text);
}
}  // namespace

void Localization::load(const std::string& path) {
    TableFile file = TableFile::load(path);
    install(readTable(file));
}

void Localization::loadText(std::string_view text, const std::string& origin) {
    TableFile file = TableFile::parse(origin, text);
    install(readTable(file));
}

void Localization::unload() {
    State& s = state();
    s.table.reset();
    s.current.clear();
    s.reported.clear();
    ++s.revision;
}

std::string Localization::currentLanguage() { return current(); }

bool Localization::setCurrentLanguage(std::string_view language) {
    if (!hasLanguage(language)) {
        Log::warning("localisation: there is no language \"", language, "\"; the language stays ", current());
        return false;
    }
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
    for (size_t i = 0; i < t.languages.size() && i < it->second.size(); ++i)
        if (t.languages[i] == language && it->second[i]) return *it->second[i];
    reportOnce(std::string(term),
               "localisation: the term \"" + std::string(term) + "\" has no " + language + " text; its name is shown");
    return std::string(term);
}

std::string Localization::translate(std::string_view term, const Params& params) {
    std::string text = translate(term);
    if (params.empty()) return text;
    return format(text, params);
}

std::string Localization::format(std::string_view pattern, const Params& params) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale(TextCase::localeOf(current()).c_str());
    icu::MessageFormat message(fromUtf8(pattern), locale, status);
    if (U_FAILURE(status)) {
        reportOnce("pattern:" + std::string(pattern), "localisation: the text \"" + std::string(pattern) +
                                                          "\" is not a valid message (" + u_errorName(status) +
                                                          "); it is shown as it stands");
        return std::string(pattern);
    }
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
