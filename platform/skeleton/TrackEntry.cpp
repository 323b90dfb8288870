#include "platform/skeleton/TrackEntry.h"

namespace plat {

const std::string& TrackEntry::animationName() const {
    static const std::string none;
    return s_ ? s_->name : none;
}

int TrackEntry::onComplete(std::function<void()> fn) { return s_ ? s_->complete.connect(std::move(fn)) : 0; }

void TrackEntry::removeListener(int id) {
    if (s_) s_->complete.disconnect(id);
}

}  // namespace plat
