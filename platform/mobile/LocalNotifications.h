#pragma once
// The local stand-in for the device's local notifications: what is scheduled is kept with its
// due time and written whole, after every change (or once at the end of a batch of changes),
// to a file of the data folder
// (notifications.json: a JSON array of {"id","due","delay","title","text","sound","vibration",
// "light","smallIcon","smallIconColor","ticker","largeIcon"}).
#include <cstdint>
#include <string>
#include <vector>

namespace plat::mobile {

class LocalNotifications {
public:
    static constexpr const char* kFileName = "notifications.json";

    // How a notification shows, beside its title and text.
    struct Look {
        bool sound = true;
        bool vibration = true;
        bool light = true;
        std::string smallIcon;       // a resource of the facility ("bell")
        std::string smallIconColor;  // "#FFFFFF"
        std::string ticker;
        std::string largeIcon;  // a resource of the app ("app_icon")
    };
    struct Scheduled {
        int id = 0;
        int64_t delaySeconds = 0;
        std::string due;  // local time, ISO-8601
        std::string title;
        std::string text;
        Look look;
    };

    // Schedules one notification; an id already scheduled is replaced.
    static void schedule(int id, int64_t delaySeconds, const std::string& title, const std::string& text,
                         const Look& look);
    // The same with the default look (sound, vibration and light on).
    static void schedule(int id, int64_t delaySeconds, const std::string& title, const std::string& text);
    static void cancelAll();
    static const std::vector<Scheduled>& scheduled();

    // While a Batch lives, changes are kept and the file is written once, when the outermost
    // batch ends: a plan of many notifications costs one write, not one per notification.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};

}  // namespace plat::mobile
