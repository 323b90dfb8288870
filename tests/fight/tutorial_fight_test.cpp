// The first-run tutorial in its own scene over the game's services: a full scripted run of the
// text steps and lessons (the combatants' reports made by hand), and the skip from an intro
// line, from inside a lesson and from the pause after one.
#include <gtest/gtest.h>

#include <string>

#include "../core/game_state_fixture.h"
#include "core/DataUtils.h"
#include "core/Utils.h"
#include "fight/IngameCanvasController.h"
#include "fight/PlayerIngameController.h"
#include "fight/TutorialController.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/data/DataError.h"
#include "platform/loc/Localization.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"

namespace {

using Base::IngameCanvasController;
using Base::TutorialController;
using Base::TutorialState;
using Ui = TutorialController::TutorialUiState;

class Tutorial : public gametest::GameState {
protected:
    void SetUp() override {
        GameState::SetUp();
        bootServices();
        stayInFirstScene();
        engine().scenes().load(GameScenes::kTutorial);
        driver().runFrames(3);
        hub = IngameCanvasController::Instance();
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(hub->isTutorial);
        c = hub->tutorialController.get();
        ASSERT_NE(c, nullptr);
        driver().runFrames(70);  // the hub's StartTutorial after 1 s: the first line
        ASSERT_EQ(c->_uistate, Ui::intro1);
    }
    static bool shown(const plat::Ref<plat::GameObject>& g) { return g && g->activeSelf(); }
    static bool apart(const plat::RectTransform::Rect& a, const plat::RectTransform::Rect& b) {
        return a.x >= b.x + b.width || b.x >= a.x + a.width || a.y >= b.y + b.height || b.y >= a.y + a.height;
    }
    // The hand's caption is whole on screen and clear of the bars, names and mana figures above.
    void expectCaptionClear() const {
        const auto caption = c->handTitle->worldRect();
        EXPECT_TRUE(caption.x >= -960 && caption.x + caption.width <= 960 && caption.y >= -540 &&
                    caption.y + caption.height <= 540)
            << "the caption at " << caption.x << ", " << caption.y;
        const plat::GameObject* hud[] = {&hub->playerHp->gameObject(),     &hub->enemyHp->gameObject(),
                                         &hub->playerMp->gameObject(),     &hub->enemyMp->gameObject(),
                                         &hub->playerMpText->gameObject(), &hub->enemyMpText->gameObject(),
                                         &hub->playerName->gameObject(),   &hub->enemyName->gameObject()};
        for (const plat::GameObject* part : hud)
            EXPECT_TRUE(apart(caption, part->rectTransform()->worldRect()))
                << "the caption at " << caption.x << ", " << caption.y << " covers " << part->name();
    }
    void settle() { driver().runFrames(70); }  // a line typed, a pause run out
    void tap() {
        c->NextUiState();
        settle();
    }
    std::string text() const { return c->content->text(); }
    std::string line(size_t i) const { return c->_content.at(i); }

    IngameCanvasController* hub = nullptr;
    TutorialController* c = nullptr;
};

TEST_F(Tutorial, AScriptedRunTeachesEveryControlAndEndsInTheRealFight) {
    ASSERT_TRUE(c->isDotween);
    driver().runFor(0.1f);
    EXPECT_TRUE(c->_audioSource->isPlaying()) << "the typing sound plays while a line types";
    settle();
    EXPECT_FALSE(c->_audioSource->isPlaying()) << "and pauses at its end";
    EXPECT_EQ(text(), line(0));
    EXPECT_FALSE(shown(c->buttonAttack));
    tap();
    EXPECT_EQ(text(), line(1));
    tap();
    EXPECT_EQ(text(), line(2));
    tap();  // the move lesson
    EXPECT_EQ(c->tutorialState, TutorialState::Move);
    EXPECT_FALSE(shown(c->root));
    EXPECT_FALSE(shown(c->fogMove));
    EXPECT_TRUE(shown(c->hand));
    EXPECT_TRUE(shown(c->_targetMove));
    EXPECT_EQ(c->handText->text(), c->_note[0]);

    // A tap while a line types only clicks.
    struct Lesson {
        TutorialState step;
        plat::Ref<plat::GameObject> TutorialController::*fog;
        plat::Ref<plat::GameObject> TutorialController::*control;
        size_t caption;
        std::vector<size_t> linesAfter;  // lines of the text steps that follow it
    };
    const Lesson lessons[] = {
        {TutorialState::Move, &TutorialController::fogMove, &TutorialController::buttonMove, 0, {3}},
        {TutorialState::Attack, &TutorialController::fogAttack, &TutorialController::buttonAttack, 1, {4}},
        {TutorialState::Defend, &TutorialController::fogDefend, &TutorialController::buttonDefend, 2, {5, 6}},
        {TutorialState::Dash, &TutorialController::fogDash, &TutorialController::buttonDash, 3, {13}},
        {TutorialState::Jump, &TutorialController::fogJump, &TutorialController::buttonJump, 7, {7}},
        {TutorialState::Charge, &TutorialController::fogCharge, &TutorialController::buttonCharge, 4, {8}},
        {TutorialState::Skill1, &TutorialController::fogSkill1, &TutorialController::buttonSkill1, 5, {9}},
        {TutorialState::Skill2, &TutorialController::fogSkill2, &TutorialController::buttonSkill2, 5, {10}},
        {TutorialState::Skill3, &TutorialController::fogSkill3, &TutorialController::buttonSkill3, 5, {11}},
    };
    for (const Lesson& l : lessons) {
        SCOPED_TRACE(static_cast<int>(l.step));
        ASSERT_EQ(c->tutorialState, l.step);
        EXPECT_FALSE(shown(c->*l.fog));
        EXPECT_TRUE(shown(c->*l.control));
        EXPECT_EQ(c->handText->text(), c->_note[l.caption]);
        // The caption is clear, and the text box (when it is up) keeps off the control.
        expectCaptionClear();
        const auto box = c->root->rectTransform()->worldRect();
        const auto control = (c->*l.control)->rectTransform()->worldRect();
        EXPECT_TRUE(apart(box, control)) << "the text box covers the control";
        c->NextState();  // the combatants report the action done
        EXPECT_TRUE(shown(c->*l.fog));
        EXPECT_FALSE(shown(c->hand));
        settle();  // the pause, then the next line
        for (size_t i = 0; i < l.linesAfter.size(); ++i) {
            EXPECT_TRUE(shown(c->root));
            EXPECT_EQ(text(), line(l.linesAfter[i]));
            if (i == 0 && l.linesAfter.size() > 1) {
                c->NextUiState();
                c->NextUiState();  // the second tap lands while typing: nothing more
                settle();
            }
        }
        tap();
    }
    ASSERT_EQ(c->tutorialState, TutorialState::Charge2);
    EXPECT_FALSE(shown(c->fogCharge));
    c->NextState();  // full mana: the transform lesson follows at once
    EXPECT_EQ(c->tutorialState, TutorialState::Active);
    EXPECT_EQ(c->handText->text(), c->_note[6]);
    expectCaptionClear();
    // The tutorial's first form can awaken: at full mana its transform control shows, and the
    // transformation binds the awakened form, whose set-up moves the lesson on.
    Base::PlayerIngameController* player = hub->playerController.get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->_characterState, CharacterState::IronManForm1);
    player->Mp(player->_maxMp);
    driver().runFrames(2);
    EXPECT_TRUE(shown(c->buttonActive));
    player->Active();
    driver().runFrames(2);
    EXPECT_EQ(c->tutorialState, TutorialState::ActiveDone);
    EXPECT_FALSE(shown(c->hand));
    ASSERT_TRUE(driver().runUntil([&] { return c->_uistate == Ui::activeDone; }, 600)) << "the awakened form bound";
    EXPECT_TRUE(player->_eventActive) << "the awakened form has no transformation left";
    settle();
    EXPECT_EQ(text(), line(12));
    tap();  // the real fight
    EXPECT_TRUE(c->fightStarted());
    EXPECT_EQ(hub->typeMode, DataUtils::TYPE_MODE::VERSUS);
    EXPECT_EQ(hub->difficultLevel, DataUtils::TYPE_AI::TUTORIAL);
    EXPECT_FALSE(shown(c->buttonActive));
    EXPECT_TRUE(shown(c->buttonSkill3));
    EXPECT_FALSE(shown(c->fogSkill3));
    EXPECT_FALSE(shown(c->buttonSkip));
    EXPECT_EQ(hub->playerController->Mp(), 250.f);
    driver().runFrames(150);
    EXPECT_EQ(hub->gameState, Base::GameState::Playing);
}

TEST_F(Tutorial, ASkipEndsTheLessonsFromAnyStep) {
    enum class Where { Intro, MidLesson, Pause };
    for (Where where : {Where::Intro, Where::MidLesson, Where::Pause}) {
        SCOPED_TRACE(static_cast<int>(where));
        if (where != Where::Intro) {
            // A fresh tutorial scene for each road.
            engine().scenes().load(GameScenes::kTutorial);
            driver().runFrames(75);
            hub = IngameCanvasController::Instance();
            c = hub->tutorialController.get();
            settle();
            tap();
            tap();
            tap();  // the move lesson
            if (where == Where::MidLesson) {
                c->NextState();
                settle();
                tap();
                c->NextState();
                settle();
                tap();  // the defend lesson: no damage taken, the AI attacks
                ASSERT_EQ(c->tutorialState, TutorialState::Defend);
            } else {
                c->NextState();  // the move lesson done: its pause runs
                driver().runFrames(5);
                ASSERT_EQ(c->tutorialState, TutorialState::MoveDone);
            }
        }
        c->Skip();
        EXPECT_TRUE(shown(c->areUSure));
        c->No();
        EXPECT_FALSE(shown(c->areUSure));
        EXPECT_FALSE(c->fightStarted());
        c->Skip();
        c->Yes();
        EXPECT_TRUE(c->fightStarted());
        EXPECT_FALSE(shown(c->areUSure));
        EXPECT_FALSE(shown(c->root));
        EXPECT_FALSE(shown(c->buttonSkip));
        // (The transform control is the player's to show: an awakened form keeps it hidden.)
        EXPECT_EQ(hub->tutorialState(), TutorialState::Done);
        const Ui ui = c->_uistate;
        driver().runFrames(90);  // a pause that was running ends nothing
        c->NextUiState();
        c->NextState();
        driver().runFrames(60);
        EXPECT_EQ(c->_uistate, ui);
        EXPECT_EQ(c->tutorialState, TutorialState::Done);
        EXPECT_FALSE(shown(c->root));
        EXPECT_FALSE(shown(c->hand));
        EXPECT_EQ(hub->typeMode, DataUtils::TYPE_MODE::VERSUS);
    }
}

// From the charge lesson on, played through the on-screen controls as a person does: the charge
// control held until the lesson moves on (the bar stops just past 350), then each skill control
// tapped once. Every skill lesson must be passable that way, whatever the bar held before it.
TEST_F(Tutorial, EverySkillLessonCanBePassedWithTheControlsItUnlocks) {
    settle();
    for (int i = 0; i < 3; ++i) tap();
    while (c->tutorialState != TutorialState::Charge) {
        ASSERT_LT(static_cast<int>(c->tutorialState), static_cast<int>(TutorialState::Charge));
        if (c->root->activeSelf())
            tap();
        else {
            c->NextState();  // the earlier lessons reported done by hand
            settle();
        }
    }
    plat::ui::EventSystem& events = plat::ui::EventSystem::current();
    auto centre = [](const char* path) {
        const auto r = plat::ui::find(path)->rectTransform()->worldRect();
        return plat::Vector2{r.x + r.width / 2, r.y + r.height / 2};
    };
    Base::PlayerIngameController* player = hub->playerController.get();
    events.pointerDown(centre("Canvas/charge"), 3);
    ASSERT_TRUE(driver().runUntil([&] { return c->tutorialState == TutorialState::ChargeDone; }, 600));
    events.pointerUp(centre("Canvas/charge"), 3);
    EXPECT_GE(player->Mp(), 350.f);
    EXPECT_LT(player->Mp(), 360.f);
    settle();
    tap();
    const struct {
        const char* control;
        TutorialState lesson;
    } skills[] = {{"Canvas/skill1", TutorialState::Skill1},
                  {"Canvas/skill2", TutorialState::Skill2},
                  {"Canvas/skill3", TutorialState::Skill3}};
    for (const auto& skill : skills) {
        SCOPED_TRACE(skill.control);
        ASSERT_EQ(c->tutorialState, skill.lesson);
        ASSERT_TRUE(plat::ui::press(skill.control)) << plat::ui::press(skill.control);
        ASSERT_TRUE(driver().runUntil([&] { return c->tutorialState != skill.lesson; }, 900))
            << "the lesson did not move on; mana " << player->Mp();
        settle();
        tap();
    }
    EXPECT_EQ(c->tutorialState, TutorialState::Charge2);
    events.pointerDown(centre("Canvas/charge"), 3);
    ASSERT_TRUE(driver().runUntil([&] { return c->tutorialState == TutorialState::Active; }, 900));
    events.pointerUp(centre("Canvas/charge"), 3);
    driver().runFrames(2);
    EXPECT_TRUE(plat::ui::press("Canvas/ActiveButton/active"));
}

TEST_F(Tutorial, LinesAreChosenByLanguageAndShortListsFailWithTheFileNamed) {
    EXPECT_EQ(c->_content, c->contentEnglish);
    DataUtils::typeLaguage = DataUtils::LAGUAGE::VI;
    engine().scenes().load(GameScenes::kTutorial);
    driver().runFrames(75);
    TutorialController* vi = IngameCanvasController::Instance()->tutorialController.get();
    EXPECT_EQ(vi->_content, vi->contentVietnamese);
    EXPECT_EQ(vi->_note, vi->noteVietnamese);

    const std::string path = plat::Application::dataPath() + "/short.json";
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fputs(R"({"contentEnglish": ["a"], "contentVietnamese": [], "noteEnglish": [], "noteVietnamese": []})", f);
    std::fclose(f);
    try {
        vi->LoadLines(path);
        FAIL() << "a short list loaded";
    } catch (const plat::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("contentEnglish"), std::string::npos) << e.what();
        EXPECT_EQ(e.file(), path);
    }
}

// Each control, and the fog that locks it in a lesson, is captioned from the language's own
// words (the window draws no words on them of its own).
TEST_F(Tutorial, ControlsAndTheirFogsAreCaptionedInTheLanguage) {
    plat::Localization::setCurrentLanguage("Vietnamese");
    engine().scenes().load(GameScenes::kTutorial);
    driver().runFrames(3);
    plat::GameObject* canvas = plat::GameObject::find("Canvas");
    ASSERT_NE(canvas, nullptr);
    auto caption = [&](const std::string& path) -> std::string {
        plat::Transform* t = canvas->transform().find(path + "/txt");
        const plat::ui::Text* text = t ? t->gameObject().getComponent<plat::ui::Text>() : nullptr;
        return text ? text->text() : "(no caption)";
    };
    const struct {
        const char* control;
        const char* fog;  // or null
        const char* words;
    } cases[] = {{"attack", "fogAttack", "TẤN CÔNG"},
                 {"jump", "fogJump", "NHẢY"},
                 {"dash", "fogDash", "LƯỚT"},
                 {"defend", "fogDefend", "ĐỠ ĐÒN"},
                 {"charge", "fogCharge", "TỤ LỰC"},
                 {"skill1", "fogSkill1", "CHIÊU 1"},
                 {"skill2", "fogSkill2", "CHIÊU 2"},
                 {"skill3", "fogSkill3", "CHIÊU 3"},
                 {"ActiveButton/active", nullptr, "THỨC TỈNH"}};
    for (const auto& k : cases) {
        EXPECT_EQ(caption(k.control), k.words) << k.control;
        if (k.fog) {
            EXPECT_EQ(caption(std::string("TutorialFog/") + k.fog), k.words) << k.fog;
        }
    }
    plat::Localization::setCurrentLanguage("English");
}

// The tutorial cannot be paused: the device back key asks the skip question as the skip button
// does, a second press answers it No and the lessons go on; in the real fight that follows a
// skip, where the skip button is gone, it does nothing.
TEST_F(Tutorial, TheBackKeyAsksTheSkipQuestionAndASecondPressAnswersNo) {
    auto backKey = [this] {
        plat::ui::BackKey::press();
        driver().runFrames(2);
    };
    backKey();
    EXPECT_TRUE(shown(c->areUSure));
    backKey();
    EXPECT_FALSE(shown(c->areUSure));
    EXPECT_FALSE(c->fightStarted());
    EXPECT_TRUE(shown(c->buttonSkip));
    settle();
    tap();
    EXPECT_NE(c->_uistate, Ui::intro1) << "the lessons go on";

    c->Skip();
    c->Yes();
    ASSERT_TRUE(c->fightStarted());
    ASSERT_TRUE(driver().runUntil([&] { return hub->GameState() == Base::GameState::Playing; }, 600));
    backKey();
    EXPECT_FALSE(shown(c->areUSure));
    EXPECT_FALSE(shown(hub->panelPauseGame));
    EXPECT_EQ(hub->GameState(), Base::GameState::Playing);
}

}  // namespace
