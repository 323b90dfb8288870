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
// A press inside a scroll view (ScrollHandler) that moves far enough drags the view instead:
// the view gets the moves and the press clicks nothing. A wheel turn goes to the scroll view
// under the pointer; an arrow-key step to the one under the pointer, else to the topmost
// uncovered one. A RectMask clips touches to its rect for everything under it.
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
    // A mouse wheel turned at position (notches, positive away from the player).
    void wheel(Vector2 position, float notches);
    // An arrow key (dx, dy in -1..1), with the mouse pointer's position.
    void step(Vector2 position, int dx, int dy);

    // The scroll view that takes a wheel or a drag started on hit (its nearest ancestor that
    // scrolls, hit included), or null.
    static GameObject* scrollerOf(GameObject* hit);
    // The scroll view arrow keys move with the pointer at position: the one under it, else
    // the topmost one whose centre is not covered.
    GameObject* scrollerForKeys(Vector2 position) const;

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
    enum class Kind { Down, Move, Up, Wheel, Step };
    struct Action {
        Kind kind;
        Vector2 position;
        int pointerId;
        float amount = 0;  // wheel notches, or the step's dx
        int dy = 0;        // the step's dy
    };
    struct Pointer {
        int id = 0;
        bool down = false;
        bool dragging = false;  // the press became a drag of `scroller`
        Vector2 start{};
        Ref<GameObject> pressed;
        Ref<GameObject> hovered;
        Ref<GameObject> scroller;
    };

    void handle(const Action& a);
    Pointer& pointer(int id);
    void hover(Pointer& p, GameObject* now, const PointerEvent& e);

    std::vector<Action> queue_;
    std::vector<Action> running_;
    std::vector<Pointer> pointers_;
};

}  // namespace plat::ui
