/*
 * Checks a scrolling list that builds rows for its viewport alone, and a view that shows one page
 * at a time. Roster answers the list's calls for row count, height and content and records the
 * indices it was asked for, while Row counts creations and refreshes. The fixture joins the two
 * inside a fresh test process, and the tests move the list and compare positions, visible indices
 * and those counters. The fixture only sets the delegate, so each list test calls reloadData()
 * itself before checking anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Template.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/ui/PageView.h"
#include "platform/ui/ScrollCell.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/ScrollListDelegate.h"

namespace {

namespace ui = plat::ui;
using plat::GameObject;

// A global outlives the fixture, so the constructor resets it for each test. Reusing a row leaves
// it unchanged, which is how the tests tell reuse from creation.
int gRowsMade = 0;

class Row : public ui::ScrollCell {
public:
    // Stays -1 until Roster::cellView() binds the row, so an unbound row cannot pass the index
    // check in visible().
    int shown = -1;
    int refreshes = 0;
    void refreshCellView() override { ++refreshes; }

protected:
    void onCreate() override { ++gRowsMade; }
};

// A screen that lists `rows` entries of 100 units each.
class Roster : public plat::Behaviour, public ui::ScrollListDelegate {
public:
    int rows = 20;
    std::vector<int> asked;
    plat::Template rowTemplate = plat::Template::makeUi("Row", [](GameObject& g) { g.addComponent<Row>(); });

    int numberOfCells(ui::ScrollList&) override { return rows; }
    float cellViewSize(ui::ScrollList&, int) override { return 100; }
    // The row may have shown another index before, so its name and `shown` are overwritten on
    // every call. The cast holds because rowTemplate puts a Row on each object it makes.
    ui::ScrollCell* cellView(ui::ScrollList& list, int dataIndex) override {
        asked.push_back(dataIndex);
        auto* row = static_cast<Row*>(list.getCellView(rowTemplate));
        row->gameObject().setName("Cell " + std::to_string(dataIndex));
        row->shown = dataIndex;
        return row;
    }
};

class ScrollLists : public ::testing::Test {
protected:
    ScrollLists() {
        gRowsMade = 0;
        GameObject* viewport = GameObject::createUI("vScroller");
        // 400 units of height hold exactly four 100-unit rows, the base of the expected indices
        // below.
        viewport->rectTransform()->setSizeDelta({800, 400});
        list = &viewport->addComponent<ui::ScrollList>();
        roster = &GameObject::create("Roster")->addComponent<Roster>();
        list->setDelegate(roster);
    }
    // The visible rows' data indices, top to bottom.
    std::vector<int> visible() const {
        std::vector<int> out;
        for (int d = 0; d < list->numberOfCells(); ++d)
            if (auto* c = list->activeCell(d)) {
                // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be
                // used in a function that returns one.
                EXPECT_TRUE(c->gameObject().activeInHierarchy());
                EXPECT_EQ(static_cast<Row*>(c)->shown, d);
                out.push_back(d);
            }
        return out;
    }
    // Row d must be active: activeCell() gives null for other rows and the result is not checked
    // here.
    float rowY(int d) const { return list->activeCell(d)->gameObject().rectTransform()->anchoredPosition().y; }

    // Must stay above `driver`, which is bound from it; members are initialised in order of
    // declaration.
    plat::testing::TestProcess process;
    plat::testing::FrameDriver& driver = process.driver();
    ui::ScrollList* list;
    Roster* roster;
};

TEST_F(ScrollLists, OnlyRowsInTheViewportExistAndLeavingRowsAreReused) {
    list->reloadData();
    EXPECT_EQ(visible(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(gRowsMade, 4);
    // 20 rows of 100 make 2000 units, less the 400 in view.
    EXPECT_FLOAT_EQ(list->scrollSize(), 1600);
    EXPECT_FLOAT_EQ(rowY(0), 150);  // centre of the top row, from the viewport's centre
    EXPECT_FLOAT_EQ(rowY(3), -150);

    list->setScrollPosition(150);
    // The view now spans 150 to 550, cutting rows 1 and 5, so five rows are needed and one more is
    // made.
    EXPECT_EQ(visible(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(gRowsMade, 5);
    EXPECT_FLOAT_EQ(rowY(1), 200 - (100 - 150) - 50);

    list->setScrollPosition(5000);  // clamped to the bottom
    EXPECT_FLOAT_EQ(list->scrollPosition(), 1600);
    EXPECT_EQ(visible(), (std::vector<int>{16, 17, 18, 19}));
    EXPECT_EQ(gRowsMade, 5);  // every row on screen is a reused one
    EXPECT_EQ(list->content()->childCount(), 5);
    int inactive = 0;
    for (int i = 0; i < list->content()->childCount(); ++i) inactive += !list->content()->child(i)->activeSelf();
    EXPECT_EQ(inactive, 1);
}

TEST_F(ScrollLists, ReloadKeepsRowsAndStartsAtTheGivenPosition) {
    list->reloadData();
    roster->rows = 8;
    roster->asked.clear();
    list->reloadData(1);
    // Position 1 is the far end: 8 rows make 800 units, less 400 in view.
    EXPECT_FLOAT_EQ(list->scrollPosition(), 400);
    EXPECT_EQ(visible(), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(roster->asked, (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(gRowsMade, 4);

    // Zeroed first so that only the refresh below is counted.
    for (int d : visible()) static_cast<Row*>(list->activeCell(d))->refreshes = 0;
    list->refreshActiveCellViews();
    for (int d : visible()) EXPECT_EQ(static_cast<Row*>(list->activeCell(d))->refreshes, 1);
}

TEST_F(ScrollLists, JumpGlidesToARowOnGameTimeAndClampsItsIndex) {
    list->spacing = 10;
    list->reloadData();
    bool arrived = false;
    list->jumpToDataIndex(7, 0, 0, true, 1, plat::Ease::Linear, [&] { arrived = true; });
    driver.runFrames(30);
    // Rows start 110 apart, so the target is 7 * 110 - 10 = 760, and half of the one-second glide
    // should reach about 380.
    EXPECT_NEAR(list->scrollPosition(), (7 * 110 - 10) / 2.f, 1);
    EXPECT_FALSE(arrived);
    driver.runFrames(30);
    EXPECT_TRUE(arrived);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 7 * 110 - 10);  // the gap above row 7 included
    EXPECT_EQ(visible().front(), 7);                        // the gap above it at the very top

    list->jumpToDataIndex(-1);  // before the first row: the top, at once
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
    list->jumpToDataIndex(500, 0, 0, false);
    EXPECT_FLOAT_EQ(list->scrollPosition(), list->scrollSize());
}

TEST_F(ScrollLists, ADestroyedDataSourceIsNeverCalled) {
    list->reloadData();
    plat::destroy(&roster->gameObject());
    driver.step();
    // Capturing starts after the roster is gone, so the message must come from the reload.
    plat::Log::Capture log;
    list->reloadData();
    EXPECT_TRUE(log.contains("no data source"));
    EXPECT_EQ(list->numberOfCells(), 0);
    EXPECT_EQ(list->activeCellCount(), 0);
}

TEST(PageViews, ChangePageShowsOnePageAndClampsPagesThatDoNotExist) {
    plat::testing::TestProcess process;
    GameObject* view = GameObject::createUI("scrollRect");
    view->rectTransform()->setSizeDelta({1000, 600});
    auto& pages = view->addComponent<ui::PageView>();
    for (int i = 0; i < 6; ++i) GameObject::createUI("Map" + std::to_string(i), pages.content());
    EXPECT_EQ(pages.pageCount(), 6);
    pages.changePage(2);
    EXPECT_EQ(pages.currentPage(), 2);
    // Pages are 1000 wide: page 2 is shown by moving the content 2000 to the left, while each page
    // keeps its own place inside it.
    EXPECT_FLOAT_EQ(pages.content()->rectTransform()->anchoredPosition().x, -2000);
    EXPECT_FLOAT_EQ(pages.content()->child(3)->rectTransform()->anchoredPosition().x, 3000);
    plat::Log::Capture log;
    pages.changePage(9);
    EXPECT_EQ(pages.currentPage(), 5);
    EXPECT_TRUE(log.contains("no page 9"));
}

}  // namespace
