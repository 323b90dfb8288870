#pragma once
// The localisation facility: a table of terms (data/localization.json: term -> {"English": ...,
// "Vietnamese": ...}), the current language by name, and translation with named parameters
// ({HERONAME}) through ICU MessageFormat.
//
// The table is read on first use from Application::contentPath(). The starting language is the
// device language when the table has it, else the table's first language; a process restart
// goes back to it. A missing term (or a term without text in the current language) gives the
// term's own text, logged once per term.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Signal.h"

namespace plat {

class Localization {
public:
    static constexpr const char* kFile = "localization.json";

    struct Param {
        std::string name;
        std::string value;
    };
    using Params = std::vector<Param>;

    // Replaces the table; throws DataError naming the file, the term and the language of a bad
    // entry (the old table stays then). Listeners of languageChanged() are told.
    static void load(const std::string& path);
    static void loadText(std::string_view text, const std::string& origin);
    // Forgets the table and the language; the next use reads the default file again.
    static void unload();

    static std::string currentLanguage();
    // False (and a warning) for a language the table does not have; the language stays then.
    static bool setCurrentLanguage(std::string_view language);
    static std::vector<std::string> languages();
    static bool hasLanguage(std::string_view language);

    static std::string translate(std::string_view term);
    static std::string translate(std::string_view term, const Params& params);
    // Fills the named parameters of a pattern ("{HERONAME} joins!"); a broken pattern is
    // returned as it stands, with a warning.
    static std::string format(std::string_view pattern, const Params& params);

    // Emitted after the current language or the table changed.
    static Signal<>& languageChanged();
    // Counts those changes, so a listener that was away can tell whether it missed one.
    static uint64_t revision();
};

}  // namespace plat
