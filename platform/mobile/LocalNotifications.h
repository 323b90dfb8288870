#pragma once
// The local stand-in for the device's local notifications: what is scheduled is kept with its
// due time and written whole, after every change, to a file of the data folder
// (notifications.json: a JSON array of {"id","due","delay","title","text"}).
#include <cstdint>
#include <string>
#include <vector>

namespace plat::mobile {

class LocalNotifications {
public:
    static constexpr const char* kFileName = "notifications.json";

    struct Scheduled {
        int id = 0;
        int64_t delaySeconds = 0;
        std::string due;  // local time, ISO-8601
        std::string title;
        std::string text;
    };

    // Schedules one notification (sound, vibration and light on); an id already scheduled is
    // replaced.
    static void schedule(int id, int64_t delaySeconds, const std::string& title, const std::string& text);
    static void cancelAll();
    static const std::vector<Scheduled>& scheduled();
};

}  // namespace plat::mobile
