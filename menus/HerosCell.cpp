/*
 * Binds a grid slot to one hero and keeps its mark in step with HeroesManager: a tap writes the
 * shared indexPlayerCheck, then hands the hero to OnButtonClick.
 */
#include "menus/HerosCell.h"

#include "menus/HeroesManager.h"

void HerosCell::SetData(const IndexInformation* record) {
    if (!showRecord(record)) return;
    indexData = record->id;
    // A slot can be filled again with another record, so the old connection goes first.
    unsubscribe();
    plat::Ref<HerosCell> self(this);
    subscription_ = HeroesManager::onSelectedChangeDelegate->connect([self](CharacterState state) {
        if (HerosCell* c = self.get()) c->CheckSelectedState(state);
    });
    // Selections made before this connection raised no signal here, so the mark is read directly.
    InitCheckStateSelect();
}

void HerosCell::unsubscribe() {
    if (subscription_) HeroesManager::onSelectedChangeDelegate->disconnect(subscription_);
    subscription_ = 0;
}

void HerosCell::InitCheckStateSelect() { showMark(indexData == HeroesManager::indexPlayerCheck.get()); }

void HerosCell::CheckSelectedState(CharacterState index) { showMark(index == indexData); }

void HerosCell::OnSelectChar() {
    if (!_data || indexData == HeroesManager::indexPlayerCheck.get()) return;
    HeroesManager::indexPlayerCheck = indexData;
    if (HeroesManager* heroes = HeroesManager::Instance()) heroes->OnButtonClick(indexData, false);
}

void HerosCell::onDestroy() { unsubscribe(); }
