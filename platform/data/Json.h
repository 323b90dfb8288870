#pragma once
// JSON reading and writing into nlohmann-json documents. ordered_json keeps member order as
// authored, so a file read and written back keeps its layout. Every reader is strict (see
// JsonReader): an object that repeats a member, nesting deeper than kMaxDepth, a number out of
// range ("1e400") and every syntax error are refused, naming the file, the line and the column;
// files are read only when regular and bounded (AtomicFile::read). A file is parsed once per
// process: its document is kept and handed out again while the file's text is the same, so the
// start-up check and the scenes that read a table after it share one parse.
#include <sys/types.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

using ordered_json = nlohmann::ordered_json;

class Json {
public:
    static constexpr int kMaxDepth = 64;

    // Throws DataError naming the file (and the line and column for malformed text).
    static ordered_json readFile(const std::string& path);
    // The kept document of the file (read and parsed on first use or when the file changed).
    static std::shared_ptr<const ordered_json> document(const std::string& path);
    static std::shared_ptr<const nlohmann::json> documentPlain(const std::string& path);
    // Throws DataError naming origin.
    static ordered_json parse(std::string_view text, const std::string& origin);
    // Nothing for malformed text; the parser's reason goes to *error when given.
    static std::optional<ordered_json> tryParse(std::string_view text, std::string* error = nullptr);
    // The text of the member `name` of the object a JSON text holds, found by skipping the other
    // members' values without reading them; empty when there is none. Meant for text that passed
    // the strict reader (a checked content file): nothing when a member name has an escape, and
    // the caller then reads the text whole.
    static std::optional<std::string_view> memberText(std::string_view text, std::string_view name);
    // Replaces the file as a whole (see AtomicFile) with the given mode; false, with the reason
    // logged, on failure. Files the game keeps for the player are written 0600.
    static bool writeFile(const std::string& path, const ordered_json& value, int indent = 2, mode_t mode = 0644);
};

}  // namespace plat
