#pragma once
// What every hero-grid slot shows of its record: the avatar, and for a locked hero the lock
// badge and the icon of its unlock type. The slot's object is shown only with a record. The
// selection mark and the tap are the screens' own (HeroSelectedCell, HerosCell).
#include "core/IndexInformation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat::ui {
class Image;
}

class HeroSlot : public plat::Behaviour {
public:
    plat::Ref<plat::ui::Image> avatar;
    plat::Ref<plat::GameObject> locked;
    plat::Ref<plat::ui::Image> Selected;
    plat::Ref<plat::ui::Image> typeCell;
    const IndexInformation* _data = nullptr;

    // The slot's tap.
    virtual void OnSelectChar() = 0;

    void showMark(bool on);
    // The slot's look on its own object: button, avatar, lock badge, type icon, selection mark.
    static void Build(HeroSlot& slot);

protected:
    // Shows record (or hides the slot without one); false without a record.
    bool showRecord(const IndexInformation* record);
    void onCreate() override;

private:
    bool bound_ = false;
};
