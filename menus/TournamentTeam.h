#pragma once
// One row of the tournament bracket: the team's hero at the start (slot 0) and at each
// position it reached by winning (slot k after round k), with a line per round won.
#include <string>
#include <vector>

#include "core/TournamentEmpty.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace plat

class TournamentTeam : public plat::Behaviour {
public:
    std::vector<plat::Ref<plat::ui::Image>> listAvatar;
    std::vector<plat::Ref<plat::GameObject>> lines;
    plat::Ref<plat::ui::Text> txt_name;      // the team's hero, under its first slot
    plat::Ref<plat::GameObject> playerMark;  // the frame round the player's team
    const TournamentEmpty* tournamentEmpty = nullptr;
    std::string avatarTeam;
    std::string avatarNone;

    void Init(const TournamentEmpty* record, const std::string& none);
    void CheckedLine();
    void ResetLine();
    void ResetTeam();
    void setAvatarDefualt(const std::string& sprite);
    const TournamentEmpty* GetData() const { return tournamentEmpty; }

    // A row of `slots` avatar slots and lines, from `at` towards the bracket's middle (dir +1
    // to the right, -1 to the left).
    static TournamentTeam& Build(plat::GameObject& parent, const std::string& name, float x, float y, int slots,
                                 float dir);

private:
    void show(size_t slot, const std::string& sprite);
};
