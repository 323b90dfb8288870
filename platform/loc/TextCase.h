#pragma once
// Upper-casing of UTF-8 text through ICU, by the rules of a language ("đường" -> "ĐƯỜNG";
// Turkish keeps the dot of "i" -> "İ").
#include <string>
#include <string_view>

namespace plat {

class TextCase {
public:
    // In the rules of the current localisation language.
    static std::string upper(std::string_view utf8);
    static std::string upper(std::string_view utf8, std::string_view language);

    // The ICU locale name of a language's English name ("Vietnamese" -> "vi"); "" (root rules)
    // for one it does not know.
    static std::string localeOf(std::string_view language);
    // The English name of an ISO language code ("vi" -> "Vietnamese"), as ICU names it; the
    // code itself for one ICU has no name for.
    static std::string englishName(const char* isoLanguage);
};

}  // namespace plat
