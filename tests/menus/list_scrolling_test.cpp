// The menus' lists scroll as a player scrolls them: every hero of the collection and every
// quest of the daily list can be brought into view with the wheel, a drag or the Down key.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "home_fixture.h"
#include "menus/HeroGrid.h"
#include "menus/HeroesManager.h"
#include "menus/HerosCell.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiQuery.h"
#include "rewards/QuestCell.h"
#include "rewards/QuestManager.h"

namespace {

// Each input has to be able to walk a whole list by itself, so the tests repeat the full walk for
// each value.
enum class How { Wheel, Drag, Key };
const char* nameOf(How h) { return h == How::Wheel ? "the wheel" : h == How::Drag ? "a drag" : "the Down key"; }

class ListScrolling : public gametest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        bootHome();
    }
    // A failed assertion in a helper returns from the helper alone; the test goes on after it.
    void press(const std::string& path) {
        const plat::ui::PressResult r = plat::ui::press(path);
        ASSERT_TRUE(r) << r;
        settle();
    }
    // One step down the list the way a player does, with the pointer over its middle.
    void scrollDown(plat::ui::ScrollList& list, How how) {
        // The pointer is put on the middle of the list's world rectangle, so the input lands on
        // the list wherever the layout places it.
        const auto r = list.gameObject().rectTransform()->worldRect();
        const plat::Vector2 c{r.x + r.width / 2, r.y + r.height / 2};
        plat::ui::EventSystem& events = plat::ui::EventSystem::current();
        switch (how) {
            case How::Wheel:
                events.wheel(c, -1);
                break;
            case How::Drag:
                // Dragging upwards moves down the list. The pointer travels 100 units in two moves
                // and is released where the last one ended.
                events.pointerDown(c);
                events.pointerMove({c.x, c.y + 40});
                events.pointerMove({c.x, c.y + 100});
                events.pointerUp({c.x, c.y + 100});
                break;
            case How::Key:
                events.step(c, 0, -1);
                break;
        }
        settle(1);
    }
    // Scrolls from the top to the end, collecting what `seen` finds on the way.
    void walk(plat::ui::ScrollList& list, How how, const std::function<void()>& seen) {
        // The walk before this one ended at the bottom, so each walk first goes back to the top.
        list.setScrollPosition(0);
        settle(1);
        // At most 40 steps are taken, so an input that does not scroll fails the check at the end
        // and does not hang. A list that fits its view has nothing to scroll and stops at once.
        for (int i = 0; i < 40; ++i) {
            seen();
            if (list.scrollPosition() >= list.scrollSize()) break;
            scrollDown(list, how);
        }
        // Collects once more for the case that the last allowed step was the one that moved the
        // list; finding an item twice does no harm, as the callers fill sets.
        seen();
        EXPECT_FLOAT_EQ(list.scrollPosition(), list.scrollSize()) << "the end is reached";
    }
};

TEST_F(ListScrolling, EveryHeroOfTheCollectionCanBeReachedAndTapped) {
    press("HomeCanvas/btn_heros");
    HeroGrid& grid = *HeroesManager::Instance()->grid.get();
    plat::ui::ScrollList& list = *grid.vScroller.get();
    EXPECT_EQ(grid.listHeros.size(), 42u);
    for (How how : {How::Wheel, How::Drag, How::Key}) {
        SCOPED_TRACE(nameOf(how));
        std::set<CharacterState> reached;
        // Runs at every stop of the walk. A hero counts when its cell holds data and could be
        // pressed there, so being laid out is not enough.
        walk(list, how, [&] {
            std::vector<HerosCell*> cells;
            list.gameObject().getComponentsInChildren<HerosCell>(cells);
            for (HerosCell* c : cells)
                if (c->_data && plat::ui::canPress(c->gameObject().parent()->name() + "/" + c->gameObject().name()))
                    reached.insert(c->_data->id);
        });
        // The set drops repeats, so a hero seen at several stops counts once.
        EXPECT_EQ(reached.size(), grid.listHeros.size());
    }
}

TEST_F(ListScrolling, EveryDailyQuestCanBeBroughtIntoView) {
    press("HomeCanvas/btn_quest");
    QuestManager& q = *QuestManager::Instance();
    plat::ui::ScrollList& list = *q.scrollerQuest.get();
    EXPECT_EQ(q.questEmpties.size(), 8u);
    // Taken once, because scrolling moves the cells and not the frame of the list.
    const auto view = list.gameObject().rectTransform()->worldRect();
    for (How how : {How::Wheel, How::Drag, How::Key}) {
        SCOPED_TRACE(nameOf(how));
        std::set<QuestEmpty::TYPE_QUEST> reached;
        walk(list, how, [&] {
            for (int d = 0; d < list.numberOfCells(); ++d)
                if (auto* c = dynamic_cast<QuestCell*>(list.activeCell(d)); c && c->questEmpty) {
                    const auto r = c->gameObject().rectTransform()->worldRect();
                    // Half a unit of slack absorbs rounding: with the view starting at 100, a cell
                    // at 99.6 still counts and one at 99.4 does not.
                    if (r.y >= view.y - 0.5f && r.y + r.height <= view.y + view.height + 0.5f)
                        reached.insert(c->questEmpty->idQuest);  // wholly in view
                }
        });
        EXPECT_EQ(reached.size(), q.questEmpties.size());
    }
}

}  // namespace
