/*
 * Keeps reset callbacks in registration order and runs them all on resetAll().
 */
#include "platform/app/Statics.h"

#include <vector>

namespace plat {
namespace {
struct Entry {
    int token;
    std::function<void()> reset;
};
// Built on first use, so statics in other files can register whatever the initialisation order.
std::vector<Entry>& entries() {
    static std::vector<Entry> e;
    return e;
}
int gNext = 1;
}  // namespace

int Statics::add(std::function<void()> reset) {
    entries().push_back({gNext, std::move(reset)});
    return gNext++;
}

void Statics::resetAll() {
    auto& e = entries();
    for (size_t i = 0; i < e.size(); ++i) e[i].reset();
}

}  // namespace plat
