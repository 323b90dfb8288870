#pragma once
// The first-run tutorial in the fight scene. Text steps (a line typed into a text box the player
// taps on) alternate with action steps (one control unlocked, a pointing hand on it); the
// combatants end an action step by calling NextState when the asked action is done. After the
// last lesson, or a confirmed skip, the tutorial turns into a real fight against the same
// opponent; from then on no lesson step advances and no lesson rule applies.
//
// The scene sets the references and the lines (data/tutorial.json, LoadLines) before the
// first frame; the set-up runs in the start phase, before the hub's StartTutorial.
#include <string>
#include <string_view>
#include <vector>

#include "fight/TutorialState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/core/Vector3.h"

namespace plat {
class AudioSource;
class SkeletonGraphic;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace plat

namespace Base {

class TutorialController : public plat::Behaviour {
public:
    enum class TutorialUiState : int32_t {
        none = 0,
        intro1,
        intro2,
        move,
        moveDone,
        attack,
        attackDone,
        defend,
        defendDone,
        dash,
        dash1,
        dashDone,
        jump,
        jumpDone,
        charge,
        chargeDone,
        skill1,
        skill1Done,
        skill2,
        skill2Done,
        skill3,
        skill3Done,
        charge2,
        charge2Done,
        activeDone,
        startGame,
    };
    static constexpr size_t kContentLines = 14;
    static constexpr size_t kNotes = 8;
    static constexpr float kTypeSeconds = 0.5f;
    static constexpr const char* kLinesFile = "tutorial.json";

    std::vector<std::string> contentEnglish;
    std::vector<std::string> contentVietnamese;
    std::vector<std::string> noteEnglish;
    std::vector<std::string> noteVietnamese;
    TutorialState tutorialState = TutorialState::None;
    TutorialUiState _uistate = TutorialUiState::none;
    plat::Ref<plat::GameObject> root;
    plat::Ref<plat::GameObject> hand;
    plat::Ref<plat::RectTransform> handTitle;
    plat::Ref<plat::ui::Text> handText;
    plat::Ref<plat::SkeletonGraphic> handSpine;
    std::vector<std::string> handAnims;  // 0 joystick, 1 tap, 2 hold
    plat::Ref<plat::ui::Text> content;
    plat::Ref<plat::GameObject> areUSure;
    plat::Ref<plat::GameObject> buttonMove, buttonAttack, buttonDefend, buttonDash, buttonJump, buttonCharge,
        buttonSkill1, buttonSkill2, buttonSkill3, buttonActive;
    plat::Ref<plat::ui::Image> buttonAttackImage, buttonDefendImage, buttonDashImage, buttonJumpImage,
        buttonChargeImage, buttonSkill1Image, buttonSkill2Image, buttonSkill3Image, buttonActiveImage;
    plat::Ref<plat::GameObject> fogMove, fogAttack, fogDefend, fogDash, fogJump, fogCharge, fogSkill1, fogSkill2,
        fogSkill3;
    const plat::Template* circle = nullptr;
    plat::Ref<plat::GameObject> _targetMove;
    plat::Ref<plat::AudioSource> _audioSource;
    std::vector<std::string> _content;
    std::vector<std::string> _note;
    float _delay = 0.5f;
    float _end = 0;
    float _value = 0;
    bool isDotween = false;
    plat::Ref<plat::GameObject> buttonSkip;  // gone once the real fight has started

    // The next text step (a tap on the text box, the end of a lesson's pause).
    void NextUiState();
    // The next action step.
    void NextState();
    void OffUiState();
    // The real fight; check shows the transform control.
    void StartGame(bool check);
    void Skip();
    void Yes();
    void No();
    void LogEvent(std::string_view id);

    // Whether the real fight has started (the lessons are over).
    bool fightStarted() const { return _fightStarted; }

    // Reads the four lists from the authored file; a missing file, a list missing or too short
    // fails with the file and the list named.
    void LoadLines(const std::string& path);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void TypeLine(size_t index);
    void ShowHand(const plat::GameObject* at, size_t gesture, size_t caption);
    void ShowHandAt(const plat::ui::Image* at, size_t gesture, size_t caption);
    void Pause();
    void Lift(const plat::Ref<plat::GameObject>& fog, const plat::Ref<plat::GameObject>& control);
    void CaptionAt(plat::Vector3 at);
    void TopUpFor(int skill);
    void KeepCaptionInside();
    void StopTweens();

    bool _fightStarted = false;
};

}  // namespace Base
