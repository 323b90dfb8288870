/*
 * Keeps the registered colliders, turns new overlaps into enter callbacks at each fixed step, and
 * answers line, circle and shape queries. fixedStep() returns early if unchangedSinceGather()
 * holds; otherwise gather() copies the active colliders into bodies_, findPairs() fills found_,
 * and a merge against touching_ leaves the new contacts in enters_ for deliver(). The queries
 * bypass those copies and read colliders_ directly, so they use what placed() gives at the time of
 * the call. A collider removed during a step leaves a null slot, which loops over colliders_ must
 * skip until compact() closes it.
 */
#include "platform/physics2d/Physics2D.h"

#include <algorithm>
#include <limits>

#include "platform/app/Statics.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/time/Engine.h"

namespace plat {
namespace {
using Matrix = std::array<uint32_t, 32>;

Matrix allLayers() {
    Matrix m;
    m.fill(0xffffffffu);
    return m;
}

// Counts the collision matrix's changes, a restart's reset included.
uint64_t gMatrixChanges = 1;

// The collision matrix is a start-up setting of the game; a process restart resets it.
ProcessStatic<Matrix>& matrix() {
    static ProcessStatic<Matrix> m(allLayers());
    // Registered once, on first use. Without the extra count, a reset of the matrix would go
    // unnoticed by unchangedSinceGather().
    static const int counted = Statics::add([] { ++gMatrixChanges; });
    (void)counted;
    return m;
}

// The lower id takes the high half, so ids 3 and 7 give (3 << 32) | 7 in either order. Sorting by
// key therefore sorts by lower id, then by higher id.
uint64_t pairKey(uint32_t a, uint32_t b) {
    return a < b ? (static_cast<uint64_t>(a) << 32) | b : (static_cast<uint64_t>(b) << 32) | a;
}

bool keyHas(uint64_t key, uint32_t id) {
    return static_cast<uint32_t>(key >> 32) == id || static_cast<uint32_t>(key) == id;
}

bool validLayer(int layer) { return layer >= 0 && layer < 32; }
}  // namespace

Physics2D::Physics2D() {
    colliders_.reserve(256);
    bodies_.reserve(256);
    seen_.reserve(256);
    found_.reserve(256);
    enters_.reserve(64);
    touching_.reserve(256);
    nextTouching_.reserve(256);
}

Physics2D* Physics2D::current() {
    Engine* e = Engine::currentOrNull();
    // Null without an engine; the static queries then report no hit.
    return e ? &e->system<Physics2D>() : nullptr;
}

void Physics2D::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!validLayer(layerA) || !validLayer(layerB)) return;
    Matrix& m = matrix().get();
    // Makes the next step gather again even if no collider has moved.
    ++gMatrixChanges;
    // Both rows change, to keep the matrix symmetric: for layers 3 and 5, bit 5 of row 3 and bit 3
    // of row 5.
    const uint32_t a = 1u << layerA, b = 1u << layerB;
    if (ignore) {
        m[static_cast<size_t>(layerA)] &= ~b;
        m[static_cast<size_t>(layerB)] &= ~a;
    } else {
        m[static_cast<size_t>(layerA)] |= b;
        m[static_cast<size_t>(layerB)] |= a;
    }
}

// A layer outside 0 to 31 collides with nothing, so it reads as ignored here.
bool Physics2D::getIgnoreLayerCollision(int layerA, int layerB) { return !collides(layerA, layerB); }

bool Physics2D::collides(int layerA, int layerB) {
    if (!validLayer(layerA) || !validLayer(layerB)) return false;
    return (matrix().get()[static_cast<size_t>(layerA)] >> layerB) & 1u;
}

void Physics2D::add(Collider2D& c) {
    if (c.registered_) return;
    // An id is given once and kept when the collider is added again, so colliders_ is not
    // necessarily in id order.
    if (c.id_ == 0) c.id_ = nextId_++;
    c.registered_ = true;
    c.slot_ = colliders_.size();
    colliders_.push_back(&c);
    ++live_;
    ++membership_;
}

void Physics2D::remove(Collider2D& c) {
    if (!c.registered_) return;
    c.registered_ = false;
    if (c.slot_ < colliders_.size() && colliders_[c.slot_] == &c) {
        // The slot is emptied rather than erased, so the slot_ of the others stays right.
        colliders_[c.slot_] = nullptr;
        dirty_ = true;
    }
    --live_;
    ++membership_;
    const uint32_t id = c.id_;
    // Erasing keeps the order of the remaining keys, which the merge in fixedStep() relies on.
    std::erase_if(touching_, [id](uint64_t k) { return keyHas(k, id); });
    if (!stepping_) compact();
}

// Closes the gaps while keeping the order: [A, null, C] becomes [A, C], and the slot_ of C goes
// from 2 to 1.
void Physics2D::compact() {
    if (!dirty_) return;
    size_t out = 0;
    for (Collider2D* c : colliders_) {
        if (!c) continue;
        c->slot_ = out;
        colliders_[out++] = c;
    }
    colliders_.resize(out);
    dirty_ = false;
}

bool Physics2D::unchangedSinceGather() const {
    // The gathered counters start at 0 and the live ones at 1, so the first step always gathers.
    if (membership_ != gatheredMembership_ || gMatrixChanges != gatheredMatrix_) return false;
    size_t k = 0;
    for (const Collider2D* c : colliders_) {
        if (!c || !c->isActiveAndEnabled()) continue;
        if (k == seen_.size()) return false;
        const Seen& s = seen_[k++];
        // Called before the version is read, the same order as in gather().
        c->placed();
        if (s.collider != c || s.placedVersion != c->placedVersion() || s.layer != c->gameObject().layer())
            return false;
    }
    // Fewer active colliders than last time also counts as a change.
    return k == seen_.size();
}

void Physics2D::gather() {
    bodies_.clear();
    seen_.clear();
    for (Collider2D* c : colliders_) {
        if (!c || !c->isActiveAndEnabled()) continue;
        const Collider2D::Placed& placed = c->placed();
        const int layer = c->gameObject().layer();
        bodies_.emplace_back(Body{c, placed.shape, placed.bounds, c->id_, layer, &c->gameObject()});
        seen_.push_back({c, c->placedVersion(), layer});
    }
    // Noted before any handler runs, so an add or remove made during dispatch forces a gather at
    // the next step.
    gatheredMembership_ = membership_;
    gatheredMatrix_ = gMatrixChanges;
    // Ids are unique, so the order is one whatever sorts it; bodies that barely move keep it
    // from step to step, and are then only checked.
    auto before = [](const Body& x, const Body& y) {
        return x.box.min.x < y.box.min.x || (x.box.min.x == y.box.min.x && x.id < y.id);
    };
    if (!std::is_sorted(bodies_.begin(), bodies_.end(), before)) std::sort(bodies_.begin(), bodies_.end(), before);
}

// Sweep along x over the sorted bounds, then exact tests.
void Physics2D::findPairs() {
    found_.clear();
    const size_t n = bodies_.size();
    for (size_t i = 0; i < n; ++i) {
        const Body& a = bodies_[i];
        // Bodies are sorted by left edge, so the first one starting beyond a's right edge ends the
        // search for a. With a spanning 0 to 2, a body starting at 2 is still tested and one at
        // 2.1 stops the loop.
        for (size_t j = i + 1; j < n && bodies_[j].box.min.x <= a.box.max.x; ++j) {
            const Body& b = bodies_[j];
            // Cheap tests come first; two colliders of one object never form a pair.
            if (a.object == b.object || !collides(a.layer, b.layer) || !a.box.overlaps(b.box) ||
                !a.shape.overlaps(b.shape))
                continue;
            const auto ia = static_cast<uint32_t>(i), ib = static_cast<uint32_t>(j);
            found_.push_back(a.id < b.id ? Pair{pairKey(a.id, b.id), ia, ib} : Pair{pairKey(a.id, b.id), ib, ia});
        }
    }
    // Key order gives both the order of delivery and the sorted input for the merge.
    std::sort(found_.begin(), found_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
}

void Physics2D::fixedStep() {
    // Nothing that places a contact changed: the same pairs touch and none is new.
    if (unchangedSinceGather()) return;
    // While this is set, remove() does not compact, so colliders_ is not shifted under a running
    // step.
    stepping_ = true;
    gather();
    findPairs();
    // New contacts: found now, not touching before (both lists sorted by key).
    enters_.clear();
    nextTouching_.clear();
    size_t k = 0;
    for (const Pair& p : found_) {
        nextTouching_.push_back(p.key);
        while (k < touching_.size() && touching_[k] < p.key) ++k;
        // With touching_ holding keys 5 and 9 and found_ holding 5 and 7, key 5 matches and is
        // old, while 7 stops at 9 and is new.
        if (k == touching_.size() || touching_[k] != p.key) enters_.push_back(p);
    }
    // The swap must come before dispatch: a handler that removes a collider then erases its
    // contacts from the new list, and a later return gives a fresh enter.
    touching_.swap(nextTouching_);

    for (const Pair& p : enters_) {
        Collider2D* a = bodies_[p.first].collider.get();
        Collider2D* b = bodies_[p.second].collider.get();
        // Checked for each pair, since an earlier handler may have switched off or destroyed
        // either side.
        if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
        deliver(*a, *b);
        deliver(*b, *a);
    }
    stepping_ = false;
    compact();
}

void Physics2D::deliver(Collider2D& self, Collider2D& other) {
    GameObject& g = self.gameObject();
    // n is fixed at the start, so components appended by a handler are not visited; the second
    // test covers a list that shrank.
    for (int i = 0, n = g.componentCount(); i < n && i < g.componentCount(); ++i) {
        // A handler of this same object may have switched the collider off.
        if (!self.isActiveAndEnabled()) return;
        Component* c = g.componentAt(i);
        if (!c->isBehaviour()) continue;
        auto* b = static_cast<Behaviour*>(c);
        if (b->isActiveAndEnabled()) b->onTriggerEnter2D(other);
    }
}

RaycastHit2D Physics2D::linecast(Vector2 start, Vector2 end, LayerMask mask) {
    RaycastHit2D hit;
    Physics2D* p = current();
    if (!p) return hit;
    const Shape2D::Bounds span{{std::min(start.x, end.x), std::min(start.y, end.y)},
                               {std::max(start.x, end.x), std::max(start.y, end.y)}};
    // Any hit beats infinity, so bestId matters only once a hit is held.
    float best = std::numeric_limits<float>::infinity();
    uint32_t bestId = 0;
    for (Collider2D* c : p->colliders_) {
        // Only the mask filters here; the collision matrix plays no part in queries.
        if (!c || !c->isActiveAndEnabled() || !mask.contains(c->gameObject().layer())) continue;
        const Collider2D::Placed& placed = c->placed();
        if (!placed.bounds.overlaps(span)) continue;
        const Shape2D& shape = placed.shape;
        float fraction;
        Vector2 normal;
        if (!shape.intersectSegment(start, end, fraction, normal)) continue;
        if (fraction < best || (fraction == best && c->id_ < bestId)) {
            best = fraction;
            bestId = c->id_;
            hit.collider = c;
            hit.normal = normal;
        }
    }
    if (hit.collider) {
        hit.fraction = best;
        hit.point = Vector2::lerp(start, end, best);
        // A line of length 10 hit at fraction 0.25 gives a distance of 2.5.
        hit.distance = (end - start).magnitude() * best;
    }
    return hit;
}

Collider2D* Physics2D::overlapCircle(Vector2 center, float radius, LayerMask mask) {
    Physics2D* p = current();
    if (!p) return nullptr;
    Collider2D* found = nullptr;
    for (Collider2D* c : p->colliders_) {
        if (!c || !c->isActiveAndEnabled() || !mask.contains(c->gameObject().layer())) continue;
        // The list may be out of id order, so the search cannot stop at the first hit; it only
        // skips the shape test for higher ids.
        if (found && found->id_ < c->id_) continue;
        if (c->placed().shape.overlapsCircle(center, radius)) found = c;
    }
    return found;
}

void Physics2D::overlapShape(const Shape2D& shape, LayerMask mask, std::vector<Collider2D*>& out) {
    Physics2D* p = current();
    if (!p) return;
    const size_t first = out.size();
    const Shape2D::Bounds box = shape.bounds();
    for (Collider2D* c : p->colliders_) {
        if (!c || !c->isActiveAndEnabled() || !mask.contains(c->gameObject().layer())) continue;
        const Collider2D::Placed& placed = c->placed();
        if (placed.bounds.overlaps(box) && placed.shape.overlaps(shape)) out.push_back(c);
    }
    // Sorts only what this call appended; what the caller already had in out stays in place.
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
              [](const Collider2D* x, const Collider2D* y) { return x->id() < y->id(); });
}

}  // namespace plat
