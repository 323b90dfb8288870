/*
 * Turns queued pointer, wheel and arrow-key actions into callbacks on behaviours and calls on
 * scroll views. input() swaps out the queue and passes each action to handle(), which raycasts the
 * point afresh, climbs from the graphic hit to the object that takes the events, then branches on
 * the kind of action. Each pointer id has a slot in pointers_ that carries the hovered, pressed
 * and scrolling objects from one action to the next. Callbacks run in the middle of this work and
 * can queue further actions, which wait for the next input().
 */
#include "platform/ui/EventSystem.h"

#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/time/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollHandler.h"

namespace plat::ui {
namespace {

// Graphics are numbered in drawing order (roots in order, then depth first), so of two hits
// on canvases of equal order the later one is on top.
struct Best {
    Graphic* graphic = nullptr;
    int order = 0;
    long seq = -1;
};

// Walks g's subtree and keeps in best the topmost graphic that holds the point. inCanvas and order
// are passed by value, so a canvas affects just its own subtree and a nested canvas replaces the
// order it inherits; seq and best are shared by the whole walk. With hits A then B on order 0 (seq
// 0 and 1), B wins; a hit on a canvas of order 1 beats both, wherever it stands in the tree.
void collect(GameObject& g, bool inCanvas, int order, Vector2 at, long& seq, Best& best) {
    if (!g.activeInHierarchy() || g.destroying()) return;
    for (int i = 0; i < g.componentCount(); ++i) {
        Component* c = g.componentAt(i);
        // A disabled canvas, group or mask has no effect, and the walk still goes on into the
        // children.
        if (!c->enabled() || c->destroying()) continue;
        if (auto* canvas = dynamic_cast<Canvas*>(c)) {
            inCanvas = true;
            order = canvas->sortingOrder();
        } else if (auto* group = dynamic_cast<CanvasGroup*>(c); group && !group->blocksRaycasts()) {
            return;  // the whole subtree lets touches through
        } else if (dynamic_cast<RectMask*>(c)) {
            RectTransform* rt = g.rectTransform();
            if (rt && !rt->worldRect().contains(at)) return;  // clipped away
        }
    }
    if (inCanvas) {
        // A second pass, because a canvas, group or mask may come after the graphic in the
        // component list and still has to apply to it.
        for (int i = 0; i < g.componentCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(g.componentAt(i));
            if (!graphic || !graphic->enabled() || graphic->destroying() || !graphic->raycastTarget()) continue;
            RectTransform* rt = g.rectTransform();
            if (!rt || !rt->worldRect().contains(at)) continue;
            ++seq;
            if (!best.graphic || order > best.order || (order == best.order && seq > best.seq))
                best = {graphic, order, seq};
        }
    }
    for (int i = 0; i < g.childCount(); ++i) collect(*g.child(i), inCanvas, order, at, seq, best);
}

// The first active behaviour of the object that scrolls, or null.
ScrollHandler* scrollHandlerOn(GameObject& g) {
    for (int i = 0; i < g.componentCount(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(g.componentAt(i));
        if (!b || !b->isActiveAndEnabled()) continue;
        if (auto* s = dynamic_cast<ScrollHandler*>(b)) return s;
    }
    return nullptr;
}

// Adds a parent before its descendants, so a walk from the back of out reaches a nested scroll
// view before the one that contains it.
void collectScrollers(GameObject& g, std::vector<GameObject*>& out) {
    if (!g.activeInHierarchy() || g.destroying()) return;
    if (scrollHandlerOn(g)) out.push_back(&g);
    for (int i = 0; i < g.childCount(); ++i) collectScrollers(*g.child(i), out);
}

// Sends a callback to every active behaviour of the object; stops if a callback destroys it.
template <class Fn>
void deliver(GameObject* target, Fn fn) {
    if (!target) return;
    Ref<GameObject> ref(target);
    // Components beyond the starting count do not get this event; the live count in the loop
    // condition keeps the index in range when a callback removes components.
    const int n = target->componentCount();
    for (int i = 0; i < n && ref && i < target->componentCount(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(target->componentAt(i));
        if (b && b->isActiveAndEnabled()) fn(*b);
    }
}

}  // namespace

EventSystem::EventSystem() {
    queue_.reserve(16);
    running_.reserve(16);
    pointers_.reserve(4);
}

EventSystem& EventSystem::current() { return Engine::current().system<EventSystem>(); }

void EventSystem::pointerDown(Vector2 position, int pointerId) { queue_.push_back({Kind::Down, position, pointerId}); }
void EventSystem::pointerMove(Vector2 position, int pointerId) { queue_.push_back({Kind::Move, position, pointerId}); }
void EventSystem::pointerUp(Vector2 position, int pointerId) { queue_.push_back({Kind::Up, position, pointerId}); }
void EventSystem::wheel(Vector2 position, float notches) { queue_.push_back({Kind::Wheel, position, 0, notches}); }
void EventSystem::step(Vector2 position, int dx, int dy) {
    // dx travels in amount, the field the wheel uses for notches, and is cast back to int when the
    // action is handled.
    queue_.push_back({Kind::Step, position, 0, static_cast<float>(dx), dy});
}

GameObject* EventSystem::scrollerOf(GameObject* hit) {
    for (GameObject* g = hit; g; g = g->parent())
        if (scrollHandlerOn(*g)) return g;
    return nullptr;
}

GameObject* EventSystem::scrollerForKeys(Vector2 position) const {
    if (Graphic* hit = raycast(position))
        if (GameObject* under = scrollerOf(&hit->gameObject())) return under;
    World* w = World::currentOrNull();
    if (!w) return nullptr;
    std::vector<GameObject*> all;
    for (GameObject* root : w->roots()) collectScrollers(*root, all);
    // Later in the tree is drawn over earlier: the last uncovered one is on top.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        RectTransform* rt = (*it)->rectTransform();
        if (!rt) continue;
        const auto r = rt->worldRect();
        // The centre stands for the whole view: one 200 wide at x 100 is tested at x 200. The view
        // counts as uncovered when the graphic hit there is on it or on a descendant, so a view
        // with no raycast target at its centre is passed over.
        Graphic* hit = raycast({r.x + r.width / 2, r.y + r.height / 2});
        for (GameObject* g = hit ? &hit->gameObject() : nullptr; g; g = g->parent())
            if (g == *it) return *it;
    }
    return nullptr;
}

// Walks the tree on every call and caches nothing, so the answer reflects the tree as it is now.
// Groups are asked about blocksRaycasts but not about interactable, so graphics in a
// non-interactable group are still hit.
Graphic* EventSystem::raycast(Vector2 position) const {
    World* w = World::currentOrNull();
    if (!w) return nullptr;
    Best best;
    long seq = -1;
    for (GameObject* root : w->roots()) collect(*root, false, 0, position, seq, best);
    return best.graphic;
}

// An active behaviour ends the climb whether or not it overrides a pointer callback, so one placed
// on a button's icon takes the touch instead of the button.
GameObject* EventSystem::handlerOf(GameObject* hit) {
    for (GameObject* g = hit; g; g = g->parent())
        for (int i = 0; i < g->componentCount(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(g->componentAt(i));
            if (b && b->isActiveAndEnabled()) return g;
        }
    return nullptr;
}

// The two halves raycast separately: if onPointerDown puts another object's graphic over the
// point, the release still reaches the pressed object but no click follows. Actions already queued
// stay queued.
void EventSystem::tapNow(Vector2 position, int pointerId) {
    handle({Kind::Down, position, pointerId});
    handle({Kind::Up, position, pointerId});
}

void EventSystem::input() {
    // Callbacks that queue actions fill queue_ while running_ is being read, so the loop is not
    // disturbed. Swapping and clearing also keeps the capacity of both buffers for reuse.
    std::swap(queue_, running_);
    for (size_t i = 0; i < running_.size(); ++i) handle(running_[i]);
    running_.clear();
}

// Finds the slot of this id or adds one, which stays for later presses. Adding may reallocate
// pointers_ and so invalidate references returned earlier.
EventSystem::Pointer& EventSystem::pointer(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return p;
    pointers_.push_back({});
    pointers_.back().id = id;
    return pointers_.back();
}

void EventSystem::hover(Pointer& p, GameObject* now, const PointerEvent& e) {
    GameObject* before = p.hovered.get();
    if (before == now) return;
    // Stored before the callbacks run, so a nested action on this pointer sees the new hover; p is
    // not touched after them.
    p.hovered = now;
    deliver(before, [&](Behaviour& b) { b.onPointerExit(e); });
    deliver(now, [&](Behaviour& b) { b.onPointerEnter(e); });
}

void EventSystem::handle(const Action& a) {
    const PointerEvent e{a.position, a.pointerId};
    Graphic* hit = raycast(a.position);
    GameObject* under = handlerOf(hit ? &hit->gameObject() : nullptr);
    const int id = a.pointerId;
    switch (a.kind) {
        case Kind::Down: {
            hover(pointer(id), under, e);
            // Fetched again because an enter or exit callback may have called tapNow() with a new
            // id and moved the slots.
            Pointer& p = pointer(id);
            p.down = true;
            p.pressed = under;
            p.start = a.position;
            p.dragging = false;
            // A press on something that follows the pointer itself (the joystick) never drags a view.
            bool follows = false;
            deliver(under, [&](Behaviour& b) { follows = follows || dynamic_cast<DragHandler*>(&b) != nullptr; });
            // The search starts from the graphic hit, so a button inside a page view receives the
            // press while the view is remembered as the possible drag target.
            p.scroller = follows ? nullptr : scrollerOf(hit ? &hit->gameObject() : nullptr);
            deliver(under, [&](Behaviour& b) { b.onPointerDown(e); });
            break;
        }
        case Kind::Move: {
            hover(pointer(id), under, e);
            Pointer& p = pointer(id);
            // Without a press a move only updates the hover, so a mouse that is not held still
            // causes enter and exit.
            if (!p.down) break;
            if (GameObject* pressed = p.pressed.get()) {
                deliver(pressed, [&](Behaviour& b) {
                    if (auto* d = dynamic_cast<DragHandler*>(&b)) d->onDrag(e);
                });
            }
            GameObject* scroller = p.scroller.get();
            if (!scroller) break;
            // Looked up again on each move, since the view may have been disabled after the press;
            // the move is then dropped.
            ScrollHandler* view = scrollHandlerOn(*scroller);
            if (!view) break;
            if (!p.dragging) {
                const float dx = a.position.x - p.start.x, dy = a.position.y - p.start.y;
                // Squared lengths are compared, which needs no square root: dx 3 and dy 4 give 25,
                // a distance of 5.
                if (dx * dx + dy * dy < ScrollHandler::kDragStart * ScrollHandler::kDragStart) break;
                p.dragging = true;
                // The drag begins at the press position, not at the current one, so the view also
                // makes up the distance covered before the threshold.
                view->beginScrollDrag({p.start, id});
            }
            view->scrollDrag(e);
            break;
        }
        case Kind::Up: {
            Pointer& p = pointer(id);
            if (!p.down) break;
            p.down = false;
            // The slot is emptied into locals before the callbacks below, so a nested action with
            // this id finds the pointer already up. The Refs tell the later steps whether the
            // objects still exist.
            Ref<GameObject> pressed = p.pressed;
            p.pressed.reset();
            const bool dragged = p.dragging;
            p.dragging = false;
            Ref<GameObject> scroller = p.scroller;
            p.scroller.reset();
            deliver(pressed.get(), [&](Behaviour& b) { b.onPointerUp(e); });
            if (dragged) {
                // A drag clicks nothing.
                if (GameObject* g = scroller.get())
                    if (ScrollHandler* view = scrollHandlerOn(*g)) view->endScrollDrag(e);
            } else if (pressed && pressed.get() == under) {
                deliver(pressed.get(), [&](Behaviour& b) { b.onPointerClick(e); });
            }
            // Even a mouse that stays in place leaves the object here; its next move or press
            // enters it again.
            hover(pointer(id), nullptr, e);
            break;
        }
        // Wheel and step actions leave the pointer slots alone, so they do not disturb a press or
        // drag in progress.
        case Kind::Wheel:
            if (GameObject* g = scrollerOf(hit ? &hit->gameObject() : nullptr))
                if (ScrollHandler* view = scrollHandlerOn(*g)) view->wheel(a.amount);
            break;
        case Kind::Step:
            if (GameObject* g = scrollerForKeys(a.position))
                if (ScrollHandler* view = scrollHandlerOn(*g)) view->step(static_cast<int>(a.amount), a.dy);
            break;
    }
}

}  // namespace plat::ui
