#pragma once
// Mode selection on the home scene's select-mode canvas: four mode tabs (story, versus,
// tournament, training) with the chosen mode's name and description, its reward panel with
// the AI-level picker, and Next, which writes what the mode's fight needs into the run state
// and opens the mode's first screen on the mode canvas.
#include <string>
#include <vector>

#include "core/DataUtils.h"
#include "menus/AbstractBehaviour.h"
#include "platform/core/Ref.h"

class HomeMenu;
class HomeScene;
class ModeManagerUI;
class RewardModeUI;
class TabMode;

namespace plat {
class LocalizedLabel;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace plat

class SelectModeUI : public AbstractBehaviour {
public:
    // Presence of this data key: the story hero pick was shown once through Next.
    static constexpr const char* kViewHeroFightKey = "KEY_GRAVENDOR_VIEW_HERO_FIGHT";

    plat::Ref<RewardModeUI> rewardModeUI;
    plat::Ref<TabMode> tabStory, tabVersus, tabTournament, tabTranining;
    plat::Ref<plat::LocalizedLabel> txt_name, txt_content;
    plat::Ref<plat::ui::Image> img_Arrow;
    std::vector<std::string> spArrow;  // the pointer's sprite per mode
    plat::Ref<plat::ui::Button> btn_Next;
    plat::Ref<ModeManagerUI> modeManagerUI;
    plat::Ref<HomeMenu> homeMenu;

    void SelectedTab(DataUtils::TYPE_MODE typemode);
    void InitTab(DataUtils::TYPE_MODE typeMode);
    // The mode table's row of a mode: the mode itself for versus, tournament and training,
    // the story row for anything else.
    static int GetIndex(DataUtils::TYPE_MODE typeMode);
    void ClickedNext();

    // The screen on the home scene's select-mode canvas.
    static void Build(HomeScene& scene);

protected:
    void onStart() override;

private:
    void setTabs(bool story, bool versus, bool tournament, bool training);
    void rewardPanel(bool on);
};
