/*
 * Turns files and strings into JSON documents through JsonReader, and writes documents back
 * through AtomicFile. File reads pass through keptDocument(), which loads the text each time but
 * parses only when it differs from the text kept for that path. Apart from that, memberText()
 * finds one member by stepping over raw text, building no document; its helpers match quotes and
 * brackets and leave syntax checks to the strict reader.
 */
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

// "cannot open a.json: No such file or directory" is cut to the part after the last ": "; a reason
// without one is kept whole.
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
// The two document types are kept apart, so a file asked for in both is parsed once for each.
ProcessStatic<KeptDocuments<ordered_json>> gOrdered{};
ProcessStatic<KeptDocuments<nlohmann::json>> gPlain{};

template <class J>
std::shared_ptr<const J> keptDocument(KeptDocuments<J>& kept, const std::string& path) {
    std::string text = readText(path);
    if (auto it = kept.find(path); it != kept.end() && it->second.text == text) return it->second.doc;
    // If parsing throws, the earlier entry stays as it was. On success the entry is replaced, but
    // holders of the old document keep it alive through their own pointer.
    auto doc = std::make_shared<const J>(parseOrThrow<J>(text, path));
    kept[path] = {std::move(text), doc};
    return doc;
}

// The index past the string that starts at text[i] (a quote).
size_t pastString(std::string_view text, size_t i) {
    for (++i; i < text.size(); ++i) {
        // The byte after a backslash is skipped, so an escaped quote does not end the string.
        // Unterminated text yields its full size.
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

// The index past the value that starts at text[i].
size_t pastValue(std::string_view text, size_t i) {
    if (i >= text.size()) return text.size();
    if (text[i] == '"') return pastString(text, i);
    // A number or word runs up to the next delimiter, so spaces before that delimiter belong to
    // the result.
    if (text[i] != '{' && text[i] != '[') {
        while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']') ++i;
        return i;
    }
    int depth = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Strings are passed whole, so a bracket inside one does not count. For {"a":[1]} the
        // depth goes 1, 2, 1, 0 and the result is 9, just past the last brace.
        if (c == '"') {
            i = pastString(text, i);
            continue;
        }
        if (c == '{' || c == '[') ++depth;
        if ((c == '}' || c == ']') && --depth == 0) return i + 1;
        ++i;
    }
    return text.size();
}

size_t pastSpace(std::string_view text, size_t i) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\r' || text[i] == '\t')) ++i;
    return i;
}

}  // namespace

std::shared_ptr<const ordered_json> Json::document(const std::string& path) {
    return keptDocument(gOrdered.get(), path);
}

std::shared_ptr<const nlohmann::json> Json::documentPlain(const std::string& path) {
    return keptDocument(gPlain.get(), path);
}

// Returns a copy, so the caller may change it without touching the kept document.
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
    // With the replace handler, a string holding invalid UTF-8 is written with replacement
    // characters; the default handler would throw.
    if (AtomicFile::write(path, value.dump(indent, ' ', false, ordered_json::error_handler_t::replace) + "\n", mode,
                          &error))
        return true;
    Log::error("could not write ", path, ": ", error);
    return false;
}

// The result is a view into text and lives no longer than it does. For {"a":1,"b":[2]} the name b
// gives [2]; names inside nested values are not seen, because pastValue() steps over them.
std::optional<std::string_view> Json::memberText(std::string_view text, std::string_view name) {
    size_t i = pastSpace(text, 0);
    if (i >= text.size() || text[i] != '{') return std::nullopt;
    i = pastSpace(text, i + 1);
    while (i < text.size() && text[i] == '"') {
        const size_t keyEnd = pastString(text, i);
        const std::string_view key = text.substr(i + 1, keyEnd - i - 2);
        if (key.find('\\') != std::string_view::npos) return std::nullopt;
        i = pastSpace(text, keyEnd);
        if (i >= text.size() || text[i] != ':') return std::nullopt;
        const size_t value = pastSpace(text, i + 1);
        const size_t valueEnd = pastValue(text, value);
        if (key == name) return text.substr(value, valueEnd - value);
        i = pastSpace(text, valueEnd);
        if (i < text.size() && text[i] == ',') i = pastSpace(text, i + 1);
    }
    // An empty view means the scan found no such member, unlike nullopt, which means this scan
    // cannot answer.
    return std::string_view();
}

}  // namespace plat
