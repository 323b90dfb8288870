#include "platform/ui/PageView.h"

#include <algorithm>

#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

namespace plat::ui {

void PageView::onCreate() { ensureContent(); }

void PageView::ensureContent() {
    if (content_) return;
    GameObject* c = gameObject().findChild("Content");
    if (!c) c = GameObject::createUI("Content", &gameObject());
    content_ = c;
}

int PageView::pageCount() const { return content_ ? content_->childCount() : 0; }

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
    RectTransform* vp = gameObject().rectTransform();
    const float width = vp ? vp->sizeDelta().x : 0.f;
    for (int i = 0; i < count; ++i)
        if (RectTransform* rt = content_->child(i)->rectTransform())
            rt->setAnchoredPosition({width * static_cast<float>(i), 0});
    if (RectTransform* rt = content_->rectTransform()) rt->setAnchoredPosition({-width * static_cast<float>(page), 0});
}

}  // namespace plat::ui
