#include "platform/data/Json.h"

#include <map>

#include "platform/app/Log.h"
#include "platform/app/Statics.h"
#include "platform/data/AtomicFile.h"
#include "platform/data/DataError.h"
#include "platform/data/JsonReader.h"

namespace plat {
namespace {
template <class J>
J parseOrThrow(std::string_view text, const std::string& origin) {
    J root;
    std::string reason;
    if (!JsonReader<J>::read(text, Json::kMaxDepth, root, reason))
        throw DataError(origin, "", "", "malformed JSON: " + reason);
    return root;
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
// A parsed document with the text it was parsed from: a file whose text is the same (compared
// byte for byte, which costs far less than parsing) is not parsed again. Times and sizes are not
// trusted for it: a file rewritten within one tick of the clock keeps its time.
template <class J>
struct Kept {
    std::string text;
    std::shared_ptr<const J> doc;
};
template <class J>
using KeptDocuments = std::map<std::string, Kept<J>, std::less<>>;
ProcessStatic<KeptDocuments<ordered_json>> gOrdered{};
ProcessStatic<KeptDocuments<nlohmann::json>> gPlain{};

template <class J>
std::shared_ptr<const J> keptDocument(KeptDocuments<J>& kept, const std::string& path) {
    std::string text = readText(path);
    if (auto it = kept.find(path); it != kept.end() && it->second.text == text) return it->second.doc;
    auto doc = std::make_shared<const J>(parseOrThrow<J>(text, path));
    kept[path] = {std::move(text), doc};
    return doc;
}
}  // namespace

std::shared_ptr<const ordered_json> Json::document(const std::string& path) {
    return keptDocument(gOrdered.get(), path);
}

std::shared_ptr<const nlohmann::json> Json::documentPlain(const std::string& path) {
    return keptDocument(gPlain.get(), path);
}

ordered_json Json::readFile(const std::string& path) { return *document(path); }

ordered_json Json::parse(std::string_view text, const std::string& origin) {
    return parseOrThrow<ordered_json>(text, origin);
}

std::optional<ordered_json> Json::tryParse(std::string_view text, std::string* error) {
    ordered_json root;
    std::string reason;
    if (JsonReader<ordered_json>::read(text, kMaxDepth, root, reason)) return root;
    if (error) *error = std::move(reason);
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
