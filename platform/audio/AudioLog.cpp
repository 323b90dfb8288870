/*
 * Records audio events into one fixed ring and reads them back oldest first. record() fills the
 * slot at next and advances it; once size reaches the capacity, each new event overwrites the
 * oldest. Clearing and a restart reset only the two counters, leaving old events in slots that
 * readers no longer reach.
 */
#include "platform/audio/AudioLog.h"

#include <array>

#include "platform/app/Statics.h"
#include "platform/time/Time.h"

namespace plat {
namespace {
struct Ring {
    std::array<AudioEvent, AudioLog::kCapacity> events;
    size_t next = 0;  // where the next event goes
    size_t size = 0;
    Ring() {
        Statics::add([this] {
            next = 0;
            size = 0;
        });
    }
    // Index 0 is the oldest event. In a full ring with next at 5, at(0) is (5 + 1024 - 1024) %
    // 1024 = slot 5, the one to be overwritten next. Adding kCap before subtracting size keeps the
    // unsigned sum from wrapping.
    const AudioEvent& at(size_t i) const { return events[(next + kCap - size + i) % kCap]; }
    static constexpr size_t kCap = AudioLog::kCapacity;
};

Ring& ring() {
    static Ring r;
    return r;
}
}  // namespace

void AudioLog::record(std::string_view source, std::string_view clip, AudioAction action, float volume, bool loop) {
    Ring& r = ring();
    // Slots are reused in place, so their strings keep their storage.
    AudioEvent& e = r.events[r.next];
    e.frame = Time::frameCount();
    e.time = Time::unscaledTime();
    e.source.assign(source);
    e.clip.assign(clip);
    e.action = action;
    e.volume = volume;
    e.loop = loop;
    r.next = (r.next + 1) % kCapacity;
    if (r.size < kCapacity) ++r.size;
}

std::vector<AudioEvent> AudioLog::events() {
    const Ring& r = ring();
    std::vector<AudioEvent> out;
    out.reserve(r.size);
    for (size_t i = 0; i < r.size; ++i) out.push_back(r.at(i));
    return out;
}

size_t AudioLog::size() { return ring().size; }

// Points into the ring, so later records can overwrite the event; copy it to keep it.
const AudioEvent* AudioLog::last() {
    const Ring& r = ring();
    return r.size ? &r.at(r.size - 1) : nullptr;
}

int AudioLog::count(std::string_view clip) {
    const Ring& r = ring();
    int n = 0;
    for (size_t i = 0; i < r.size; ++i) n += r.at(i).clip == clip;
    return n;
}

int AudioLog::count(std::string_view clip, AudioAction action) {
    const Ring& r = ring();
    int n = 0;
    for (size_t i = 0; i < r.size; ++i) n += r.at(i).clip == clip && r.at(i).action == action;
    return n;
}

void AudioLog::clear() {
    ring().next = 0;
    ring().size = 0;
}

}  // namespace plat
