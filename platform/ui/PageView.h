#pragma once
// A horizontal view that snaps to pages. Its object is the viewport; the pages are the
// children of its child "Content", side by side, pageWidth apart (by default one viewport
// wide each, so one page is shown at a time). With narrower pages several show at once, and
// a page is a snap position: page p puts child p at the viewport's left edge, and the last
// page is the one that shows the last child at the right edge. What is outside the viewport
// is clipped (a RectMask). A player drags it (it follows the pointer and snaps to the nearest
// page when let go), turns the mouse wheel (a page a notch) or presses Left / Right.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/ScrollHandler.h"

namespace plat::ui {

class PageView : public Behaviour, public ScrollHandler {
public:
    float pageWidth = 0;  // 0: the viewport's width

    // The snap positions: one per child when each fills the viewport, fewer when several
    // show at once (none without children).
    int pageCount() const;
    int currentPage() const { return current_; }
    // Snaps to the page (a page outside 0..pageCount()-1 is clamped, with a warning).
    void changePage(int page);
    GameObject* content() const { return content_.get(); }
    // How far the content is scrolled to the left, in reference-canvas units.
    float offset() const { return offset_; }

    void beginScrollDrag(const PointerEvent& e) override;
    void scrollDrag(const PointerEvent& e) override;
    void endScrollDrag(const PointerEvent& e) override;
    void wheel(float notches) override;
    void step(int dx, int dy) override;

protected:
    void onCreate() override;

private:
    void ensureContent();
    float width() const;
    float step_() const;
    float maxOffset() const;
    void place(float offset);
    Ref<GameObject> content_;
    int current_ = 0;
    float offset_ = 0;
    float dragFrom_ = 0;
    float dragStartX_ = 0;
};

}  // namespace plat::ui
