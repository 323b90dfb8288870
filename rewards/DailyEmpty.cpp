/*
 * Builds one calendar slot and redraws it from a day record. Build creates the pictures and texts
 * with placeholder content and keeps references to them; InitDaily then fills them in and switches
 * them on or off by the record's claim state, and it can run again on the same slot at a later
 * redraw. The pulse that marks the next day to claim is held in pulse_, which InitDaily replaces
 * and onDestroy ends.
 */
#include "rewards/DailyEmpty.h"

#include <algorithm>
#include <cctype>

#include "core/DialogLayout.h"
#include "core/IndexInformation.h"
#include "core/RootManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

void setActive(plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

// Works byte by byte; the unsigned char casts matter because isspace and toupper are undefined for
// negative char values. A string of spaces comes back empty.
std::string upperTrimmed(std::string s) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void DailyEmpty::InitDaily(const DailyObject& daily) {
    dailyObject = daily;
    if (plat::LocalizedLabel* day = txt_day.get()) day->setParameter("DAY", std::to_string(daily.id));
    plat::ui::Text* value = txt_value.get();
    // Hero days are recognised by the day number, not by typeReward. When the root or the hero's
    // record is missing, the picture and the text keep what they had.
    if (daily.id == 7 || daily.id == 14) {
        RootManager* root = RootManager::Instance();
        const IndexInformation* hero = root ? root->GetIndexInformation(daily.stateItem) : nullptr;
        if (hero) {
            if (plat::GameObject* item = itemObject.get())
                if (auto* img = item->getComponent<plat::ui::Image>(); img && !hero->spAvatar.empty())
                    img->setSprite(hero->spAvatar.front());
            if (value) value->setText(upperTrimmed(hero->name));
        }
    } else {
        if (value) value->setText(std::to_string(daily.Rewward));
        if (plat::GameObject* item = itemObject.get())
            if (auto* img = item->getComponent<plat::ui::Image>())
                img->setSprite(daily.typeReward == DataUtils::TYPE_REWARD::GEM ? "daily_gem" : "daily_coin");
    }
    setActive(imgClaimed.get(), false);
    using Claim = DataUtils::TYPE_CLAIM;
    const Claim state = daily.IndexClaim;
    // Claimed is the plain frame, shown for claimed and still open days alike, while imgClaimed is
    // the mark of a claimed day. SELECT gives the selected frame and the item, NODE the plain
    // frame and the item, CLAIM the plain frame and the mark without the item.
    setActive(selected.get(), state == Claim::SELECT);
    setActive(Claimed.get(), state != Claim::SELECT);
    setActive(itemObject.get(), state != Claim::CLAIM);
    setActive(imgClaimed.get(), state == Claim::CLAIM);
    // The old pulse ends before the scale is reset: a running loop would go on writing the scale,
    // and a slot that was just claimed has to return to full size.
    pulse_.kill();
    plat::Transform& t = gameObject().transform();
    t.setLocalScale({1, 1, 1});
    if (state == Claim::SELECT) {
        auto step = [&t](float to) { return plat::tween::scale(t, to, 0.75f).setEase(plat::Ease::OutQuad); };
        // Four steps of 0.75 s make one loop of 3 s: down to 0.8 and back to 1, twice.
        pulse_ = plat::tween::sequence().append(step(0.8f)).append(step(1.f)).append(step(0.8f)).append(step(1.f));
        pulse_.setLoops(-1);
    }
}

void DailyEmpty::onDestroy() { pulse_.kill(); }

DailyEmpty& DailyEmpty::Build(plat::GameObject& root) {
    root.rectTransform()->setSizeDelta({200, 250});
    auto& slot = root.addComponent<DailyEmpty>();
    plat::GameObject* claimed = DialogLayout::panel(&root, "Claimed", "daily_slot_frame", {200, 250});
    claimed->getComponent<plat::ui::Image>()->setRaycastTarget(false);
    slot.Claimed = claimed;
    plat::GameObject* frame = DialogLayout::panel(&root, "selected", "daily_selected_frame", {210, 260});
    frame->getComponent<plat::ui::Image>()->setRaycastTarget(false);
    slot.selected = frame;
    plat::LocalizedLabel& day = DialogLayout::label(&root, "txt_day", {0, 95}, "DAILYDAY", {190, 44});
    slot.txt_day = &day;
    plat::GameObject* item = plat::GameObject::createUI("itemObject", &root);
    item->rectTransform()->setSizeDelta({110, 110});
    item->rectTransform()->setAnchoredPosition({0, 10});
    item->addComponent<plat::ui::Image>("daily_coin").setRaycastTarget(false);
    slot.itemObject = item;
    plat::ui::Text& value = DialogLayout::text(&root, "txt_value", {0, -85}, {}, {190, 44});
    slot.txt_value = &value;
    plat::GameObject* mark = plat::GameObject::createUI("imgClaimed", &root);
    mark->rectTransform()->setSizeDelta({120, 120});
    mark->rectTransform()->setAnchoredPosition({0, 10});
    mark->addComponent<plat::ui::Image>("daily_claimed_mark").setRaycastTarget(false);
    slot.imgClaimed = mark;
    return slot;
}
