/*
 * Steps the walk and looks at the fight hub after each frame, letting the bot act only while the
 * fight is playing or in motion. The same test, home scene active or no hub, means waiting before
 * the fight has been seen and success afterwards.
 */
#include "app/BotFight.h"

#include "app/GameScenes.h"
#include "app/PlayerBot.h"
#include "app/ScreenWalk.h"
#include "fight/EnemyIngameController.h"
#include "fight/IngameCanvasController.h"
#include "fight/PlayerIngameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace BotFight {

bool play(ScreenWalk& walk, PlayerBot& bot, const std::function<void(bool won)>& onPanel) {
    bool inFight = false;
    int panelFrames = 0;
    while (walk.timeLeft()) {
        walk.step();
        Base::IngameCanvasController* hub = Base::IngameCanvasController::Instance();
        if (walk.scenes().activeScene().buildIndex == GameScenes::kHome || !hub) {
            if (inFight) return true;
            continue;
        }
        inFight = true;
        Base::PlayerIngameController* p = hub->playerController.get();
        Base::EnemyIngameController* e = hub->enemyController.get();
        if (p && e && (hub->gameState == Base::GameState::Playing || hub->gameState == Base::GameState::Motion))
            bot.fight(*p, *e);
        const bool won = hub->panelWinGame && hub->panelWinGame->activeInHierarchy();
        const bool lost = hub->panelLoseGame && hub->panelLoseGame->activeInHierarchy();
        // Frames count only while a panel is up, and equality makes the exit happen once. The
        // callback comes before Menu(), while the panel is still there to read.
        if ((won || lost) && ++panelFrames == 60) {
            if (onPanel) onPanel(won);
            if (p) bot.release(*p);
            hub->Menu(false);
        }
    }
    std::fprintf(walk.out(), "the fight did not end\n");
    return false;
}

}  // namespace BotFight
