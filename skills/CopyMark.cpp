/*
 * Finds a copy's activation counter, attaching one if it has none yet.
 */
#include "skills/CopyMark.h"

#include "platform/core/GameObject.h"

CopyMark& CopyMark::of(plat::GameObject& copy) {
    // Reusing the mark keeps its running count, which a fresh one would lose.
    if (CopyMark* mark = copy.getComponent<CopyMark>()) return *mark;
    return copy.addComponent<CopyMark>();
}
