#include "platform/loc/TextCase.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <map>

#include "platform/loc/Localization.h"

namespace plat {

std::string TextCase::upper(std::string_view utf8) { return upper(utf8, Localization::currentLanguage()); }

std::string TextCase::upper(std::string_view utf8, std::string_view language) {
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    text.toUpper(icu::Locale(localeOf(language).c_str()));
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string TextCase::localeOf(std::string_view language) {
    // ICU names every ISO language in English; the answers are kept.
    static std::map<std::string, std::string, std::less<>> known;
    if (auto it = known.find(language); it != known.end()) return it->second;
    std::string code;
    icu::UnicodeString wanted =
        icu::UnicodeString::fromUTF8(icu::StringPiece(language.data(), static_cast<int32_t>(language.size())));
    for (const char* const* iso = icu::Locale::getISOLanguages(); *iso; ++iso) {
        icu::UnicodeString name;
        icu::Locale(*iso).getDisplayLanguage(icu::Locale::getEnglish(), name);
        if (name.caseCompare(wanted, U_FOLD_CASE_DEFAULT) == 0) {
            code = *iso;
            break;
        }
    }
    known.emplace(std::string(language), code);
    return code;
}

}  // namespace plat
