/*
 * Draws one hero of the versus grid and passes its taps on to a listener. The phase and the
 * choices are read from statics shared with VersusManagerUI, so a redraw is enough to bring a cell
 * up to date. A tap writes currentVersus, calls the listener and then updates its own frame.
 */
#include "menus/VesusCell.h"

#include "core/DataUtils.h"
#include "core/DialogLayout.h"
#include "core/Utils.h"
#include "menus/IClikedListerner.h"
#include "menus/VersusManagerUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Image.h"

namespace {
bool available(const IndexInformation& r) { return r.unlockType == UnlockType::None || r.isUsedTrial; }
}  // namespace

void VesusCell::SetData(const IndexInformation* record, IClikedListerner* listener) {
    clikedListerner = listener;
    const bool shown = showRecord(record);
    if (shown) {
        showMark(false);
        UpdateState(record->id);
    }
    // The badge appears only while no cooldown runs, on a trial hero not yet borrowed; a cell
    // without a record hides it.
    if (plat::GameObject* badge = typeTrails.get())
        badge->setActive(!VersusManagerUI::isNextTrail.get() && shown && record->isTrialAds && !record->isUsedTrial);
    if (shown && record->isUsedTrial)
        if (plat::GameObject* lock = locked.get()) lock->setActive(false);
}

void VesusCell::frame(const char* sprite) {
    if (auto* mark = Selected.get()) {
        mark->gameObject().setActive(true);
        mark->setSprite(sprite);
    }
}

// Frames the current hero if it is available, and also the one stored for the side being picked.
void VesusCell::UpdateState(CharacterState state) {
    const bool cpu = VersusManagerUI::isSelectCPU.get();
    if (state == DataUtils::currentVersus.get() && _data && available(*_data))
        frame(cpu ? kSelectedCpu : kSelectedPlayer);
    if (cpu && IsFindEnemy(state)) frame(kSelectedCpu);
    if (!cpu && IsFindPlayer(state)) frame(kSelectedPlayer);
}

bool VesusCell::IsFindPlayer(CharacterState state) {
    return Utils::isAlreadyExist(DataUtils::characterStates.get(), state);
}

bool VesusCell::IsFindEnemy(CharacterState state) { return Utils::isAlreadyExist(DataUtils::enemyStates.get(), state); }

void VesusCell::OnSelectChar() {
    if (!clikedListerner || !_data) return;
    const CharacterState id = _data->id;
    // A second tap on the hero already stored for this side does nothing.
    if (VersusManagerUI::isSelectCPU.get() ? IsFindEnemy(id) : IsFindPlayer(id)) return;
    // Written before the call because the listener redraws the rows from it.
    DataUtils::currentVersus = id;
    clikedListerner->OnClicked(id);
    UpdateState(id);
}

void VesusCell::Build(VesusCell& cell) {
    HeroSlot::Build(cell);
    plat::GameObject* badge = plat::GameObject::createUI("typeTrails", &cell.gameObject());
    badge->rectTransform()->setAnchoredPosition({0, -46});
    badge->rectTransform()->setSizeDelta({100, 30});
    badge->addComponent<plat::ui::Image>("badge_trial").setRaycastTarget(false);
    DialogLayout::label(badge, "txt", {0, 0}, "BTNTRIAL", {96, 28});
    badge->setActive(false);
    cell.typeTrails = badge;
}
