/*
 * Keeps the scheduled notifications in a list in memory and mirrors the whole list to a JSON file.
 * Both schedule and cancelAll change the list at once and then call writeAll, which either writes
 * or, while a Batch is open, marks the file as out of date. The last Batch to close does the
 * postponed write.
 */
#include "platform/mobile/LocalNotifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/app/Application.h"
#include "platform/app/Clock.h"
#include "platform/app/Log.h"
#include "platform/app/Statics.h"
#include "platform/store/DataFile.h"

namespace plat::mobile {
namespace {
ProcessStatic<std::vector<LocalNotifications::Scheduled>> gScheduled{};
struct Pending {
    int batches = 0;     // batches open
    bool dirty = false;  // a change made inside them, not yet written
};
ProcessStatic<Pending> gPending{};

void writeNow() {
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const auto& n : gScheduled.get())
        all.push_back({{"id", n.id},
                       {"due", n.due},
                       {"delay", n.delaySeconds},
                       {"title", n.title},
                       {"text", n.text},
                       {"sound", n.look.sound},
                       {"vibration", n.look.vibration},
                       {"light", n.look.light},
                       {"smallIcon", n.look.smallIcon},
                       {"smallIconColor", n.look.smallIconColor},
                       {"ticker", n.look.ticker},
                       {"largeIcon", n.look.largeIcon}});
    const std::string text = all.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    const std::string path = Application::dataPath() + "/" + LocalNotifications::kFileName;
    std::string why;
    // A failed write is logged each time and the list in memory stays as it is; the next change
    // writes everything again.
    if (DataFile::replace(path, text, DataFile::kMaxBytes, &why) != DataFile::Result::Ok)
        Log::warning("notifications: cannot write '", path, "' (", why, ")");
}

void writeAll() {
    if (gPending->batches > 0) {
        gPending->dirty = true;
        return;
    }
    writeNow();
}
}  // namespace

LocalNotifications::Batch::Batch() { ++gPending->batches; }

LocalNotifications::Batch::~Batch() {
    Pending& pending = gPending.get();
    // With two nested batches the inner end lowers the count from 2 to 1 and returns, leaving
    // dirty set for the outer one. A batch without changes writes nothing.
    if (--pending.batches > 0 || !pending.dirty) return;
    pending.dirty = false;
    writeNow();
}

void LocalNotifications::schedule(int id, int64_t delaySeconds, const std::string& title, const std::string& text,
                                  const Look& look) {
    auto& list = gScheduled.get();
    // Keeps ids unique. The replacement goes to the end: with 1, 2, 3 scheduled, scheduling 2
    // again gives 1, 3, 2.
    std::erase_if(list, [id](const Scheduled& s) { return s.id == id; });
    // The due time is fixed at this moment: a delay of 3600 set at 09:00:00 is stored as 10:00:00.
    list.push_back({id, delaySeconds, Clock::now().addSeconds(delaySeconds).toIso(), title, text, look});
    writeAll();
}

void LocalNotifications::schedule(int id, int64_t delaySeconds, const std::string& title, const std::string& text) {
    schedule(id, delaySeconds, title, text, Look{});
}

void LocalNotifications::cancelAll() {
    gScheduled->clear();
    // The file is not deleted but rewritten as an empty array.
    writeAll();
}

const std::vector<LocalNotifications::Scheduled>& LocalNotifications::scheduled() { return gScheduled.get(); }

}  // namespace plat::mobile
