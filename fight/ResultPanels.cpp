/*
 * Attaches a controller to each result panel the hub has, skipping missing ones, and links the win
 * panel's rate request to the rating dialog.
 */
#include "fight/ResultPanels.h"

#include "fight/IngameCanvasController.h"
#include "fight/PanelEndTutorial.h"
#include "fight/PanelLoseGameController.h"
#include "fight/PanelWinGameController.h"
#include "services/RateDialog.h"

void ResultPanels::Build(Base::IngameCanvasController& hub) {
    if (plat::GameObject* win = hub.panelWinGame.get()) {
        Base::PanelWinGameController& panel = Base::PanelWinGameController::Build(*win);
        panel.rateRequested.connect([] {
            // Looked up when the request arrives, so the dialog need not exist during Build.
            if (RateDialog* rate = RateDialog::Instance()) rate->Show();
        });
    }
    if (plat::GameObject* lose = hub.panelLoseGame.get()) Base::PanelLoseGameController::Build(*lose);
    if (plat::GameObject* end = hub.panelEndTutorial.get()) Base::PanelEndTutorial::Build(*end);
}
