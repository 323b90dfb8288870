/*
 * Keeps a row of pages at a scroll offset and snaps it to whole pages. Dragging, the wheel, keys
 * and changePage() all end in place(), which clamps the offset and lays out the pages again.
 * During a drag only the offset moves; the current page changes when the drag ends.
 */
#include "platform/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/RectMask.h"

namespace plat::ui {

void PageView::onCreate() {
    ensureContent();
    if (!gameObject().getComponent<RectMask>()) gameObject().addComponent<RectMask>();
}

// Adopts an existing "Content" child before creating one, and is also called by place() and
// changePage(), so they do not depend on onCreate() having run.
void PageView::ensureContent() {
    if (content_) return;
    GameObject* c = gameObject().findChild("Content");
    if (!c) c = GameObject::createUI("Content", &gameObject());
    content_ = c;
}

float PageView::width() const {
    RectTransform* vp = gameObject().rectTransform();
    return vp ? vp->sizeDelta().x : 0.f;
}

float PageView::step_() const { return pageWidth > 0 ? pageWidth : width(); }

float PageView::maxOffset() const {
    const int count = content_ ? content_->childCount() : 0;
    return std::max(0.f, step_() * static_cast<float>(count) - width());
}

// With a width of 300, pages of 100 and 5 children, maxOffset() is 200, so the last page is 2 and
// there are 3.
int PageView::pageCount() const {
    const int count = content_ ? content_->childCount() : 0;
    const float s = step_();
    if (count == 0 || s <= 0) return count;
    // The last page is the first snap position that reaches the end.
    const int last = static_cast<int>(std::ceil(maxOffset() / s - 0.001f));
    return std::min(count, last + 1);
}

void PageView::place(float offset) {
    ensureContent();
    // The last page may ask for more than the end: width 250, pages of 100 and 5 children give 4
    // pages, and page 3 asks for 300 but gets 250.
    offset_ = std::clamp(offset, 0.f, maxOffset());
    const float s = step_();
    const int count = content_->childCount();
    for (int i = 0; i < count; ++i)
        if (RectTransform* rt = content_->child(i)->rectTransform())
            rt->setAnchoredPosition({s * static_cast<float>(i), 0});
    // Children are placed by their centres: page 0's centre sits half a page in from the left edge.
    if (RectTransform* rt = content_->rectTransform()) rt->setAnchoredPosition({(s - width()) / 2 - offset_, 0});
}

void PageView::changePage(int page) {
    ensureContent();
    const int count = pageCount();
    if (count == 0) {
        Log::warning("page view '", gameObject().name(), "' has no pages");
        return;
    }
    if (page < 0 || page >= count) {
        Log::warning("page view '", gameObject().name(), "': no page ", page, " of ", count, "; showing the nearest");
        page = std::clamp(page, 0, count - 1);
    }
    current_ = page;
    place(step_() * static_cast<float>(page));
}

void PageView::beginScrollDrag(const PointerEvent& e) {
    // Moves are measured from these two values, not from the previous move, so clamping at an end
    // does not build up drift.
    dragFrom_ = offset_;
    dragStartX_ = e.position.x;
}

// The content follows the pointer: dragging to the left shows the later pages.
void PageView::scrollDrag(const PointerEvent& e) { place(dragFrom_ - (e.position.x - dragStartX_)); }

void PageView::endScrollDrag(const PointerEvent& e) {
    scrollDrag(e);
    const float s = step_();
    // Avoids dividing by a zero page step, and the warning changePage() gives for an empty view.
    if (s <= 0 || pageCount() == 0) return;
    // Rounds to the nearest page: offset 160 with pages of 100 snaps to page 2.
    changePage(std::clamp(static_cast<int>(std::lround(offset_ / s)), 0, pageCount() - 1));
}

void PageView::wheel(float notches) {
    if (notches == 0 || pageCount() == 0) return;
    const int by = notches > 0 ? -1 : 1;  // away from the player: back towards the first page
    // Clamped here so that a turn at either end stays on that page without a warning. One call
    // moves one page, whatever the size of notches.
    changePage(std::clamp(current_ + by, 0, pageCount() - 1));
}

void PageView::step(int dx, int) {
    if (dx == 0 || pageCount() == 0) return;
    changePage(std::clamp(current_ + dx, 0, pageCount() - 1));
}

}  // namespace plat::ui
