/*
 * Lays out one story map page by moving the shared level buttons onto this page's anchors. The
 * anchors are gathered at creation, then InitLevel turns button index and map index into a running
 * level number that picks lock state, stars and portraits. Since the buttons are shared, InitLevel
 * must run again whenever another page is shown.
 */
#include "menus/PagerManager.h"

#include "core/DialogLayout.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/Level.h"
#include "menus/PagerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Child 0 is skipped because it is no anchor; a list that is already filled is kept.
void PagerManager::onCreate() {
    if (!levels.empty()) return;
    for (int i = 1; i < gameObject().childCount(); ++i) levels.emplace_back(gameObject().child(i)->rectTransform());
}

void PagerManager::InitLevel(PagerController& pager, int levelUnlock, const std::string& mater_saturation,
                             const std::array<std::string, 2>& spritesStar, const std::string& nameMap) {
    pagerController = &pager;
    RootManager* root = RootManager::Instance();
    const bool open = (root && root->isUnlockLevel) || Utils::GetDataBool(RootManager::kChapterOpenKey, false, nameMap);
    if (plat::GameObject* cover = pager.rootLocked.get()) cover->setActive(!open);
    if (plat::ui::Image* bg = bg_root.get()) bg->setMaterial(open ? "" : material);
    if (plat::ui::Text* name = pager.txt_name.get())
        DialogLayout::showTerm(*name, nameMap);  // a chapter's name is its term
    for (size_t k = 0; k < pager.levels.size(); ++k) {
        Level* level = pager.levels[k].get();
        if (!level) continue;
        DataLevel& data = level->dataLevel;
        data.isLocked = false;
        data.isSelected = false;
        if (k < levels.size() && levels[k])
            if (plat::RectTransform* rt = level->gameObject().rectTransform())
                rt->setAnchoredPosition(levels[k]->anchoredPosition());
        data.level = static_cast<int>(k) + 1;
        // Levels count on across maps: button 8 on map 1 is level 9 + 18 = 27.
        const int d = data.level + kLevelsPerMap * pagerIndex;
        // True here means reached: with levelUnlock 20, levels 19 and 20 get true and 21 gets
        // false.
        data.isLocked = d <= levelUnlock;
        data.isSelected = d == levelUnlock;
        if (data.isLocked) data.star = Utils::GetDataInt(RootManager::kLevelStarKey, -1, std::to_string(d));
        level->InitLevel(d, spritesStar, mater_saturation);
        // Buttons 8 and 17 (levels 9 and 18 of the map) show the map's two bosses.
        const size_t boss = k == 8 ? 0 : k == 17 ? 1 : 2;
        // Index 2 would be the next map's first portrait, hence the boss < 2 test below.
        const size_t sprite = 2 * static_cast<size_t>(pagerIndex) + boss;
        if (boss < 2 && level->iconBoss && sprite < pager._lstAvatarBoss.size())
            level->iconBoss->setSprite(pager._lstAvatarBoss[sprite]);
    }
}
