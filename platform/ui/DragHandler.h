#pragma once
// Implemented by a behaviour that follows a pointer it was pressed by (the joystick): while the
// pointer stays down, every move is sent to it, wherever the pointer is.
#include "platform/core/PointerEvent.h"

namespace plat::ui {

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEvent& e) = 0;
};

}  // namespace plat::ui
