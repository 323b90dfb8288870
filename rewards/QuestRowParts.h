#pragma once
// What both quest row views show: the background, the claim marker, the name, the progress bar
// and text, the reward amounts beside their icons, and the row's button with its label. The
// drawing steps shared by the daily and achievement rows and the complete-all row live here.
#include <string>
#include <vector>

#include "platform/core/Ref.h"

struct QuestEmpty;

namespace plat {
class GameObject;
class LocalizedLabel;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace plat

class QuestRowParts {
public:
    // The button's looks: go to the quest, claim, done, and an achievement not reached yet.
    enum class Look { GoTo, Claim, Done, NotYet };

    plat::Ref<plat::ui::Image> bg;
    plat::Ref<plat::GameObject> iconQuest;  // optional
    plat::Ref<plat::LocalizedLabel> txt_name;
    plat::Ref<plat::ui::Image> progess;
    plat::Ref<plat::ui::Text> txt_valueProgress;
    plat::Ref<plat::ui::Text> txt_coin, txt_gems;
    plat::Ref<plat::GameObject> icon_Coin, icon_Gems;
    plat::Ref<plat::ui::Button> btn_claim;
    plat::Ref<plat::LocalizedLabel> txt_claim;
    std::vector<std::string> spritebg;  // 0 claimable background, 1 other background

    // The reward icons: one or two items each beside the icon of its type; none or more than
    // two show nothing.
    void setupCoinGem(const QuestEmpty& quest);
    // Progress text "shown/target" and the bar filled to progress / target.
    void setProgress(int shown, int progress, int target);
    // The button's look; withMaterial also gives the dimmed looks the shared grey material.
    void setLook(Look look, bool withMaterial);

    // The parts of a row built by buildParts under root, found by name.
    void findParts(plat::GameObject& root);
    // A row's objects under root on the reference canvas (width x 170).
    static void buildParts(plat::GameObject& root, float width);
};
