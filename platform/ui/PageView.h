#pragma once
// A horizontal view that shows one page at a time. Its object is the viewport; the pages are
// the children of its child "Content", side by side, one viewport wide each.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat::ui {

class PageView : public Behaviour {
public:
    int pageCount() const;
    int currentPage() const { return current_; }
    // Snaps to the page (a page outside 0..pageCount()-1 is clamped, with a warning).
    void changePage(int page);
    GameObject* content() const { return content_.get(); }

protected:
    void onCreate() override;

private:
    void ensureContent();
    Ref<GameObject> content_;
    int current_ = 0;
};

}  // namespace plat::ui
