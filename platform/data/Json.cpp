#include "platform/data/Json.h"

#include <set>
#include <vector>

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

// A problem the checks below found; carried out of the parser's callback.
struct Refused {
    std::string reason;
};

// Parses text strictly: nesting deeper than Json::kMaxDepth and an object that repeats a
// member are refused (the parser would keep the last), and every error of the parser (a
// syntax error, a number out of range such as 1e400) becomes a reason.
template <class J>
J parseStrict(std::string_view text) {
    std::vector<std::set<std::string, std::less<>>> objects;
    std::string path;  // where the duplicate is, for the message
    auto check = [&](int depth, nlohmann::json::parse_event_t event, J& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (depth > Json::kMaxDepth) throw Refused{"nested deeper than " + std::to_string(Json::kMaxDepth) + " levels"};
        switch (event) {
            case Event::object_start:
                objects.emplace_back();
                break;
            case Event::object_end:
                if (!objects.empty()) objects.pop_back();
                break;
            case Event::key: {
                const auto& name = parsed.template get_ref<const std::string&>();
                if (!objects.empty() && !objects.back().insert(name).second)
                    throw Refused{"member \"" + name + "\" appears twice in one object"};
                break;
            }
            default:
                break;
        }
        return true;
    };
    return J::parse(text.begin(), text.end(), check);
}

template <class J>
J parseOrThrow(std::string_view text, const std::string& origin) {
    try {
        return parseStrict<J>(text);
    } catch (const Refused& r) {
        throw DataError(origin, "", "", "malformed JSON: " + r.reason);
    } catch (const nlohmann::json::exception& e) {
        throw DataError(origin, "", "", "malformed JSON: " + parserReason(e));
    }
}

std::string readText(const std::string& path) {
    std::string text, error;
    if (!AtomicFile::read(path, text, &error)) {
        // The reason without the path the message already names ("cannot open <path>: why").
        const auto colon = error.rfind(": ");
        throw DataError(path, "", "",
                        "cannot be read (" + (colon == std::string::npos ? error : error.substr(colon + 2)) + ")");
    }
    return text;
}
}  // namespace

ordered_json Json::readFile(const std::string& path) { return parse(readText(path), path); }

nlohmann::json Json::readFilePlain(const std::string& path) { return parsePlain(readText(path), path); }

ordered_json Json::parse(std::string_view text, const std::string& origin) {
    return parseOrThrow<ordered_json>(text, origin);
}

nlohmann::json Json::parsePlain(std::string_view text, const std::string& origin) {
    return parseOrThrow<nlohmann::json>(text, origin);
}

std::optional<ordered_json> Json::tryParse(std::string_view text, std::string* error) {
    try {
        return parseStrict<ordered_json>(text);
    } catch (const Refused& r) {
        if (error) *error = r.reason;
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = parserReason(e);
    }
    return std::nullopt;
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
