/*
 * Turns the delegate's row sizes into a table of row tops, then keeps row objects for just the
 * stretch in view. reloadData() fills sizes_ and tops_; drags, wheel turns, keys and jumps then go
 * through setScrollPosition(), which clamps the position and calls layout(). layout() recycles
 * rows that left, asks the delegate for those that entered, and places them all. The delegate in
 * turn calls back into getCellView(), so the recycler must be filled before it is asked.
 */
#include "platform/ui/ScrollList.h"

#include <algorithm>

#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Template.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollCell.h"
#include "platform/ui/ScrollListDelegate.h"

namespace plat::ui {

void ScrollList::onCreate() {
    ensureContent();
    if (!gameObject().getComponent<RectMask>()) gameObject().addComponent<RectMask>();
    // An invisible backing, so a drag or a wheel turn in the gaps between rows moves the list.
    if (!gameObject().getComponent<Graphic>()) gameObject().addComponent<Image>(kBackingSprite);
}

// A running jump is killed first, or its tween would keep writing the position against the
// pointer. Moves are measured from this start, not from the last event: begun at position 100 with
// y 300, a pointer at y 340 gives 140.
void ScrollList::beginScrollDrag(const PointerEvent& e) {
    jump_.kill();
    dragFrom_ = position_;
    dragStartY_ = e.position.y;
}

// Canvas y grows upwards: moving the pointer up pulls the rows up, towards the bottom rows.
void ScrollList::scrollDrag(const PointerEvent& e) { setScrollPosition(dragFrom_ + (e.position.y - dragStartY_)); }

void ScrollList::endScrollDrag(const PointerEvent& e) { scrollDrag(e); }

// Uses the first row's height for the whole list, even if rows differ. A row of 100 with spacing
// 10 steps 110; a row of 900 in a viewport of 600 steps 600, so no content is skipped over. The
// inner max keeps the upper bound at 1 or more, since std::clamp needs its bounds in order.
float ScrollList::stepSize() const {
    float row = sizes_.empty() ? kWheelStep : sizes_.front() + spacing;
    return std::clamp(row, 1.f, std::max(1.f, viewportSize()));
}

void ScrollList::wheel(float notches) {
    jump_.kill();
    setScrollPosition(position_ - notches * stepSize());
}

void ScrollList::step(int, int dy) {
    // Left and right keys leave even a running jump alone.
    if (dy == 0) return;
    jump_.kill();
    setScrollPosition(position_ - static_cast<float>(dy) * stepSize());
}

// Repeatable, and also called by reloadData() and getCellView(), so the list can be filled before
// onCreate() has run. A "Content" child already in the hierarchy is adopted.
void ScrollList::ensureContent() {
    if (content_) return;
    GameObject* c = gameObject().findChild("Content");
    if (!c) c = GameObject::createUI("Content", &gameObject());
    content_ = c;
    active_.reserve(16);
    recycled_.reserve(16);
}

// The flag tells an empty delegateObject_ that means "destroyed" from one that means "never an
// Object". A source that is not an Object cannot be watched this way: it must outlive its use here
// or be replaced with setDelegate(nullptr).
void ScrollList::setDelegate(ScrollListDelegate* source) {
    delegate_ = source;
    auto* object = dynamic_cast<Object*>(source);
    delegateIsObject_ = object != nullptr;
    delegateObject_ = object;
}

ScrollListDelegate* ScrollList::delegate() const {
    if (delegateIsObject_ && !delegateObject_) return nullptr;
    return delegate_;
}

float ScrollList::viewportSize() const {
    RectTransform* rt = gameObject().rectTransform();
    return rt ? rt->sizeDelta().y : 0.f;
}

// Content shorter than the viewport gives 0, which pins the position to the top.
float ScrollList::scrollSize() const { return std::max(0.f, contentSize_ - viewportSize()); }

float ScrollList::rowTop(int index) const { return tops_[static_cast<size_t>(index)]; }

void ScrollList::reloadData(float scrollPositionFactor) {
    ensureContent();
    // Visible rows are given back too, so layout() fetches each one again and the source refills
    // it with current data.
    for (auto& ref : active_)
        if (ScrollCell* c = ref.get()) recycle(*c);
    active_.clear();
    sizes_.clear();
    tops_.clear();
    contentSize_ = 0;
    ScrollListDelegate* source = delegate();
    if (!source) {
        Log::warning("scroll list '", gameObject().name(), "' has no data source");
        position_ = 0;
        return;
    }
    const int n = std::max(0, source->numberOfCells(*this));
    float at = paddingTop;
    for (int i = 0; i < n; ++i) {
        // With paddingTop 20, spacing 10 and rows of 100, the tops are 20, 130, 240. Negative
        // sizes count as 0.
        float size = std::max(0.f, source->cellViewSize(*this, i));
        if (i > 0) at += spacing;
        tops_.push_back(at);
        sizes_.push_back(size);
        at += size;
    }
    contentSize_ = n > 0 ? at + paddingBottom : 0;
    // Set directly because setScrollPosition() returns early on an unchanged position, and the
    // emptied list needs a layout() regardless.
    position_ = std::clamp(scrollPositionFactor, 0.f, 1.f) * scrollSize();
    layout();
}

void ScrollList::refreshActiveCellViews() {
    // Indexing instead of iterators keeps the loop valid if a row's refresh changes active_.
    for (size_t i = 0; i < active_.size(); ++i)
        if (ScrollCell* c = active_[i].get()) c->refreshCellView();
}

// A reused row still shows its previous data, so the source has to fill every field. Rows are
// matched by template name: two templates used in one list need different names, or their rows get
// mixed.
ScrollCell* ScrollList::getCellView(const Template& cellTemplate) {
    ensureContent();
    for (size_t i = 0; i < recycled_.size(); ++i) {
        ScrollCell* c = recycled_[i].get();
        if (!c || c->destroying() || c->identifier_ != cellTemplate.name()) continue;
        recycled_.erase(recycled_.begin() + static_cast<std::ptrdiff_t>(i));
        c->gameObject().setActive(true);
        return c;
    }
    GameObject* copy = instantiate(cellTemplate, content_.get());
    if (!copy) return nullptr;
    auto* cell = copy->getComponent<ScrollCell>();
    if (!cell) {
        Log::error("row template '", cellTemplate.name(), "' has no ScrollCell on its root");
        destroy(copy);
        return nullptr;
    }
    cell->identifier_ = cellTemplate.name();
    copy->setActive(true);
    return cell;
}

// Leaves active_ alone: the caller must drop the row from it, or the object would be listed as
// visible and reusable at once.
void ScrollList::recycle(ScrollCell& cell) {
    cell.gameObject().setActive(false);
    cell.dataIndex_ = -1;
    recycled_.emplace_back(&cell);
}

void ScrollList::setScrollPosition(float position) {
    float p = std::clamp(position, 0.f, scrollSize());
    // Dragging on past either end clamps to the same value and costs no layout.
    if (p == position_) return;
    position_ = p;
    layout();
}

void ScrollList::layout() {
    const int n = numberOfCells();
    const float view = viewportSize();
    // This start is an empty range: if no row overlaps, every active row is recycled and none is
    // fetched.
    int first = n, last = -1;
    for (int i = 0; i < n; ++i) {
        float top = rowTop(i), bottom = top + sizes_[static_cast<size_t>(i)];
        // A row that only touches an edge is out. At position 130 with a view of 200, rows of 100
        // at 20, 130, 240 and 350 give first 1 and last 2: row 0 ends at 120 and row 3 starts
        // beyond 330.
        if (bottom > position_ && top < position_ + view) {
            first = std::min(first, i);
            last = i;
        } else if (top >= position_ + view) {
            break;
        }
    }
    // Rows that left the viewport go back to the recycler.
    for (size_t i = 0; i < active_.size();) {
        ScrollCell* c = active_[i].get();
        if (!c || c->destroying()) {
            active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (c->dataIndex_ < first || c->dataIndex_ > last) {
            // Done before the fetch loop, so a row leaving in this pass can serve one entering in
            // it.
            recycle(*c);
            active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    ScrollListDelegate* source = delegate();
    for (int d = first; source && d <= last; ++d) {
        // Rows still in view keep their object and are not asked for again.
        if (activeCell(d)) continue;
        ScrollCell* c = source->cellView(*this, d);
        if (!c) {
            Log::error("scroll list '", gameObject().name(), "': no row view for data index ", d);
            continue;
        }
        // Set only after cellView() returns: inside it a row from getCellView() still has index
        // -1, so the source must go by the index it is passed.
        c->dataIndex_ = d;
        // Keeps active_ sorted by data index: scrolling up to row 1 while 2 and 3 are active
        // inserts it before 2.
        auto at = std::find_if(active_.begin(), active_.end(),
                               [d](const Ref<ScrollCell>& r) { return r && r->dataIndex() > d; });
        active_.insert(at, Ref<ScrollCell>(c));
    }
    // Place the visible rows: row tops measured down from the viewport's top edge.
    RectTransform* vp = gameObject().rectTransform();
    // The top edge relative to the viewport's pivot: with a height of 600, pivot y 0.5 gives 300
    // and pivot y 1 gives 0.
    const float viewTop = vp ? (1 - vp->pivot().y) * view : 0.f;
    for (auto& ref : active_) {
        ScrollCell* c = ref.get();
        if (!c) continue;
        const size_t d = static_cast<size_t>(c->dataIndex_);
        RectTransform* rt = c->gameObject().rectTransform();
        if (!rt) {
            // A row without a rect (a template not made with Template::makeUi): placed by its centre.
            c->transform().setLocalPosition({0, viewTop - (tops_[d] - position_) - sizes_[d] / 2, 0});
            continue;
        }
        rt->setSizeDelta({rt->sizeDelta().x, sizes_[d]});
        // The last term moves from the row's top edge to its pivot. With viewTop 300, position
        // 130, row top 240, height 100 and pivot 0.5: 300 - 110 - 50 = 140.
        float y = viewTop - (tops_[d] - position_) - (1 - rt->pivot().y) * sizes_[d];
        rt->setAnchoredPosition({0, y});
    }
}

ScrollCell* ScrollList::activeCell(int dataIndex) const {
    for (auto& ref : active_)
        if (ScrollCell* c = ref.get(); c && c->dataIndex_ == dataIndex) return c;
    return nullptr;
}

void ScrollList::jumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                 float tweenTime, Ease ease, std::function<void()> onComplete) {
    jump_.kill();
    const int n = numberOfCells();
    float target = 0;
    if (n > 0) {
        const int d = std::clamp(dataIndex, 0, n - 1);
        const size_t i = static_cast<size_t>(d);
        target = tops_[i];
        // Row 0 has the padding above it instead of a gap, so its target becomes 0.
        if (useSpacing) target -= d > 0 ? spacing : paddingTop;
        // Half a viewport and half a row centre the row: top 240 less spacing 10, viewport 200,
        // height 100 gives 230 - 100 + 50 = 180.
        target += -scrollerOffset * viewportSize() + cellOffset * sizes_[i];
    }
    target = std::clamp(target, 0.f, scrollSize());
    if (tweenTime <= 0) {
        // onComplete runs before this call returns, even if the list was already there.
        setScrollPosition(target);
        if (onComplete) onComplete();
        return;
    }
    // The tween's callbacks hold a Ref and test it, since a raw pointer could outlive the list.
    Ref<ScrollList> self(this);
    jump_ = tween::to([self] { return self ? self->scrollPosition() : 0.f; },
                      [self](float v) {
                          if (self) self->setScrollPosition(v);
                      },
                      target, tweenTime, *this)
                .setEase(ease);
    if (onComplete) jump_.onComplete(std::move(onComplete));
}

}  // namespace plat::ui
