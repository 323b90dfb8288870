// A player scrolls lists and page views: a press that moves drags them (and clicks nothing),
// the wheel and the arrow keys step them, and what is scrolled out of the viewport can be
// neither seen nor touched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Template.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PageView.h"
#include "platform/ui/ScrollCell.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/ScrollListDelegate.h"
#include "platform/ui/UiQuery.h"

namespace {

namespace ui = plat::ui;
using plat::GameObject;
using plat::Vector2;

class TouchRow : public ui::ScrollCell {
public:
    void refreshCellView() override {}
};

// Twenty rows of 100 units, each a button that records its data index when clicked.
class Rows : public plat::Behaviour, public ui::ScrollListDelegate {
public:
    std::vector<int> clicked;
    plat::Template rowTemplate = plat::Template::makeUi("Row", [](GameObject& g) {
        g.rectTransform()->setSizeDelta({700, 100});
        g.addComponent<ui::Image>("row");
        g.addComponent<ui::Button>();
        g.addComponent<TouchRow>();
    });

    int numberOfCells(ui::ScrollList&) override { return 20; }
    float cellViewSize(ui::ScrollList&, int) override { return 100; }
    ui::ScrollCell* cellView(ui::ScrollList& list, int dataIndex) override {
        auto* row = static_cast<TouchRow*>(list.getCellView(rowTemplate));
        row->gameObject().setName("Row " + std::to_string(dataIndex));
        auto* button = row->gameObject().getComponent<ui::Button>();
        button->onClick.clear();
        plat::Ref<TouchRow> ref(row);
        button->onClick.connect([this, ref] {
            if (ref) clicked.push_back(ref->dataIndex());
        });
        return row;
    }
};

// A canvas centred on the reference screen with an 800x400 list in its middle: the viewport
// spans y -200..200 of the canvas, so row d's centre is at y = 150 - 100 d + position.
class ScrollInput : public ::testing::Test {
protected:
    ScrollInput() {
        canvas = GameObject::createUI("Canvas");
        canvas->rectTransform()->setSizeDelta({1920, 1080});
        canvas->addComponent<ui::Canvas>(0);
        GameObject* viewport = GameObject::createUI("vScroller", canvas);
        viewport->rectTransform()->setSizeDelta({800, 400});
        list = &viewport->addComponent<ui::ScrollList>();
        rows = &GameObject::create("Rows")->addComponent<Rows>();
        list->setDelegate(rows);
        list->reloadData();
    }
    ui::EventSystem& events() { return ui::EventSystem::current(); }
    void frame() { driver.step(); }
    // A press at from, moved to each point in turn, let go at the last.
    void drag(Vector2 from, std::vector<Vector2> moves) {
        events().pointerDown(from);
        for (Vector2 m : moves) events().pointerMove(m);
        events().pointerUp(moves.empty() ? from : moves.back());
        frame();
    }
    void tap(Vector2 at) { drag(at, {}); }

    plat::testing::TestProcess process;
    plat::testing::FrameDriver& driver = process.driver();
    GameObject* canvas;
    ui::ScrollList* list;
    Rows* rows;
};

TEST_F(ScrollInput, APressThatMovesDragsTheListAndClicksNothing) {
    // Row 3 is dragged up a row and let go over itself: the list moved, nothing was chosen.
    drag({0, -150}, {{0, -100}, {0, -50}});
    EXPECT_FLOAT_EQ(list->scrollPosition(), 100);
    EXPECT_TRUE(rows->clicked.empty()) << "let go over the row it was pressed on, a drag still clicks nothing";
    list->setScrollPosition(0);

    drag({0, 150}, {{0, 200}, {0, 300}, {0, 350}});
    EXPECT_FLOAT_EQ(list->scrollPosition(), 200) << "the rows follow the pointer up";
    EXPECT_TRUE(rows->clicked.empty()) << "a drag is not a click on the row it started on";
    tap({0, 150});
    EXPECT_EQ(rows->clicked, std::vector<int>{2}) << "the row now at the top takes a tap";

    // A wobble shorter than a drag start is still a tap.
    rows->clicked.clear();
    drag({0, 150}, {{5, 155}, {3, 152}});
    EXPECT_EQ(rows->clicked, std::vector<int>{2});
    EXPECT_FLOAT_EQ(list->scrollPosition(), 200);

    // Dragged past either end the list stops at it.
    drag({0, 0}, {{0, -500}});
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
    drag({0, -150}, {{0, 300}, {0, 450}, {0, 2000}});
    EXPECT_FLOAT_EQ(list->scrollPosition(), list->scrollSize());
    EXPECT_FLOAT_EQ(list->scrollSize(), 1600);
}

TEST_F(ScrollInput, TheWheelAndTheArrowKeysStepOneRow) {
    struct Case {
        const char* what;
        bool wheel;
        float amount;  // notches, or the key's dy
        Vector2 at;
        float after;
    };
    const Case cases[] = {
        {"wheel towards the player", true, -1, {0, 0}, 100},
        {"three notches", true, -3, {0, 0}, 400},
        {"wheel away", true, 2, {100, 100}, 200},
        {"wheel off the list moves nothing", true, -1, {900, 500}, 200},
        {"Down", false, -1, {0, 0}, 300},
        {"Up", false, 1, {0, 0}, 200},
        {"Down with the mouse elsewhere: the list on screen", false, -1, {900, 500}, 300},
        {"Up past the top", true, 9, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.wheel)
            events().wheel(c.at, c.amount);
        else
            events().step(c.at, 0, static_cast<int>(c.amount));
        frame();
        EXPECT_FLOAT_EQ(list->scrollPosition(), c.after);
    }
    EXPECT_TRUE(rows->clicked.empty());
}

TEST_F(ScrollInput, RowsScrolledOutOfTheViewportCannotBeTouched) {
    // Scrolled by 80, row 4 spans y -220..-120: its lower part hangs below the viewport's
    // edge at -200.
    list->setScrollPosition(80);
    ASSERT_NE(list->activeCell(4), nullptr);
    tap({0, -210});
    EXPECT_TRUE(rows->clicked.empty()) << "a touch below the viewport misses the clipped row";
    tap({0, -190});
    EXPECT_EQ(rows->clicked, std::vector<int>{4});
    EXPECT_TRUE(ui::press("vScroller/Content/Row 4"));
    // Scrolled by 20, row 4 still shows its top, but its centre (-230) is clipped.
    list->setScrollPosition(20);
    ASSERT_NE(list->activeCell(4), nullptr);
    EXPECT_FALSE(ui::press("vScroller/Content/Row 4"));
}

TEST_F(ScrollInput, AJoystickInsideAViewFollowsThePointerInsteadOfDraggingIt) {
    GameObject* stick = GameObject::createUI("Joystick", list->content());
    stick->rectTransform()->setSizeDelta({300, 300});
    stick->addComponent<ui::Image>("stick");
    auto& joystick = stick->addComponent<ui::Joystick>();
    events().pointerDown({0, 0});
    events().pointerMove({0, 120});
    frame();
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
    EXPECT_GT(joystick.axisY(), 0);
    events().pointerUp({0, 120});
    frame();
}

// Thirteen entries of 146 units in a view seven entries wide: a page is an entry at the left
// edge, and the last page shows the last entry at the right edge.
class PageInput : public ::testing::Test {
protected:
    PageInput() {
        GameObject* canvas = GameObject::createUI("Canvas");
        canvas->rectTransform()->setSizeDelta({1920, 1080});
        canvas->addComponent<ui::Canvas>(0);
        GameObject* view = GameObject::createUI("MapList", canvas);
        view->rectTransform()->setSizeDelta({146 * 7, 96});
        view->addComponent<ui::Image>("strip");
        pages = &view->addComponent<ui::PageView>();
        pages->pageWidth = 146;
        for (int i = 0; i < 13; ++i) {
            GameObject* entry = GameObject::createUI("map_" + std::to_string(i + 1), pages->content());
            entry->rectTransform()->setSizeDelta({140, 90});
            entry->addComponent<ui::Image>("entry");
            entry->addComponent<ui::Button>().onClick.connect([this, i] { clicked.push_back(i); });
        }
        pages->changePage(0);
    }
    // The x of entry i's centre on the canvas.
    float entryX(int i) const {
        const auto r = pages->content()->child(i)->rectTransform()->worldRect();
        return r.x + r.width / 2;
    }
    void frame() { driver.step(); }

    plat::testing::TestProcess process;
    plat::testing::FrameDriver& driver = process.driver();
    ui::PageView* pages;
    std::vector<int> clicked;
};

TEST_F(PageInput, NarrowPagesSnapToAnEntryAndTheLastPageEndsTheStrip) {
    EXPECT_EQ(pages->pageCount(), 7);
    EXPECT_FLOAT_EQ(entryX(0) - 70, -511 + 3) << "entry 0 starts at the left edge";
    pages->changePage(6);
    EXPECT_FLOAT_EQ(entryX(12) + 73, 511) << "the last page ends with the last entry";
    EXPECT_TRUE(ui::press("MapList/Content/map_13"));
    EXPECT_FALSE(ui::press("MapList/Content/map_6")) << "an entry left of the view is clipped";
    EXPECT_TRUE(ui::press("MapList/Content/map_7"));
    EXPECT_EQ(clicked, (std::vector<int>{12, 6}));
}

TEST_F(PageInput, DragSnapsToTheNearestPageAndWheelAndKeysStepOne) {
    auto& events = ui::EventSystem::current();
    // Dragged 300 units to the left: about two entries.
    events.pointerDown({entryX(1), 0});
    events.pointerMove({entryX(1) - 100, 0});
    events.pointerMove({entryX(1) - 300, 0});
    events.pointerUp({entryX(1) - 300, 0});
    frame();
    EXPECT_EQ(pages->currentPage(), 2);
    EXPECT_FLOAT_EQ(pages->offset(), 2 * 146);
    EXPECT_TRUE(clicked.empty()) << "the entry the drag started on is not chosen";

    struct Case {
        bool wheel;
        int amount;
        int page;
    };
    for (const Case c :
         {Case{true, -1, 3}, Case{true, 1, 2}, Case{false, 1, 3}, Case{false, -1, 2}, Case{false, 1, 3},
          Case{false, 1, 4}, Case{false, 1, 5}, Case{false, 1, 6}, Case{false, 1, 6}, Case{true, 5, 5}}) {
        if (c.wheel)
            events.wheel({0, 0}, static_cast<float>(c.amount));
        else
            events.step({0, 0}, c.amount, 0);
        frame();
        EXPECT_EQ(pages->currentPage(), c.page);
    }
    // A drag far past the end stops at the last page.
    events.pointerDown({0, 0});
    events.pointerMove({-3000, 0});
    events.pointerUp({-3000, 0});
    frame();
    EXPECT_EQ(pages->currentPage(), 6);
}

}  // namespace
