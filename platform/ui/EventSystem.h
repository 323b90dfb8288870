#pragma once
// Pointer input for the UI. Touches from the device (or a test) are queued and handled in the
// input phase (4), in order. A touch hits the topmost raycast-target graphic under it (see
// raycast); its events go to that graphic's object or, when that carries no active behaviour,
// to its nearest ancestor that does (a button's icon passes its touches to the button). Every
// active behaviour on that object gets the callback.
// - down: enter (when it is new under the pointer), then down;
// - move while down: enter / exit as the pointer crosses objects, and onDrag to the drag
//   handlers on the pressed object;
// - up: up to the pressed object, click when the pointer is still over it, then exit.
#include <vector>

#include "platform/core/PointerEvent.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/time/EngineSystem.h"

namespace plat {
class GameObject;
}

namespace plat::ui {

class Graphic;

class EventSystem : public EngineSystem {
public:
    static constexpr SystemOrder kOrder = SystemOrder::Pointers;

    EventSystem();
    static EventSystem& current();

    void pointerDown(Vector2 position, int pointerId = 0);
    void pointerMove(Vector2 position, int pointerId = 0);
    void pointerUp(Vector2 position, int pointerId = 0);

    // The graphic a touch at the point would hit: of the enabled raycast-target graphics that
    // are active, under a canvas, not under a group that lets input through and whose rect
    // holds the point, the one drawn on top (highest canvas order, then latest in the tree).
    Graphic* raycast(Vector2 position) const;
    // The object that takes the events of a touch on hit (see above), or null.
    static GameObject* handlerOf(GameObject* hit);

    // A whole tap (down, up, click) handled at once, outside the queue.
    void tapNow(Vector2 position, int pointerId = 0);

    void input() override;

private:
    enum class Kind { Down, Move, Up };
    struct Action {
        Kind kind;
        Vector2 position;
        int pointerId;
    };
    struct Pointer {
        int id = 0;
        bool down = false;
        Ref<GameObject> pressed;
        Ref<GameObject> hovered;
    };

    void handle(const Action& a);
    Pointer& pointer(int id);
    void hover(Pointer& p, GameObject* now, const PointerEvent& e);

    std::vector<Action> queue_;
    std::vector<Action> running_;
    std::vector<Pointer> pointers_;
};

}  // namespace plat::ui
