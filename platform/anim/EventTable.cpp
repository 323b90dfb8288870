/*
 * Keeps a list of named handlers on a game object and calls the matching ones when an event is
 * dispatched. Replacing during a dispatch, unregistering or finding a dead receiver only flags an
 * entry. The flagged entries are erased by compact, which waits until the outermost dispatch has
 * ended, so handlers can change the table while it is being walked.
 */
#include "platform/anim/EventTable.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace plat {

EventTable& EventTable::of(GameObject& object) {
    if (auto* t = object.getComponent<EventTable>()) return *t;
    return object.addComponent<EventTable>();
}

void EventTable::on(Component& receiver, std::string name, Handler handler) {
    for (auto& e : entries_)
        if (!e->removed && e->receiver == &receiver && e->name == name) {
            // With no dispatch under way the handler is swapped in place, which keeps the
            // receiver's position in the call order.
            if (dispatching_ == 0) {
                e->handler = std::move(handler);
                return;
            }
            // The old handler may be running: retire it and add the new one.
            e->removed = true;
            dirty_ = true;
            break;
        }
    auto entry = std::make_unique<Entry>();
    entry->receiver = &receiver;
    entry->name = std::move(name);
    entry->handler = std::move(handler);
    entries_.push_back(std::move(entry));
}

void EventTable::on(Component& receiver, std::string name, std::function<void()> handler) {
    on(receiver, std::move(name), Handler([fn = std::move(handler)](int) { fn(); }));
}

void EventTable::off(Component& receiver) {
    for (auto& e : entries_)
        if (!e->removed && e->receiver == &receiver) {
            e->removed = true;
            dirty_ = true;
        }
    compact();
}

bool EventTable::handles(std::string_view name) const {
    for (const auto& e : entries_)
        if (!e->removed && e->name == name) {
            Component* c = e->receiver.get();
            if (c && c->isActiveAndEnabled()) return true;
        }
    return false;
}

int EventTable::dispatch(std::string_view name, int value) {
    int called = 0;
    ++dispatching_;
    // The count is taken up front, so entries added by a handler are first called by a later
    // dispatch.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        // A handler may register another and make the vector reallocate; the entry itself is on
        // the heap, so this pointer stays good.
        Entry* e = entries_[i].get();
        if (e->removed || e->name != name) continue;
        Component* c = e->receiver.get();
        if (!c) {
            e->removed = true;
            dirty_ = true;
            continue;
        }
        if (!c->isActiveAndEnabled()) continue;
        ++called;
        e->handler(value);
    }
    --dispatching_;
    compact();
    return called;
}

void EventTable::compact() {
    // A handler may dispatch in turn, so the counter must be back to zero before entries are
    // freed.
    if (dispatching_ > 0 || !dirty_) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->removed; });
    dirty_ = false;
}

}  // namespace plat
