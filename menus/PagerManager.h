#pragma once
// One page of the story map (one map of 18 levels): its background and the 18 anchors the
// shared level buttons move onto when the page is laid out.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class RectTransform;
namespace ui {
class Image;
}
}  // namespace plat

class PagerController;

class PagerManager : public plat::Behaviour {
public:
    static constexpr int kLevelsPerMap = 18;

    int pagerIndex = 0;                                  // the map index
    std::vector<plat::Ref<plat::RectTransform>> levels;  // the anchors: the children after the first
    std::string material;                                // grey look of the background of a closed map
    plat::Ref<plat::ui::Image> bg_root;
    plat::Ref<PagerController> pagerController;

    // Lays the page out: the lock cover and background by whether map nameMap is open, the
    // map's name, and each level button's number, lock, stars, arrow and boss portrait.
    void InitLevel(PagerController& pager, int levelUnlock, const std::string& mater_saturation,
                   const std::array<std::string, 2>& spritesStar, const std::string& nameMap);

protected:
    void onCreate() override;
};
