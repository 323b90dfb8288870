/*
 * Drives the dialog manager's stack with small dialogs built in code, then checks the dialogs made
 * at start-up. Stacked dialogs enter the stack when shown, and only the top one may close; closing
 * it brings back the one it had hidden. The back key reaches a dialog only if it has opted in,
 * whereas OnBackPressed asks the dialog directly, and the tests use both routes. The last test
 * instead builds the manager by hand to check what must exist before it.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "core/AnimationDialogEffector.h"
#include "core/DialogManager.h"
#include "core/InternetDialog.h"
#include "core/MessengeDialog.h"
#include "game_state_fixture.h"
#include "menus/TopMenu.h"
#include "platform/app/Log.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Resources.h"
#include "platform/time/Time.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/CanvasGroup.h"
#include "services/AdsManager.h"

namespace {

// Three separate classes are needed because a dialog class keeps a single instance, and a second
// copy of the same class destroys itself.
class DialogA : public Dialog<DialogA> {};
class DialogB : public Dialog<DialogB> {};
class DialogC : public Dialog<DialogC> {};

// Builds a dialog with its canvas group and animation effector already wired, sets its flags, then
// closes it so that each test begins with it hidden. The type name serves only as the object's
// label.
template <class T>
T& makeDialog(bool stacked, bool alone = false, bool back = false) {
    plat::GameObject* object =
        plat::GameObject::createUI(typeid(T).name(), DialogManager::Instance()->parentNoHaveTopbar.get());
    auto& group = object->addComponent<plat::ui::CanvasGroup>();
    object->addComponent<AnimationDialogEffector>().canvasGroup = &group;
    auto& d = object->addComponent<T>();
    d.usingAddStack = stacked;
    d.showAlone = alone;
    d.usingBack = back;
    d.Close();
    return d;
}

// Looks at the whole parent chain, so a dialog under an inactive parent counts as hidden too.
bool shown(const Dialog<>& d) { return d.gameObject().activeInHierarchy(); }

class DialogStack : public gametest::GameState {
protected:
    // The services and the first scene have to be up before the manager is fetched, since it does
    // not exist until then.
    void SetUp() override {
        GameState::SetUp();
        bootServices();
        stayInFirstScene();
        manager = DialogManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    // Runs one frame after the press so that the checks see the state once the key has been
    // handled.
    void pressBack() {
        plat::ui::BackKey::press();
        driver().step();
    }
    DialogManager* manager = nullptr;
};

TEST_F(DialogStack, AShowAloneDialogHidesTheOnesBelowUntilTheBackKeyClosesIt) {
    DialogA& a = makeDialog<DialogA>(true);
    DialogB& b = makeDialog<DialogB>(true, true, true);
    // The bar is tied to A, so closing B leaves its title alone and closing A sends it back to the
    // home title.
    TopMenu::Instance()->SetDialog(&a, "SHOP", DataUtils::TypeBack::DIALOG);
    a.Show();
    b.Show();
    EXPECT_FALSE(shown(a));
    EXPECT_TRUE(shown(b));
    EXPECT_EQ(manager->GetTopDialog(), &b);
    pressBack();
    EXPECT_FALSE(shown(b));
    EXPECT_TRUE(shown(a)) << "the new top opens again";
    EXPECT_EQ(manager->GetTopDialog(), &a);
    EXPECT_FALSE(TopMenu::Instance()->isShown()) << "the bar is not sent home yet";
    // A was made without usingBack, so the key does nothing to it, yet the direct OnBackPressed
    // call below still closes it.
    pressBack();
    EXPECT_TRUE(shown(a)) << "A does not close on the back key";
    a.OnBackPressed();
    EXPECT_FALSE(shown(a));
    EXPECT_EQ(manager->stackSize(), 0);
    EXPECT_EQ(TopMenu::Instance()->title, TopMenu::key_home);
    EXPECT_TRUE(TopMenu::Instance()->isShown());
}

TEST_F(DialogStack, TheBackKeyIsLeftForOthersWhenNoStackedDialogTakesIt) {
    pressBack();  // an empty stack
    DialogA& a = makeDialog<DialogA>(true);
    a.Show();
    plat::ui::BackKey::press();
    driver().step();
    EXPECT_TRUE(shown(a));
    EXPECT_EQ(manager->stackSize(), 1);
}

TEST_F(DialogStack, OnlyTheTopClosesAndUnstackedDialogsNeverTouchTheStack) {
    DialogA& a = makeDialog<DialogA>(true);
    DialogB& b = makeDialog<DialogB>(true);
    DialogC& c = makeDialog<DialogC>(false);
    a.Show();
    b.Show();
    // A lies below B here, so its request to close is ignored and the stack keeps both entries.
    a.OnBackPressed();
    EXPECT_TRUE(shown(a));
    EXPECT_EQ(manager->stackSize(), 2);
    c.Show();
    EXPECT_TRUE(shown(c));
    EXPECT_EQ(manager->stackSize(), 2);
    c.OnBackPressed();
    EXPECT_FALSE(shown(c));
    EXPECT_EQ(manager->GetTopDialog(), &b);
}

TEST_F(DialogStack, OpeningAStackedDialogAgainMovesItToTheTop) {
    DialogA& a = makeDialog<DialogA>(true);
    DialogB& b = makeDialog<DialogB>(true);
    a.Show();
    b.Show();
    a.Show();
    EXPECT_EQ(manager->stackSize(), 2);
    EXPECT_EQ(manager->GetTopDialog(), &a);
    // Only the top may close, so A then B both closing proves the order was B below A, with one
    // entry for each.
    a.OnBackPressed();
    b.OnBackPressed();
    EXPECT_EQ(manager->stackSize(), 0) << "no stale entry is left behind";
}

TEST_F(DialogStack, ClearingTheStackHidesWhatItDrops) {
    DialogA& a = makeDialog<DialogA>(true);
    DialogB& b = makeDialog<DialogB>(true);
    a.Show();
    b.Show();
    manager->ClearStack();
    EXPECT_EQ(manager->stackSize(), 0);
    EXPECT_EQ(manager->GetTopDialog(), nullptr);
    EXPECT_FALSE(shown(a));
    EXPECT_FALSE(shown(b));
}

TEST_F(DialogStack, ClosingWhilePausedHidesTheDialogAndItsCloseActionRuns) {
    DialogA& a = makeDialog<DialogA>(true, false, true);
    int closes = 0;
    a.OnCloseStart = [&closes](Dialog<>&) { ++closes; };
    a.Show();
    // At time scale 0 an animation on game time would never finish, so the close has to take
    // effect without it. The scale is global and is put back before the checks, so that later
    // tests run at normal speed.
    plat::Time::setTimeScale(0);
    a.OnBackPressed();
    plat::Time::setTimeScale(1);
    EXPECT_FALSE(shown(a));
    EXPECT_EQ(closes, 1);
}

TEST_F(DialogStack, EachDialogClassHasOneCopyMadeHiddenAtStartUp) {
    MessengeDialog* box = MessengeDialog::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(shown(*box));
    ASSERT_NE(InternetDialog::Instance(), nullptr);
    EXPECT_EQ(manager->stackSize(), 0);
    plat::GameObject* second = plat::instantiate(*plat::Resources::load("DialogManager/MessengeDialog"));
    driver().step();
    EXPECT_EQ(MessengeDialog::Instance(), box) << "a second copy destroys itself";
    (void)second;
    EXPECT_NE(AdsManager::Instance()->_loadingAds.get(), nullptr) << "the ad overlay was handed over";
}

using DialogStartUp = gametest::GameState;

// The dialog manager hands the fly targets to the game root and the ad-wait overlay to the ads
// service: a scene that builds it before either is wired wrong, and the dev build says which.
TEST_F(DialogStartUp, AManagerBuiltBeforeTheGameRootOrTheAdsServiceStopsWithItsSentence) {
    auto buildManager = [] {
        plat::GameObject* object = plat::GameObject::createUI("DialogManager");
        // The object stays inactive while the fields are filled in, so the manager starts up only
        // at setActive(true), with its parent and templates in place.
        object->setActive(false);
        auto& manager = object->addComponent<DialogManager>();
        manager.parentNoHaveTopbar = object;
        manager.dialogTemplates = {plat::Resources::load("DialogManager/MessengeDialog")};
        object->setActive(true);
    };
    // A death test runs its statement in a child process, so the failed build leaves nothing
    // behind here. That lets the same lambda be tried again as the root and then the ads service
    // are added.
    EXPECT_DEATH(buildManager(), "DialogManager: no RootManager; the loading scene builds the game root first");
    startRoot();
    EXPECT_DEATH(buildManager(), "DialogManager: no AdsManager; the loading scene builds the ads service first");
    plat::GameObject::create("AdsManager")->addComponent<AdsManager>();
    buildManager();
    ASSERT_NE(MessengeDialog::Instance(), nullptr) << "with both, the dialogs are made";
}

}  // namespace
