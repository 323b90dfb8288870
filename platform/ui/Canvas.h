#pragma once
// The root of a drawn UI tree. Canvases draw in order of sortingOrder (higher on top), equal
// orders in the order of their roots; inside a canvas later siblings draw over earlier ones.
// Only graphics under a canvas are drawn and can be touched.
#include "platform/core/Component.h"

namespace plat::ui {

class Canvas : public Component {
public:
    Canvas() = default;
    explicit Canvas(int sortingOrder) : sortingOrder_(sortingOrder) {}

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

private:
    int sortingOrder_ = 0;
};

}  // namespace plat::ui
