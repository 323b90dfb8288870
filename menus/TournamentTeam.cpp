/*
 * Draws one bracket row from a tournament record that it points to but does not own. Build lays
 * out the slots, lines, mark and caption; Init attaches a record, fills in the hero's name and
 * picture and switches the lines off; CheckedLine then turns the record's results into lit lines
 * and pictures. Init therefore has to come before CheckedLine, and CheckedLine has to run again
 * whenever the results change.
 */
#include "menus/TournamentTeam.h"

#include "core/RootManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void TournamentTeam::show(size_t slot, const std::string& sprite) {
    if (slot >= listAvatar.size()) return;
    if (plat::ui::Image* image = listAvatar[slot].get()) image->setSprite(sprite);
}

void TournamentTeam::Init(const TournamentEmpty* record, const std::string& none) {
    // Only the address is kept, so the record must stay alive and in place while the row uses it;
    // if its container moves it, Init is needed again.
    tournamentEmpty = record;
    avatarNone = none;
    RootManager* root = RootManager::Instance();
    // With no record or no game root hero stays null: the name goes blank, while avatarTeam and
    // the pictures keep their previous values.
    const IndexInformation* hero = record && root ? root->GetIndexInformation(record->idCharacter) : nullptr;
    const bool player = record && record->isPlayer;
    if (plat::GameObject* mark = playerMark.get()) mark->setActive(player);
    if (plat::ui::Text* name = txt_name.get()) {
        name->setText(hero ? hero->name : "");
        name->setColor(player ? plat::Color(1, 0.82f, 0.29f, 1) : plat::Color::white());
    }
    if (hero) {
        if (!hero->spAvatar.empty()) {
            avatarTeam = hero->spAvatar.front();
            show(0, avatarTeam);
        }
        if (record->matchResutls.empty())
            for (size_t k = 1; k < listAvatar.size(); ++k) show(k, avatarNone);
    }
    ResetLine();
}

void TournamentTeam::CheckedLine() {
    ResetLine();
    if (!tournamentEmpty || lines.empty()) return;
    const std::vector<bool>& results = tournamentEmpty->matchResutls;
    if (results.empty()) {
        // Before the first result every line that has a slot is lit and the later slots show the
        // placeholder.
        for (size_t k = 0; k < listAvatar.size(); ++k) {
            if (k < lines.size())
                if (plat::GameObject* line = lines[k].get()) line->setActive(true);
            if (k >= 1) show(k, avatarNone);
        }
        return;
    }
    for (size_t k = 0; k < results.size(); ++k) {
        if (!results[k]) continue;
        if (k < lines.size())
            if (plat::GameObject* line = lines[k].get()) line->setActive(true);
        if (!listAvatar.empty()) show(std::min(k + 1, listAvatar.size() - 1), avatarTeam);
    }
}

void TournamentTeam::ResetLine() {
    for (auto& line : lines)
        if (plat::GameObject* l = line.get()) l->setActive(false);
}

// The pictures stay as drawn until the next Init or CheckedLine.
void TournamentTeam::ResetTeam() {
    ResetLine();
    // The record is the bracket's own: its results are emptied through the bracket.
    if (tournamentEmpty) const_cast<TournamentEmpty*>(tournamentEmpty)->matchResutls.clear();
}

void TournamentTeam::setAvatarDefualt(const std::string& sprite) { show(0, sprite); }

TournamentTeam& TournamentTeam::Build(plat::GameObject& parent, const std::string& name, float x, float y, int slots,
                                      float dir) {
    plat::GameObject* row = plat::GameObject::createUI(name, &parent);
    row->rectTransform()->setAnchoredPosition({x, y});
    row->rectTransform()->setSizeDelta({90, 90});
    auto& team = row->addComponent<TournamentTeam>();
    plat::GameObject* mark = plat::GameObject::createUI("playerMark", row);
    mark->rectTransform()->setAnchoredPosition({0, 10});
    mark->rectTransform()->setSizeDelta({80, 80});
    mark->addComponent<plat::ui::Image>("bracket_player").setRaycastTarget(false);
    mark->setActive(false);
    team.playerMark = mark;
    for (int k = 0; k < slots; ++k) {
        // Slots step 130 units in the direction of dir, with each line midway to the next
        // position: for dir -1 and k = 2 the slot sits at -260 and its line at -325.
        const float sx = dir * static_cast<float>(k) * 130.f;
        plat::GameObject* line = plat::GameObject::createUI("line" + std::to_string(k), row);
        line->rectTransform()->setAnchoredPosition({sx + dir * 65.f, 0});
        line->rectTransform()->setSizeDelta({70, 8});
        line->addComponent<plat::ui::Image>("bracket_line");
        line->setActive(false);
        team.lines.emplace_back(line);
        plat::GameObject* slot = plat::GameObject::createUI("avatar" + std::to_string(k), row);
        slot->rectTransform()->setAnchoredPosition({sx, 10});
        slot->rectTransform()->setSizeDelta({64, 64});
        team.listAvatar.emplace_back(&slot->addComponent<plat::ui::Image>("avatar_none"));
    }
    plat::GameObject* caption = plat::GameObject::createUI("txt_name", row);
    caption->rectTransform()->setAnchoredPosition({0, -36});
    caption->rectTransform()->setSizeDelta({150, 28});
    auto& text = caption->addComponent<plat::ui::Text>();
    text.setMinSize(14);
    team.txt_name = &text;
    return team;
}
