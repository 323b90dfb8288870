#include "platform/data/Json.h"

#include <map>
#include <vector>

#include "platform/app/Log.h"
#include "platform/app/Statics.h"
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

// A problem the checks below found; carried out of the parser.
struct Refused {
    std::string reason;
};

// Builds the document of a JSON text strictly: nesting deeper than Json::kMaxDepth and an
// object that repeats a member are refused (a plain parser would keep the last), and every
// error of the parser (a syntax error, a number out of range such as 1e400) becomes a reason.
// A handler of the parser's events of its own, so a repeat is seen where the member is
// inserted, with no set of names kept beside the document.
template <class J>
class StrictBuilder {
public:
    using number_integer_t = typename J::number_integer_t;
    using number_unsigned_t = typename J::number_unsigned_t;
    using number_float_t = typename J::number_float_t;
    using string_t = typename J::string_t;
    using binary_t = typename J::binary_t;

    explicit StrictBuilder(J& root) : root_(root) {}

    bool null() { return put(J(nullptr)) != nullptr; }
    bool boolean(bool v) { return put(J(v)) != nullptr; }
    bool number_integer(number_integer_t v) { return put(J(v)) != nullptr; }
    bool number_unsigned(number_unsigned_t v) { return put(J(v)) != nullptr; }
    bool number_float(number_float_t v, const string_t&) { return put(J(v)) != nullptr; }
    bool string(string_t& v) { return put(J(std::move(v))) != nullptr; }
    bool binary(binary_t& v) { return put(J::binary(std::move(v))) != nullptr; }
    bool start_object(std::size_t) { return open(J(nlohmann::json::value_t::object)); }
    bool start_array(std::size_t) { return open(J(nlohmann::json::value_t::array)); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(string_t& name) {
        auto& members = stack_.back()->template get_ref<typename J::object_t&>();
        auto [it, inserted] = members.emplace(name, J());
        if (!inserted) throw Refused{"member \"" + name + "\" appears twice in one object"};
        member_ = &it->second;
        return true;
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        throw Refused{parserReason(e)};
    }

private:
    J* put(J&& v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        J& top = *stack_.back();
        if (top.is_array()) {
            auto& items = top.template get_ref<typename J::array_t&>();
            items.push_back(std::move(v));
            return &items.back();
        }
        *member_ = std::move(v);
        return member_;
    }
    bool open(J&& container) {
        if (static_cast<int>(stack_.size()) >= Json::kMaxDepth)
            throw Refused{"nested deeper than " + std::to_string(Json::kMaxDepth) + " levels"};
        stack_.push_back(put(std::move(container)));
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }

    J& root_;
    std::vector<J*> stack_;  // the open containers, innermost last
    J* member_ = nullptr;    // the value the last key made room for
};

template <class J>
J parseStrict(std::string_view text) {
    J root;
    StrictBuilder<J> builder(root);
    J::sax_parse(text.begin(), text.end(), &builder);
    return root;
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
