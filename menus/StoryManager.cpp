/*
 * Builds the story map panel and, when it starts, opens it at the last unlocked map. Build makes
 * one page per map but a single set of 18 level buttons, held by a shared PagerController that
 * layPage hands to the page in question. onStart finds the menus, fills the boss portraits and
 * runs InitMap, which reads the progress, lays the page and scrolls the list of maps. Taps in that
 * list go to ListMiniManager, and the change-hero button leaves for the hero pick through TopMenu
 * and ModeManagerUI.
 */
#include "menus/StoryManager.h"

#include <algorithm>

#include "core/DataStory.h"
#include "core/DataUtils.h"
#include "core/DialogLayout.h"
#include "core/InformationDictionary.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/HomeMenu.h"
#include "menus/Level.h"
#include "menus/ListMiniManager.h"
#include "menus/ModeManagerUI.h"
#include "menus/PagerController.h"
#include "menus/PagerManager.h"
#include "menus/ResultStoryDialog.h"
#include "menus/StarManager.h"
#include "menus/TopMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Text.h"

void StoryManager::onStart() {
    RootManager* root = RootManager::Instance();
    // References already set are kept. The home menu is looked up first because the mode manager
    // is taken from it.
    if (!homeMenu && root) homeMenu = root->GetHomeMenu();
    if (!modeManagerUI && homeMenu) modeManagerUI = homeMenu->modeManagerUI;
    fillBossAvatars();
    InitMap();
}

// The boss portraits: the avatars of the opponents of levels 9 and 18 of each map.
void StoryManager::fillBossAvatars() {
    PagerController* pager = pagerController.get();
    RootManager* root = RootManager::Instance();
    Information::InformationDictionary* avatars = Information::InformationDictionary::Instance();
    // A list that already has portraits is left alone, so calling this again adds no duplicates.
    if (!pager || !pager->_lstAvatarBoss.empty() || !root || !root->storyData || !avatars) return;
    const auto& rows = root->storyData->storyEmpties;
    // Each map adds two entries, so map m finds its portraits at 2m and 2m + 1. Levels count from
    // 1 through the whole story: for m = 1 they are 27 and 36, read from rows 26 and 35. A level
    // past the end of the table still adds avatar_boss, which keeps the later maps at their
    // places.
    for (size_t m = 0; m < pagerManagers.size(); ++m)
        for (size_t level : {18 * m + 9, 18 * m + 18})
            pager->_lstAvatarBoss.push_back(
                level <= rows.size() ? avatars->GetAvatarWithId(rows[level - 1].nameCharacter) : "avatar_boss");
}

void StoryManager::InitMap() {
    RootManager* root = RootManager::Instance();
    // A named empty list makes both branches of the choice below lvalues, so names refers to the
    // root's own list without a copy.
    static const std::vector<std::string> kNoMaps;
    const std::vector<std::string>& names = root ? root->nameStory : kNoMaps;
    // The first map is marked open on every run, so a player with no progress has a map to start
    // on.
    if (!names.empty()) Utils::SetDataBool(RootManager::kChapterOpenKey, true, names.front());
    if (plat::ui::Button* b = btn_changhero.get()) {
        // Cleared before connecting, so a second InitMap leaves one handler on the button and not
        // two.
        b->onClick.clear();
        plat::Ref<StoryManager> self(this);
        b->onClick.connect([self] {
            if (self) self->ChangHeroStory();
        });
    }
    if (ListMiniManager* list = listMiniManager.get()) list->SetListName(0, names);
    // With isUnlockLevel set, 400 replaces the saved level; that is more than the 13 * 18 = 234
    // levels of the default number of maps. Otherwise a player without a saved value starts at
    // level 1.
    levelUnlock = root && root->isUnlockLevel ? 400 : Utils::GetDataInt(RootManager::kLevelUnlockedKey, 1);
    if (plat::GameObject* tutorial = tutorialStory.get()) {
        tutorial->setActive(false);
        // The key is written when the tutorial is shown, not when it is closed, so leaving the map
        // without pressing Close also counts as seen.
        if (!Utils::GetDataBool(kTutorialKey, false)) {
            tutorial->setActive(true);
            Utils::SetDataBool(kTutorialKey, true);
        }
    }
    // The index comes from the list of names, so it is limited to the pages that really exist
    // before one is laid.
    int index = GetIndexMapUnlocked();
    if (!pagerManagers.empty()) index = std::min(index, static_cast<int>(pagerManagers.size()) - 1);
    layPage(index);
    // From the fifth map on, the list shows the current one as its fourth entry (the list
    // clamps at its last page, so the later maps stay in view too).
    int page = index < 4 ? index : index - 3;
    // Index 3 asks for page 3, index 5 for page 2 and index 12 for page 9. The request is then
    // held to the view's last page; a view that reports no pages leaves it as it is.
    if (const plat::ui::PageView* view = scrollRect.get(); view && view->pageCount() > 0)
        page = std::min(page, view->pageCount() - 1);
    ChangePage(page);
}

// Lends the shared level buttons to page id, so laying another page takes them away from this one.
// An id out of range, an empty page or a missing controller is ignored, and a map without a name
// gets an empty one.
void StoryManager::layPage(int id) {
    RootManager* root = RootManager::Instance();
    if (id < 0 || static_cast<size_t>(id) >= pagerManagers.size() || !pagerController) return;
    PagerManager* page = pagerManagers[static_cast<size_t>(id)].get();
    if (!page) return;
    const std::string name =
        root && static_cast<size_t>(id) < root->nameStory.size() ? root->nameStory[static_cast<size_t>(id)] : "";
    page->InitLevel(*pagerController, levelUnlock, material, spStar, name);
}

// All pages are hidden before the range check, so an id out of range leaves none visible. The
// chosen page is switched on first and then laid out.
void StoryManager::showPager(int id) {
    for (const auto& page : pagerManagers)
        if (page) page->gameObject().setActive(false);
    if (id < 0 || static_cast<size_t>(id) >= pagerManagers.size()) return;
    if (PagerManager* page = pagerManagers[static_cast<size_t>(id)].get()) page->gameObject().setActive(true);
    layPage(id);
}

// Returns the last open map in list order and does not stop at a gap: with the first, second and
// fourth open, the result is 3. No root or no open map gives 0.
int StoryManager::GetIndexMapUnlocked() const {
    RootManager* root = RootManager::Instance();
    if (!root) return 0;
    int index = 0;
    for (size_t i = 0; i < root->nameStory.size(); ++i)
        if (Utils::GetDataBool(RootManager::kChapterOpenKey, false, root->nameStory[i])) index = static_cast<int>(i);
    return index;
}

// The delayed call keeps its own Ref and page number, and does nothing if the view is gone by the
// time it runs.
void StoryManager::ChangePage(int page) {
    plat::Ref<plat::ui::PageView> view = scrollRect;
    invoke("ChangePage", 0.f, [view, page] {
        if (plat::ui::PageView* v = view.get()) v->changePage(page);
    });
}

// INDE_STORY_TWO makes the bar's Back return to the map. The hero pick of the first visit uses
// INDE_STORY_ONE instead, which goes back to select mode.
void StoryManager::ChangHeroStory() {
    if (TopMenu* top = TopMenu::Instance()) {
        top->SetAbstractBehaviour(homeMenu.get(), modeManagerUI.get(), TopMenu::INDE_STORY_TWO);
        top->SetDialog(nullptr, TopMenu::key_HEROSELECT, DataUtils::TypeBack::SCENE);
    }
    DataUtils::type_character_mode = DataUtils::TYPE_CHARACTER_MODE::ONEVSONE;
    if (ModeManagerUI* manager = modeManagerUI.get()) {
        manager->SetAbstractBehaviour(homeMenu.get(), manager);
        manager->ChangHeroStory(TopMenu::INDE_STORY_TWO);
    }
}

// Only hides the card; InitMap has already saved that it was shown.
void StoryManager::CloseTutorial() {
    if (plat::GameObject* tutorial = tutorialStory.get()) tutorial->setActive(false);
}

// --- The panel's tree.

namespace {

// The number of pages and list entries to build when the root is missing or has no map names.
constexpr int kMaps = 13;

plat::GameObject* node(const std::string& name, plat::GameObject* parent, plat::Vector2 at, plat::Vector2 size) {
    plat::GameObject* g = plat::GameObject::createUI(name, parent);
    g->rectTransform()->setAnchoredPosition(at);
    g->rectTransform()->setSizeDelta(size);
    return g;
}

plat::ui::Image& image(const std::string& name, plat::GameObject* parent, plat::Vector2 at, plat::Vector2 size,
                       const std::string& sprite) {
    return node(name, parent, at, size)->addComponent<plat::ui::Image>(sprite);
}

// Where button k of a page sits: three rows of six, winding left to right, then back.
plat::Vector2 anchorOf(int k) {
    // For k = 8 the row is 1, so the column is 5 - 2 = 3 and the place is x = 150, y = -40. Button
    // 6 lands in column 5, right under button 5, so the path continues without a jump.
    const int row = k / 6;
    const int col = row % 2 == 0 ? k % 6 : 5 - k % 6;
    return {-750.f + 300.f * static_cast<float>(col), 190.f - 230.f * static_cast<float>(row)};
}

// Makes button k, counted from 0, of the set that all maps share. That is why the boss places can
// be fixed here: 8 and 17 are the ninth and eighteenth level of whichever map is laid. Only those
// two get an iconBoss, so code reading it has to expect an empty reference.
Level& levelButton(plat::GameObject* parent, int k) {
    plat::GameObject* g = node("level_" + std::to_string(k + 1), parent, anchorOf(k), {150, 150});
    const bool boss = k == 8 || k == 17;
    auto& root = g->addComponent<plat::ui::Image>(boss ? "button_selected" : "button_normal");
    auto& button = g->addComponent<plat::ui::Button>();
    auto& level = g->addComponent<Level>();
    level.Root = &root;
    level.button = &button;
    level.dataLevel.type_level = boss ? Level::TYPE_LEVEL::BOSS : Level::TYPE_LEVEL::LEVEL;
    level.txt_number = &DialogLayout::text(g, "txt_number", {0, 0}, {}, {150, 80});
    plat::GameObject* stars = node("Stars", g, {0, -95}, {150, 40});
    auto& starManager = stars->addComponent<StarManager>();
    // Pushed from left to right, at x = -45, 0 and 45, because StarManager fills stars by their
    // index.
    for (int i = 0; i < 3; ++i)
        starManager.imagesStar.emplace_back(&image("star_" + std::to_string(i + 1), stars,
                                                   {-45.f + 45.f * static_cast<float>(i), 0}, {40, 40}, "star_off"));
    level.starManager = &starManager;
    plat::GameObject* arrow = node("arrow", g, {0, 75}, {60, 60});
    // Takes no touches, so a tap on the arrow still reaches the button; the boss icon below is set
    // the same way.
    arrow->addComponent<plat::ui::Image>("mark_awaken").setRaycastTarget(false);
    arrow->setActive(false);
    level.imgArrowSelected = arrow;
    if (boss) {
        level.iconBoss = &image("iconBoss", g, {-62, 62}, {80, 80}, "avatar_boss");
        level.iconBoss->setRaycastTarget(false);
    }
    plat::Ref<Level> ref(&level);
    button.onClick.connect([ref] {
        if (ref) ref->ClickedButtonLevel();
    });
    return level;
}

}  // namespace

StoryManager& StoryManager::Build(plat::GameObject& parent) {
    plat::GameObject* panel = DialogLayout::panel(&parent, "StoryManager", "bg_story_map");
    // onStart needs the pages, the controller and the list that are filled in below, so the panel
    // is inactive throughout the build.
    panel->setActive(false);
    auto& story = panel->addComponent<StoryManager>();
    RootManager* root = RootManager::Instance();
    const int maps = root && !root->nameStory.empty() ? static_cast<int>(root->nameStory.size()) : kMaps;

    // The pages: a background and 18 anchors each.
    plat::GameObject* pages = node("Pages", panel, {0, 0}, {1920, 1080});
    for (int m = 0; m < maps; ++m) {
        plat::GameObject* page = node("Page" + std::to_string(m + 1), pages, {0, 0}, {1920, 1080});
        auto& bg = image("bg_root", page, {0, -30}, {1800, 720}, "panel_story_page");
        // The anchors use the same anchorOf as the shared buttons, so the two sets line up place
        // for place.
        for (int k = 0; k < PagerManager::kLevelsPerMap; ++k)
            node("anchor_" + std::to_string(k + 1), page, anchorOf(k), {150, 150});
        auto& pager = page->addComponent<PagerManager>();
        pager.pagerIndex = m;
        pager.bg_root = &bg;
        pager.material = "grey";
        // Every page starts hidden; showPager switches on the one wanted.
        page->setActive(false);
        story.pagerManagers.emplace_back(&pager);
    }

    // The shared widgets: name, lock cover, the 18 level buttons, the boss portraits.
    plat::GameObject* shared = node("Levels", panel, {0, 0}, {1920, 1080});
    auto& controller = shared->addComponent<PagerController>();
    controller.txt_name =
        DialogLayout::label(shared, "txt_name", {0, 345}, "").gameObject().getComponent<plat::ui::Text>();
    plat::GameObject* cover = node("rootLocked", shared, {0, -30}, {1800, 720});
    cover->addComponent<plat::ui::Image>("fog_locked");
    image("lock", cover, {0, 0}, {160, 160}, "lock");
    cover->setActive(false);
    controller.rootLocked = cover;
    for (int k = 0; k < PagerManager::kLevelsPerMap; ++k) controller.levels.emplace_back(&levelButton(shared, k));
    story.pagerController = &controller;

    // The list of maps along the bottom: a clipped view of kShown entries that snaps to an
    // entry at its left edge (one page per entry), dragged, wheeled or moved with Left / Right.
    constexpr float kEntry = 146;
    constexpr int kShown = 7;
    constexpr float kListWidth = kEntry * kShown;
    // The strip is 146 * 7 = 1022 wide, so its centre at -940 + 10 + 511 = -419 puts the left edge
    // at -930.
    plat::GameObject* list = node("MapList", panel, {-940 + 10 + kListWidth / 2, -440}, {kListWidth, 96});
    // A touchable backing, so a drag or a wheel turn between two entries moves the list too.
    list->addComponent<plat::ui::Image>("map_list_strip");
    story.scrollRect = &list->addComponent<plat::ui::PageView>();
    // With a page as wide as an entry, a page number is also the index of the map at the left
    // edge, which the page calculation in InitMap relies on.
    story.scrollRect->pageWidth = kEntry;
    // The page view may already have a Content child; one is made only when it has not.
    plat::GameObject* content = list->findChild("Content");
    if (!content) content = node("Content", list, {0, 0}, {kEntry, 96});
    auto& mini = panel->addComponent<ListMiniManager>();
    mini.storyManager = &story;
    // selected, txt_Name and locked each gain one element per turn, so index m means the same map
    // in all three and in the call to Clicked. Entries are 140 wide at steps of 146, which leaves
    // a gap of 6.
    for (int m = 0; m < maps; ++m) {
        plat::GameObject* entry =
            node("map_" + std::to_string(m + 1), content, {kEntry * static_cast<float>(m), 0}, {kEntry - 6, 90});
        entry->addComponent<plat::ui::Image>("button_normal");
        auto& button = entry->addComponent<plat::ui::Button>();
        plat::GameObject* mark = node("selected", entry, {0, 0}, {kEntry - 6, 90});
        mark->addComponent<plat::ui::Image>("button_selected").setRaycastTarget(false);
        mark->setActive(false);
        mini.selected.emplace_back(mark);
        mini.txt_Name.emplace_back(DialogLayout::label(entry, "txt_Name", {0, 0}, "", {kEntry - 16, 60})
                                       .gameObject()
                                       .getComponent<plat::ui::Text>());
        plat::GameObject* lock = node("locked", entry, {50, 28}, {36, 36});
        lock->addComponent<plat::ui::Image>("lock").setRaycastTarget(false);
        mini.locked.emplace_back(lock);
        plat::Ref<ListMiniManager> ref(&mini);
        button.onClick.connect([ref, m] {
            if (ref) ref->Clicked(m);
        });
    }
    story.listMiniManager = &mini;

    story.btn_changhero = &DialogLayout::button(panel, "btn_changhero", {720, 345}, "CHANGEHERO", {320, 90});

    // The one-time tutorial over the map.
    // Its hint sits on a framed card over the dimmed map, in words large enough to read (they
    // wrap rather than shrink).
    plat::GameObject* tutorial = DialogLayout::panel(panel, "TutorialStory", "fog");
    image("frame", tutorial, {0, 20}, {1180, 400}, "hint_frame");
    DialogLayout::label(tutorial, "txt_tutorial", {0, 95}, "STORYTUTORIAL", {1060, 200})
        .gameObject()
        .getComponent<plat::ui::Text>()
        ->setMinSize(36);
    plat::Ref<StoryManager> self(&story);
    DialogLayout::button(tutorial, "btn_close", {0, -110}, "CLOSE").onClick.connect([self] {
        if (self) self->CloseTutorial();
    });
    // Stays off here; InitMap decides whether this player still has to see it.
    tutorial->setActive(false);
    story.tutorialStory = tutorial;

    // Placed on the parent, not on the story panel, so hiding the panel does not hide the dialog
    // with it.
    ResultStoryDialog::Build(parent);
    return story;
}
