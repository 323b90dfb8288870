#pragma once
// The base of everything drawn on a canvas: a colour (alpha included) and whether it catches
// pointer touches (raycast target). Images catch them by default, texts do not.
#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace plat::ui {

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

private:
    Color color_ = Color::white();
    bool raycastTarget_;
};

}  // namespace plat::ui
