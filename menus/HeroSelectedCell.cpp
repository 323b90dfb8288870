/*
 * Connects a slot of the hero pick to the hero remembered for the current game mode. SetData draws
 * the record and its mark, and a tap stores the hero, informs the listener and then redraws the
 * mark.
 */
#include "menus/HeroSelectedCell.h"

#include "core/DataUtils.h"
#include "menus/HeroesSelectedManager.h"
#include "menus/IClikedListerner.h"

void HeroSelectedCell::SetData(const IndexInformation* record, IClikedListerner* listener) {
    clikedListerner = listener;
    if (!showRecord(record)) return;
    // Cells are filled again with other heroes, so the old mark is cleared before the new hero is
    // compared.
    showMark(false);
    UpdateState(record->id);
}

CharacterState HeroSelectedCell::GetSelected() {
    switch (DataUtils::type_mode.get()) {
        case DataUtils::TYPE_MODE::STORY:
            return HeroesSelectedManager::indexPlayerStory;
        case DataUtils::TYPE_MODE::TOURMENT:
            return HeroesSelectedManager::indexPlayerTournament;
        // Modes other than story and tournament read the training hero, whereas SetSelected stores
        // nothing for a mode it does not list.
        default:
            return HeroesSelectedManager::indexPlayerTranining;
    }
}

void HeroSelectedCell::SetSelected(CharacterState state) {
    switch (DataUtils::type_mode.get()) {
        case DataUtils::TYPE_MODE::STORY:
            HeroesSelectedManager::indexPlayerStory = state;
            break;
        case DataUtils::TYPE_MODE::TOURMENT:
            HeroesSelectedManager::indexPlayerTournament = state;
            break;
        case DataUtils::TYPE_MODE::TRANINING:
            HeroesSelectedManager::indexPlayerTranining = state;
            break;
        default:
            break;
    }
}

void HeroSelectedCell::UpdateState(CharacterState state) { showMark(state == GetSelected()); }

// A slot without a record or a listener ignores the tap.
void HeroSelectedCell::OnSelectChar() {
    if (!clikedListerner || !_data) return;
    const CharacterState id = _data->id;
    // The team hero is shown again when another (locked) hero was viewed meanwhile.
    if (DataUtils::IsFindPlayer(id) && GetSelected() == id) return;
    // Stored before the listener runs, so code reached from OnClicked already reads the new hero.
    // UpdateState compares afterwards and changes this slot's mark alone.
    SetSelected(id);
    clikedListerner->OnClicked(id);
    UpdateState(id);
}
