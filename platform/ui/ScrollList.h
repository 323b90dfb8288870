#pragma once
// A vertical recycling list. Its object is the viewport (the rect that shows rows); rows live
// under a child "Content". Only rows that overlap the viewport exist as active objects: a row
// that scrolls out is deactivated and kept, and is reused (same template) for the next row
// that scrolls in, so a list of a thousand heroes costs a screenful of objects. The data comes
// from a ScrollListDelegate. Scroll position 0 is the top; positions are in reference-canvas
// units, clamped to [0, scrollSize()]. A player scrolls it by dragging (a press that moves,
// anywhere on it or its rows), the mouse wheel and the Up / Down keys; rows outside the
// viewport are clipped (a RectMask on the viewport), and the viewport takes touches between
// rows (an invisible Image, unless it has a graphic of its own).
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ScrollHandler.h"

namespace plat {
class Template;
}

namespace plat::ui {

class ScrollCell;
class ScrollListDelegate;

class ScrollList : public Behaviour, public ScrollHandler {
public:
    static constexpr float kWheelStep = 120;  // units a wheel notch moves while the list has no rows
    static constexpr const char* kBackingSprite = "scroll_viewport";  // drawn as nothing
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;

    // The data source (a component of the screen, usually); it is not owned, and a destroyed
    // source is never called.
    void setDelegate(ScrollListDelegate* source);
    ScrollListDelegate* delegate() const;

    // Asks the source for everything again, recycles every row, and shows the list at a
    // normalised position (0 the top, 1 the bottom).
    void reloadData(float scrollPositionFactor = 0);
    // refreshCellView() on every visible row, which keeps its data index.
    void refreshActiveCellViews();
    // A reused row made from cellTemplate, or a new copy of it; the row is active.
    ScrollCell* getCellView(const Template& cellTemplate);

    // Scrolls so that the row of dataIndex (clamped to the rows; negative is the top) is at
    // the top of the viewport, shifted by scrollerOffset viewports up and cellOffset rows down;
    // useSpacing includes the gap above the row. With tweenTime > 0 it glides there on game
    // time (a new jump replaces a running one); onComplete runs when it is there.
    void jumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                         float tweenTime = 0, Ease ease = Ease::Linear, std::function<void()> onComplete = {});

    float scrollPosition() const { return position_; }
    void setScrollPosition(float position);
    // How far the list can scroll: content height less the viewport's.
    float scrollSize() const;
    float viewportSize() const;
    int numberOfCells() const { return static_cast<int>(sizes_.size()); }

    // The visible row of a data index, or null.
    ScrollCell* activeCell(int dataIndex) const;
    int activeCellCount() const { return static_cast<int>(active_.size()); }
    GameObject* content() const { return content_.get(); }

    void beginScrollDrag(const PointerEvent& e) override;
    void scrollDrag(const PointerEvent& e) override;
    void endScrollDrag(const PointerEvent& e) override;
    // One wheel notch or one Up / Down key moves one row.
    void wheel(float notches) override;
    void step(int dx, int dy) override;

protected:
    void onCreate() override;

private:
    void ensureContent();
    void layout();
    void recycle(ScrollCell& cell);
    float rowTop(int index) const;

    ScrollListDelegate* delegate_ = nullptr;
    Ref<Object> delegateObject_;
    bool delegateIsObject_ = false;
    Ref<GameObject> content_;
    std::vector<float> sizes_;
    std::vector<float> tops_;
    float contentSize_ = 0;
    float position_ = 0;
    std::vector<Ref<ScrollCell>> active_;
    std::vector<Ref<ScrollCell>> recycled_;
    Tween jump_;
    float dragFrom_ = 0;    // scroll position when the drag began
    float dragStartY_ = 0;  // the pointer's y then
    float stepSize() const;
};

}  // namespace plat::ui
