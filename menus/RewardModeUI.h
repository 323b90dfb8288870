#pragma once
// The reward panel of the select-mode screen and its AI-level picker. The story layout shows
// one cell per story reward row ("???" for an amount still unknown); the versus/tournament
// layout one cell per reward row with the amount of the chosen level (x1.5 in 3v3). The level
// is remembered per mode and team size in the run state and becomes the next fight's
// DataUtils::type_AI; changing the level of a running tournament asks first and drops it.
#include <optional>
#include <vector>

#include "core/DataUtils.h"
#include "core/RewardEmpty.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class GameObject;
class LocalizedLabel;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace plat

class RewardModeUI : public plat::Behaviour {
public:
    static constexpr const char* kTournamentLevelKey = "KEY_GRAVENDOR_TOURNAMENT_PUSH_1VS1_ID";
    static constexpr float kPickerFade = 0.1f;

    struct RewardItemUI {
        plat::Ref<plat::GameObject> root;
        plat::Ref<plat::ui::Text> txt_value;
    };

    plat::Ref<plat::ui::CanvasGroup> storyTranining;
    plat::Ref<plat::ui::CanvasGroup> vesusTournament;
    std::vector<RewardItemUI> rewardItemsStory;
    std::vector<RewardItemUI> rewardItemsVesusTournament;
    plat::Ref<plat::ui::Button> btn_esay, btn_normal, btn_hard, btn_extreme;
    plat::Ref<plat::ui::Button> btn_clickedAI;
    plat::Ref<plat::LocalizedLabel> txt_valueAI;
    plat::Ref<plat::ui::CanvasGroup> bg_popupAI;
    plat::Ref<plat::ui::Image> bg_down;
    std::vector<plat::Ref<plat::ui::Image>> lineStar;  // index = DataUtils::TYPE_AI

    std::optional<std::vector<RewardEmpty>> rewardEmpties;
    int idMode = 1;

    void SetItemReward(int id, const std::vector<RewardEmpty>& dataReward);
    void SelectMode(bool isSorty);
    // Reads the stored tournament level back into the run state.
    void Show();
    void ClickChangAILevel(DataUtils::TYPE_AI aI);
    void ClickedMode(bool is1Vs1);
    void initSelectImg(DataUtils::TYPE_AI typeAI);
    void InitReward(int id, DataUtils::TYPE_AI typeAI);
    void UpdateStar(int id);
    void ShowBgAI();
    void AIHint();

    // The stored tournament level, kept to the four levels a player can choose.
    static DataUtils::TYPE_AI StoredTournamentLevel();

    // The panel's object tree on parent (the select-mode canvas).
    static RewardModeUI& Build(plat::GameObject* parent);

protected:
    void onStart() override;

private:
    void fadePicker(bool open);
    void setPickerOpen(bool open);
    static void showLayout(plat::ui::CanvasGroup* group, bool on);
    static DataUtils::TYPE_AI rememberedLevel();
};
