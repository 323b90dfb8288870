/*
 * Keeps process-wide application settings in file-level variables behind static accessors. The
 * data path, content path and language start empty and are filled in on first read, so a value set
 * beforehand wins over the default. Getters that return a reference expose the variable itself,
 * and a later set changes what that reference reads.
 */
#include "platform/app/Application.h"

#include <cstdlib>

#include "platform/app/Log.h"
#include "platform/store/DataFolder.h"

namespace plat {
namespace {
std::string gIdentifier = "com.herofight.game";
std::string gVersion = "0.1.0";
std::string gDataPath;
std::string gMadePath;  // the data path last made (or reported), so each is made once
std::string gContentPath;
std::string gLanguage;
int gWidth = 1920;
int gHeight = 1080;
NetworkReachability gReach = NetworkReachability::ViaLocalArea;
int gTargetFps = -1;
bool gQuit = false;

std::string defaultDataPath() {
    // A variable that is set but empty counts as unset and the search moves on; with none usable
    // the result is a folder relative to the working directory.
    if (const char* d = std::getenv("HEROFIGHT_DATA_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/herofight";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/herofight";
    return "herofight-data";
}

std::string languageFromLocale() {
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* v : vars) {
        const char* value = std::getenv(v);
        // The first non-empty variable decides alone: LC_ALL=ja_JP with LANG=en_US gives
        // "Unknown", and LANG is not consulted.
        if (!value || !*value) continue;
        std::string code(value);
        // Matching the start of the value lets "vi_VN.UTF-8" count as Vietnamese.
        if (code.rfind("vi", 0) == 0) return "Vietnamese";
        if (code.rfind("en", 0) == 0) return "English";
        if (code.rfind("fr", 0) == 0) return "French";
        if (code.rfind("de", 0) == 0) return "German";
        if (code.rfind("es", 0) == 0) return "Spanish";
        if (code == "C" || code == "POSIX" || code.rfind("C.", 0) == 0) return "English";
        return "Unknown";
    }
    return "English";
}
}  // namespace

const std::string& Application::identifier() { return gIdentifier; }
void Application::setIdentifier(std::string id) { gIdentifier = std::move(id); }
const std::string& Application::version() { return gVersion; }
void Application::setVersion(std::string v) { gVersion = std::move(v); }

const std::string& Application::dataPath() {
    if (gDataPath.empty()) gDataPath = defaultDataPath();
    if (gMadePath != gDataPath) {
        // Recorded before the attempt, so a folder that can't be made is logged once and not on
        // every call. Setting a different path triggers a new attempt.
        gMadePath = gDataPath;
        std::string error;
        if (!DataFolder::make(gDataPath, &error)) Log::error(error);
    }
    return gDataPath;
}
void Application::setDataPath(std::string path) { gDataPath = std::move(path); }
// Does not store the default, so calling this leaves the path open to be resolved later.
std::string Application::dataPathSetting() { return gDataPath.empty() ? defaultDataPath() : gDataPath; }

const std::string& Application::contentPath() {
    // Empty means unset, so setting an empty path brings the default back on the next read.
    if (gContentPath.empty()) gContentPath = HEROFIGHT_DEFAULT_DATA;
    return gContentPath;
}
void Application::setContentPath(std::string path) { gContentPath = std::move(path); }

const std::string& Application::systemLanguage() {
    if (gLanguage.empty()) gLanguage = languageFromLocale();
    return gLanguage;
}
void Application::setSystemLanguage(std::string language) { gLanguage = std::move(language); }

int Application::screenWidth() { return gWidth; }
int Application::screenHeight() { return gHeight; }
void Application::setScreenSize(int width, int height) {
    gWidth = width;
    gHeight = height;
}

NetworkReachability Application::internetReachability() { return gReach; }
void Application::setInternetReachability(NetworkReachability r) { gReach = r; }

void Application::setTargetFrameRate(int fps) { gTargetFps = fps; }

void Application::quit() { gQuit = true; }
bool Application::quitRequested() { return gQuit; }

void Application::resetForRestart() {
    // Only the frame rate and the quit request are reset; identifier, version, paths, language,
    // screen size and reachability carry over.
    gTargetFps = -1;
    gQuit = false;
}

}  // namespace plat
