#pragma once
// The clip events an object answers. Components on an animator's object register the event
// names they handle, with a handler taking the event's int (0 when the clip gives none):
//     plat::EventTable::of(gameObject()).on(*this, "EndAttack", [this](int stt) { EndAttack(stt); });
// An event goes to every live, enabled receiver that registered its name, in registration
// order. A receiver registers a name once; registering it again replaces the handler.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace plat {

class GameObject;

class EventTable : public Component {
public:
    using Handler = std::function<void(int)>;

    // The table of an object, added on first use.
    static EventTable& of(GameObject& object);

    void on(Component& receiver, std::string name, Handler handler);
    void on(Component& receiver, std::string name, std::function<void()> handler);
    void off(Component& receiver);
    bool handles(std::string_view name) const;

    // Calls every receiver of the name; returns how many were called.
    int dispatch(std::string_view name, int value);

private:
    struct Entry {
        Ref<Component> receiver;
        std::string name;
        Handler handler;
        bool removed = false;
    };
    void compact();

    // Entries stay in place while a dispatch runs (handlers may register or remove others).
    std::vector<std::unique_ptr<Entry>> entries_;
    int dispatching_ = 0;
    bool dirty_ = false;
};

}  // namespace plat
