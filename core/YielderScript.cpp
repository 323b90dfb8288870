/*
 * Hands out wait objects from one function-local cache, built on the first request; a duration's
 * entry is made when first asked for and never erased, so returned references stay valid until the
 * program ends.
 */
#include "core/YielderScript.h"

namespace {
struct Cache {
    std::map<float, plat::wait::Seconds> timeInterval;
    std::map<float, plat::wait::Seconds> timeReal;
    plat::wait::EndOfFrame endframe;
    plat::wait::Seconds s05 = plat::wait::seconds(0.5f);
    plat::wait::Seconds s1 = plat::wait::seconds(1.f);
};
Cache& cache() {
    static Cache c;
    return c;
}
}  // namespace

const plat::wait::EndOfFrame& YielderScript::EndFrame() { return cache().endframe; }

const plat::wait::Seconds& YielderScript::GetTime(float time) {
    auto& m = cache().timeInterval;
    auto it = m.find(time);
    if (it == m.end()) it = m.emplace(time, plat::wait::seconds(time)).first;
    return it->second;
}
