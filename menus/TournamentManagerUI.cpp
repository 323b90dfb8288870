#include "menus/TournamentManagerUI.h"

#include "core/DialogLayout.h"
#include "platform/core/GameObject.h"

void TournamentManagerUI::showTournamment() { gameObject().setActive(true); }

void TournamentManagerUI::CreateTournament() {}

TournamentManagerUI& TournamentManagerUI::Build(plat::GameObject& parent) {
    plat::GameObject* panel = DialogLayout::panel(&parent, "TournamentManagerUI", "panel_tournament");
    panel->setActive(false);
    return panel->addComponent<TournamentManagerUI>();
}
