/*
 * Uppercases text by the rules of a language given by its English name. localeOf() turns that name
 * into an ISO code by comparing it with ICU's English name of each code, and upper() passes the
 * code to ICU. Answers are cached by name, so the scan runs once per distinct spelling.
 */
#include "platform/loc/TextCase.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ures.h>

#include <map>

#include "platform/loc/Localization.h"

namespace plat {
namespace {

// The English names of the ISO languages, from ICU's English table of language names opened
// once (asking a locale for its display language opens it again for every code).
class EnglishNames {
public:
    EnglishNames() {
        UErrorCode status = U_ZERO_ERROR;
        bundle_ = ures_open(U_ICUDATA_NAME "-lang", "en", &status);
        if (U_SUCCESS(status)) languages_ = ures_getByKey(bundle_, "Languages", nullptr, &status);
        if (U_FAILURE(status)) {
            // ures_close() accepts null, so a failure at either step ends here with languages_
            // null, which makes of() use its slower path.
            ures_close(languages_);
            languages_ = nullptr;
        }
    }
    ~EnglishNames() {
        // The inner table is closed before the bundle it came from.
        ures_close(languages_);
        ures_close(bundle_);
    }
    EnglishNames(const EnglishNames&) = delete;
    EnglishNames& operator=(const EnglishNames&) = delete;

    icu::UnicodeString of(const char* code) const {
        if (languages_) {
            UErrorCode status = U_ZERO_ERROR;
            int32_t length = 0;
            const UChar* name = ures_getStringByKey(languages_, code, &length, &status);
            // A code without an English name stands for itself, so it still has something to
            // compare.
            return U_SUCCESS(status) && name ? icu::UnicodeString(name, length) : icu::UnicodeString(code);
        }
        icu::UnicodeString name;
        icu::Locale(code).getDisplayLanguage(icu::Locale::getEnglish(), name);
        return name;
    }

private:
    UResourceBundle* bundle_ = nullptr;
    UResourceBundle* languages_ = nullptr;
};

}  // namespace

std::string TextCase::upper(std::string_view utf8) { return upper(utf8, Localization::currentLanguage()); }

std::string TextCase::upper(std::string_view utf8, std::string_view language) {
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    // The locale matters: "i" becomes "İ" for Turkish but "I" for English. The result may also be
    // longer than the input, as "ß" becomes "SS".
    text.toUpper(icu::Locale(localeOf(language).c_str()));
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string TextCase::englishName(const char* isoLanguage) {
    std::string out;
    EnglishNames().of(isoLanguage).toUTF8String(out);
    return out;
}

std::string TextCase::localeOf(std::string_view language) {
    // ICU names every ISO language in English; the answers are kept.
    static std::map<std::string, std::string, std::less<>> known;
    if (auto it = known.find(language); it != known.end()) return it->second;
    std::string code;
    icu::UnicodeString wanted =
        icu::UnicodeString::fromUTF8(icu::StringPiece(language.data(), static_cast<int32_t>(language.size())));
    // Opened once for the whole scan, and only after a cache miss.
    const EnglishNames names;
    for (const char* const* iso = icu::Locale::getISOLanguages(); *iso; ++iso) {
        // Case is ignored, so "Vietnamese" and "vietnamese" both give "vi".
        if (names.of(*iso).caseCompare(wanted, U_FOLD_CASE_DEFAULT) == 0) {
            code = *iso;
            break;
        }
    }
    // A name that matched nothing is kept too, with an empty code, so it is not searched for
    // again.
    known.emplace(std::string(language), code);
    return code;
}

}  // namespace plat
