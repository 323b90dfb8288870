#pragma once
// The engine's plain stored settings: int and text values by key, kept in memory and written
// to their own file (settings.json in the data folder) by save(). Nothing here is protected;
// the game's progress belongs in the SecureStore.
#include <string>
#include <string_view>

#include "platform/data/Json.h"

namespace plat {

class PlainSettings {
public:
    static constexpr const char* kFile = "settings.json";

    // Reads the file in folder; a file that cannot be read or parsed is moved aside (logged)
    // and the settings start empty.
    explicit PlainSettings(std::string folder);

    // The settings in Application::dataPath(), read on first use and again whenever the data
    // folder changes; a process restart drops what was not saved.
    static PlainSettings& current();
    static void closeCurrent();

    // The default for an absent key or one that holds the other type.
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;

    // Writes every value; the old file stays whole if this fails (false, logged).
    bool save();

    const std::string& path() const { return path_; }
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    std::string path_;
    ordered_json values_ = ordered_json::object();
};

}  // namespace plat
