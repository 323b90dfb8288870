/*
 * Loads a JSON object into memory, answers typed lookups from it and writes it back whole on
 * save(). The constructor reads through DataFile and sets an unusable file aside; setters change
 * memory only, so values outlast the run only after save(). current() keeps one shared instance
 * for the data folder in use.
 */
#include "platform/store/PlainSettings.h"

#include <cstdint>
#include <memory>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Statics.h"
#include "platform/store/DataFile.h"
#include "platform/store/FileAside.h"

namespace plat {
namespace {
std::unique_ptr<PlainSettings> gCurrent;
bool gRegistered = false;
}  // namespace

// path_ is built from folder_, not from the moved parameter, which relies on folder_ being
// declared first.
PlainSettings::PlainSettings(std::string folder) : folder_(std::move(folder)), path_(folder_ + "/" + kFile) {
    std::string text, problem;
    const DataFile::Result read = DataFile::read(path_, text, DataFile::kMaxBytes, &problem);
    if (read == DataFile::Result::Missing) return;  // nothing saved yet
    if (read == DataFile::Result::Ok) {
        auto parsed = Json::tryParse(text, &problem);
        if (parsed && parsed->is_object()) {
            values_ = std::move(*parsed);
            return;
        }
        // Valid JSON such as [1, 2] parses but has no keys, so it is treated like a damaged file.
        if (parsed) problem = "it does not hold an object of settings";
    }
    std::string error;
    if (auto aside = FileAside::move(path_, &error))
        Log::error("the settings file ", path_, " cannot be read (", problem, "); it was moved to ", *aside,
                   " and the settings start empty");
    else
        Log::error("the settings file ", path_, " cannot be read (", problem, ") nor moved aside (", error,
                   "); the settings start empty");
}

PlainSettings& PlainSettings::current() {
    if (!gRegistered) {
        gRegistered = true;
        Statics::add([] { closeCurrent(); });
    }
    const std::string& folder = Application::dataPath();
    if (!gCurrent || gCurrent->folder() != folder) gCurrent = std::make_unique<PlainSettings>(folder);
    return *gCurrent;
}

void PlainSettings::closeCurrent() { gCurrent.reset(); }

int PlainSettings::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number_integer()) return fallback;
    auto v = it->get<int64_t>();
    // 3000000000 fits the 64-bit read but not an int; the fallback is given rather than a wrapped
    // -1294967296.
    if (v < INT32_MIN || v > INT32_MAX) return fallback;
    return static_cast<int>(v);
}

std::string PlainSettings::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_string()) return std::string(fallback);
    return it->get<std::string>();
}

void PlainSettings::setInt(std::string_view key, int value) { values_[std::string(key)] = value; }
void PlainSettings::setString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}

// True whatever type the key holds, so getInt may still return its fallback.
bool PlainSettings::hasKey(std::string_view key) const { return values_.contains(key); }

bool PlainSettings::save() {
    std::string error;
    // With the replace handler, text that is not valid UTF-8 is written with replacement
    // characters instead of making dump() throw.
    const std::string text = values_.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
    if (DataFile::replace(path_, text, DataFile::kMaxBytes, &error) == DataFile::Result::Ok) return true;
    Log::error("could not write ", path_, ": ", error);
    return false;
}

}  // namespace plat
