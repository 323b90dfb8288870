#pragma once
// Application information: identifier, version, data folder, device language, screen,
// network reachability, target frame rate and quitting.
#include <string>

namespace plat {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

class Application {
public:
    // The identifier is a setting (part of every storage key); the app sets it at start-up.
    static const std::string& identifier();
    static void setIdentifier(std::string id);

    static const std::string& version();
    static void setVersion(std::string v);

    // Where stored files live; created (mode 0700) on first use. An override wins over the
    // default ($HEROFIGHT_DATA_DIR, else $XDG_DATA_HOME/herofight, else ~/.local/share/herofight).
    static const std::string& dataPath();
    static void setDataPath(std::string path);
    // The folder dataPath() names, without making it.
    static std::string dataPathSetting();

    // Where the authored tables, terms and clips are read from.
    static const std::string& contentPath();
    static void setContentPath(std::string path);

    // The device language by English name ("English", "Vietnamese", ...), read from the
    // environment's locale unless set.
    static const std::string& systemLanguage();
    static void setSystemLanguage(std::string language);

    static int screenWidth();
    static int screenHeight();
    static void setScreenSize(int width, int height);

    static NetworkReachability internetReachability();
    static void setInternetReachability(NetworkReachability r);

    // Stored, not used headless.
    static void setTargetFrameRate(int fps);

    static void quit();
    static bool quitRequested();

    // Back to start-up values (a process restart).
    static void resetForRestart();
};

}  // namespace plat
