/*
 * Checks how a LocalizedLabel keeps its text in step with its term, its parameters and the current
 * language. A label resolves its text through Localization and announces the result on onResolved,
 * which the fixture records in order, so the tests can see both the final text and how often it
 * was resolved. Activity matters: an inactive label misses language changes and catches up when it
 * is enabled, and a destroyed one must not be reached at all.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/testing/ProcessRestart.h"

namespace {

using plat::Localization;
using plat::LocalizedLabel;

class LocalizedLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Log::setQuiet(true);
        plat::Application::setSystemLanguage("English");
        Localization::loadText(R"({
          "TIP3": {"English": "Dash away", "Vietnamese": "Lướt đi"},
          "TIP4": {"English": "Awaken", "Vietnamese": "Thức tỉnh"},
          "UNLOCKED": {"English": "{HERONAME} joins!", "Vietnamese": "{HERONAME} gia nhập!"}
        })",
                               "terms.json");
    }
    void TearDown() override {
        Localization::unload();
        plat::Application::setSystemLanguage("");
        plat::Log::setQuiet(false);
    }

    // Builds a label whose resolved texts are appended to shown. The callback captures the
    // fixture, so it may only run while the fixture is alive.
    LocalizedLabel& makeLabel() {
        auto* go = plat::GameObject::createUI("txt_tip");
        auto& label = go->addComponent<LocalizedLabel>();
        label.onResolved.connect([this](const std::string& text) { shown.push_back(text); });
        return label;
    }

    plat::testing::TestProcess process;
    std::vector<std::string> shown;  // what a text component hooked to the label was given
};

TEST_F(LocalizedLabelTest, ResolvesWhenTheTermAParameterOrTheLanguageChanges) {
    LocalizedLabel& label = makeLabel();
    label.setTerm("TIP3");
    EXPECT_EQ(label.text(), "Dash away");

    // The term is set before its parameter, so the label resolves once with the placeholder still
    // in place; that is the second entry in the list checked at the end.
    label.setTerm("UNLOCKED");
    label.setParameter("HERONAME", "Thánh Gióng");
    EXPECT_EQ(label.text(), "Thánh Gióng joins!");
    label.setParameter("HERONAME", "Thánh Gióng");  // same value: nothing to do
    label.setParameter("HERONAME", "Sơn Tinh");
    EXPECT_EQ(label.text(), "Sơn Tinh joins!");

    Localization::setCurrentLanguage("Vietnamese");
    EXPECT_EQ(label.text(), "Sơn Tinh gia nhập!");
    // Six setter calls and one language change would be seven resolves if nothing were skipped.
    EXPECT_EQ(shown, (std::vector<std::string>{"Dash away", "{HERONAME} joins!", "Thánh Gióng joins!",
                                               "Sơn Tinh joins!", "Sơn Tinh gia nhập!"}));
}

TEST_F(LocalizedLabelTest, ALanguageChangeWhileInactiveIsPickedUpOnEnable) {
    LocalizedLabel& label = makeLabel();
    label.setTerm("TIP4");
    // Going inactive cuts the label off from language changes, so it keeps its English text until
    // it is enabled again.
    label.gameObject().setActive(false);
    Localization::setCurrentLanguage("Vietnamese");
    EXPECT_EQ(label.text(), "Awaken");
    label.gameObject().setActive(true);
    EXPECT_EQ(label.text(), "Thức tỉnh");

    // A label created inactive resolves its term at once and follows later changes when active.
    auto* hidden = plat::GameObject::createUI("hidden");
    // Switched off before the component is added, so that the label has never been active when it
    // first resolves. The language is Vietnamese at this point, hence the Vietnamese text.
    hidden->setActive(false);
    auto& other = hidden->addComponent<LocalizedLabel>("TIP3");
    EXPECT_EQ(other.text(), "Lướt đi");
    hidden->setActive(true);
    Localization::setCurrentLanguage("English");
    EXPECT_EQ(other.text(), "Dash away");
}

TEST_F(LocalizedLabelTest, PlainTextClearsTheBinding) {
    LocalizedLabel& label = makeLabel();
    label.setTerm("TIP3");
    // Setting plain text drops the term, which leaves a later language change nothing to resolve.
    // The text still goes out through onResolved, so a hooked text component follows both ways of
    // setting it.
    label.setText("100%");
    EXPECT_EQ(label.term(), "");
    EXPECT_EQ(label.text(), "100%");
    Localization::setCurrentLanguage("Vietnamese");
    EXPECT_EQ(label.text(), "100%");
    EXPECT_EQ(shown.back(), "100%");
}

TEST_F(LocalizedLabelTest, ADestroyedLabelIsNoLongerTold) {
    LocalizedLabel& label = makeLabel();
    label.setTerm("TIP3");
    plat::destroy(&label.gameObject());
    // Steps one frame so that the destruction has taken effect before the language changes.
    process.driver().step();
    // Forgets "Dash away" from the setup, so anything found afterwards can only have come from the
    // destroyed label.
    shown.clear();
    Localization::setCurrentLanguage("Vietnamese");
    EXPECT_TRUE(shown.empty());
    // And a restart frees labels without hooks: they must not be called afterwards either.
    makeLabel().setTerm("TIP4");
    process.restart();
    Localization::setCurrentLanguage("English");
    // There is no value to compare here: the test passes if the language change gets by without
    // calling into a freed label.
    SUCCEED();
}

}  // namespace
