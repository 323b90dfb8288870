#include "platform/data/Json.h"

#include "platform/app/Log.h"
#include "platform/data/AtomicFile.h"
#include "platform/data/DataError.h"

namespace plat {
namespace {
// nlohmann's messages start with "[json.exception.parse_error.101] "; the bracket adds nothing.
std::string parserReason(const nlohmann::json::exception& e) {
    std::string what = e.what();
    if (!what.empty() && what[0] == '[') {
        auto close = what.find("] ");
        if (close != std::string::npos) what.erase(0, close + 2);
    }
    return what;
}
}  // namespace

ordered_json Json::readFile(const std::string& path) {
    std::string text, error;
    if (!AtomicFile::read(path, text, &error)) throw DataError(path, "", "", error);
    return parse(text, path);
}

ordered_json Json::parse(std::string_view text, const std::string& origin) {
    try {
        return ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(origin, "", "", "malformed JSON: " + parserReason(e));
    }
}

std::optional<ordered_json> Json::tryParse(std::string_view text, std::string* error) {
    try {
        return ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        if (error) *error = parserReason(e);
        return std::nullopt;
    }
}

bool Json::writeFile(const std::string& path, const ordered_json& value, int indent, mode_t mode) {
    std::string error;
    if (AtomicFile::write(path, value.dump(indent, ' ', false, ordered_json::error_handler_t::replace) + "\n", mode,
                          &error))
        return true;
    Log::error("could not write ", path, ": ", error);
    return false;
}

}  // namespace plat
