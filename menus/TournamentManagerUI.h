#pragma once
// The tournament bracket: 16 teams of one hero, four rounds. Team 0 is the player's; the
// player fights each of its matches, every other match of a round is drawn evenly once the
// player's result is applied, and a player who wins all four claims the mode's reward. The
// bracket is saved after every change (RootManager::SaveTournamment).
#include <functional>
#include <string>
#include <vector>

#include "core/CharacterState.h"
#include "core/TournamentEmpty.h"
#include "core/TournamentMatch.h"
#include "platform/app/Statics.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class HomeMenu;
class ModeManagerUI;
class ModeData;
class TournamentTeam;
struct IndexInformation;
namespace plat {
class GameObject;
class LocalizedLabel;
namespace ui {
class Button;
}
}  // namespace plat

// STATE_TOUR, JustFighting and match_state come from TournamentMatch (the game root shares them).
class TournamentManagerUI : public plat::Behaviour, public TournamentMatch {
public:
    // The bracket shows a lost tournament: leaving it through the top bar drops the saved one.
    static inline plat::ProcessStatic<bool> isFailedTournament{false};

    // The draws of the bracket: integers a..b-1 and a value in [0, 1]. Empty means the game's
    // random stream; a test hands in a scripted source.
    static inline plat::ProcessStatic<std::function<int(int, int)>> drawRange{};
    static inline plat::ProcessStatic<std::function<float()>> drawValue{};

    static constexpr int kTeams = 16;
    static constexpr int kRounds = 4;
    static constexpr int kModeRow = 2;

    plat::Ref<ModeManagerUI> modeManagerUI;
    const ModeData* modeData = nullptr;
    std::vector<plat::Ref<TournamentTeam>> listTeam;
    plat::Ref<TournamentTeam> teamWin;
    std::string avatarDefualt = "avatar_none";
    plat::Ref<plat::GameObject> objRound;
    plat::Ref<plat::ui::Button> btn_claim, btn_fight, btn_resart, btn_replay;
    plat::Ref<plat::LocalizedLabel> txt_Round;
    plat::Ref<plat::GameObject> aWin, aLose;
    plat::Ref<HomeMenu> homeMenu;

    // The live records: the game root's bracket.
    std::vector<TournamentEmpty>& tournamentEmpties() const;

    void showTournamment();
    void CreateTournament() { NewCreateTournamment(); }
    void NewCreateTournamment();
    void showTournammentData();
    void CheckedWin();
    void ReloadTournamment() { CheckedWin(); }

    void ClickFightTournament();
    void NewTournament();
    void ReplayTournament();
    void ClickedClaim();

    void InitTeam();
    void UpdateTeam();
    std::vector<TournamentEmpty*> GetJusthFightingCharacters() const;
    const TournamentEmpty* GetFindWin() const;
    void Win(bool isWin, bool isClaim);
    void WinMath();
    TournamentEmpty GetListPlayer(int id, bool isLeft, bool isPlay);
    TournamentEmpty GetListTournamment(int id, bool isLeft, bool isPlay, const std::vector<IndexInformation*>& heroes);
    CharacterState GetOneRandom(const std::vector<IndexInformation*>& heroes);
    void RoundText(const std::vector<bool>& results);

    // The round label's number for a results list ("16", "8", "4", "2"; empty otherwise).
    static std::string RoundNumber(size_t results);

    // The panel (inactive) on the mode canvas.
    static TournamentManagerUI& Build(plat::GameObject& parent);

private:
    void drawPair(TournamentEmpty& a, TournamentEmpty& b);
    void drawRestOfRound(const std::vector<TournamentEmpty*>& unbeaten, size_t fromPair);
    void nextMatch();
    void showChampion(const TournamentEmpty& champion);
    void save(const char* why);
};
