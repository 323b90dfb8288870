/*
 * Runs the lessons with two counters that take turns. NextUiState moves _uistate and types a line;
 * on a step that ends a text it hides the box and calls NextState, which moves tutorialState and
 * unlocks a control. The next NextState locks it again and, through Pause, leads back to
 * NextUiState. The two sequences must stay matched, or a text ends up beside the wrong control.
 * StartGame stops both through _fightStarted, which is never cleared. The lines have to be loaded
 * before onStart, which picks the lists for the language.
 */
#include "fight/TutorialController.h"

#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "fight/EnemyIngameController.h"
#include "fight/FightResults.h"
#include "fight/IngameCanvasController.h"
#include "fight/PlayerIngameController.h"
#include "platform/app/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/DataError.h"
#include "platform/data/Json.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Base {
namespace {

using Ui = TutorialController::TutorialUiState;

void show(const plat::Ref<plat::GameObject>& object, bool on) {
    if (plat::GameObject* g = object.get()) g->setActive(on);
}

void click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}

constexpr plat::Vector3 kCaptionHome{0, 309, 0};

// The content line each typing text step shows.
int lineOf(Ui step) {
    switch (step) {
        case Ui::intro1:
            return 0;
        case Ui::intro2:
            return 1;
        case Ui::move:
            return 2;
        case Ui::attack:
            return 3;
        case Ui::defend:
            return 4;
        case Ui::dash:
            return 5;
        case Ui::dash1:
            return 6;
        case Ui::jump:
            return 13;
        case Ui::charge:
            return 7;
        case Ui::skill1:
            return 8;
        case Ui::skill2:
            return 9;
        case Ui::skill3:
            return 10;
        case Ui::charge2:
            return 11;
        case Ui::activeDone:
            return 12;
        default:
            return -1;
    }
}

std::vector<std::string> readList(const plat::ordered_json& doc, const std::string& path, const char* name,
                                  size_t count) {
    const auto it = doc.find(name);
    if (it == doc.end() || !it->is_array())
        throw plat::DataError(path, std::string("list \"") + name + "\"", "", "missing or not a list");
    std::vector<std::string> out;
    for (const auto& line : *it) {
        if (!line.is_string())
            throw plat::DataError(path, std::string("list \"") + name + "\"", "", "an entry is not a text");
        out.push_back(line.get<std::string>());
    }
    // count is a minimum: 13 lines where 14 are needed throw, while extra entries are kept.
    if (out.size() < count)
        throw plat::DataError(path, std::string("list \"") + name + "\"", "",
                              "holds " + std::to_string(out.size()) + " entries, needs " + std::to_string(count));
    return out;
}

}  // namespace

void TutorialController::LoadLines(const std::string& path) {
    const plat::ordered_json doc = plat::Json::readFile(path);
    // Each list is assigned as soon as it passes, so a throw on a later one leaves the earlier
    // ones already replaced.
    contentEnglish = readList(doc, path, "contentEnglish", kContentLines);
    contentVietnamese = readList(doc, path, "contentVietnamese", kContentLines);
    noteEnglish = readList(doc, path, "noteEnglish", kNotes);
    noteVietnamese = readList(doc, path, "noteVietnamese", kNotes);
}

void TutorialController::onStart() {
    // buttonMove is left out on purpose of the flow: its lesson only lifts fogMove, and nothing in
    // this class would show the control again if it were hidden.
    for (const auto* control : {&buttonAttack, &buttonDefend, &buttonDash, &buttonJump, &buttonCharge, &buttonSkill1,
                                &buttonSkill2, &buttonSkill3})
        show(*control, false);
    show(root, true);
    if (plat::GameObject* h = hand.get()) {
        h->transform().setPosition({100, 100, 0});
        h->setActive(true);
    }
    // The caption frame shows with a caption (the first lesson's).
    if (plat::RectTransform* frame = handTitle.get()) frame->gameObject().setActive(false);
    if (plat::ui::Text* t = content.get()) t->setText("");
    // The typing tick repeats for as long as a line types.
    if (plat::AudioSource* source = _audioSource.get()) {
        source->setLoop(true);
        if (AudioManager* audio = AudioManager::Instance()) source->setClip(audio->text);
    }
    const bool english = DataUtils::typeLaguage == DataUtils::LAGUAGE::ENG;
    // Copied once, for the language at start-up, so a later change of language does not reach the
    // lessons. Anything but ENG takes the Vietnamese lists.
    _content = english ? contentEnglish : contentVietnamese;
    _note = english ? noteEnglish : noteVietnamese;
    if (_content.size() < kContentLines || _note.size() < kNotes)
        plat::Log::error("TutorialController: needs ", kContentLines, " lines and ", kNotes, " captions, has ",
                         _content.size(), " and ", _note.size());
    if (circle && !_targetMove) {
        _targetMove = plat::instantiate(*circle);
        show(_targetMove, false);
    }
}

void TutorialController::onDestroy() { StopTweens(); }

// Two kills are needed, because Pause ties its tween to this object while the typing tween runs on
// the text box.
void TutorialController::StopTweens() {
    plat::tween::kill(this);
    if (plat::ui::Text* t = content.get()) plat::tween::kill(t);
}

// Besides taps, Pause calls this when its timer ends, so the click sounds then too. A call made
// while a line types is dropped, not queued. Nothing here checks for an open action step: during
// one, it is the hidden text box that keeps taps from advancing the text.
void TutorialController::NextUiState() {
    click();
    if (_fightStarted || isDotween) return;
    if (_uistate > Ui::startGame) return;
    _uistate = static_cast<Ui>(static_cast<int32_t>(_uistate) + 1);
    if (_uistate > Ui::startGame) return;
    show(root, true);
    switch (_uistate) {
        case Ui::moveDone:
        case Ui::attackDone:
        case Ui::defendDone:
        case Ui::dashDone:
        case Ui::jumpDone:
        case Ui::chargeDone:
        case Ui::skill1Done:
        case Ui::skill2Done:
        case Ui::skill3Done:
        case Ui::charge2Done:
            OffUiState();
            NextState();
            return;
        case Ui::startGame:
            OffUiState();
            StartGame(false);
            return;
        default:
            break;
    }
    if (const int line = lineOf(_uistate); line >= 0) TypeLine(static_cast<size_t>(line));
}

void TutorialController::TypeLine(size_t index) {
    plat::ui::Text* t = content.get();
    // Returns before isDotween is set, so a step whose line is missing can still be tapped away.
    if (!t || index >= _content.size()) return;
    if (index != 0) t->setText("");
    isDotween = true;
    if (plat::AudioSource* source = _audioSource.get()) source->play();
    plat::Ref<TutorialController> self(this);
    plat::tween::text(*t, _content[index], kTypeSeconds, true).onComplete([self] {
        TutorialController* c = self.get();
        if (!c) return;
        c->isDotween = false;
        if (plat::AudioSource* source = c->_audioSource.get()) source->pause();
    });
}

void TutorialController::OffUiState() { show(root, false); }

// The control stays active once lifted; ending its lesson only puts the fog back over it. That is
// why the second charge step, case 18, just hides fogCharge.
void TutorialController::Lift(const plat::Ref<plat::GameObject>& fog, const plat::Ref<plat::GameObject>& control) {
    show(fog, false);
    show(control, true);
}

void TutorialController::CaptionAt(plat::Vector3 at) {
    if (plat::RectTransform* frame = handTitle.get()) frame->setLocalPosition(at);
    KeepCaptionInside();
}

// Expects handTitle to hang under the hand, both unscaled, on a 1920 by 1080 area centred on 0, 0:
// offsets are measured in world units but applied to the local position.
void TutorialController::KeepCaptionInside() {
    // The caption sits above the hand. Where that would lay it over the bars and names at the
    // top (the transform control stands high), it sits left of the hand instead; near a screen
    // edge it moves in, so no word is cut.
    plat::RectTransform* frame = handTitle.get();
    if (!frame) return;
    constexpr float kHalfW = 960 - 12, kHalfH = 540 - 12;
    constexpr float kHudBottom = 300, kGap = 12;
    auto r = frame->worldRect();
    if (r.y + r.height > kHudBottom) {
        const plat::GameObject* h = hand.get();
        const float handHalfW = h && h->rectTransform() ? h->rectTransform()->worldRect().width / 2 : 0;
        // With a hand 160 wide and a caption 440 wide this is -(80 + 12 + 220) = -312, which
        // leaves a gap of 12 between them.
        frame->setLocalPosition({-(handHalfW + kGap + r.width / 2), 0, 0});
        // Measured again, because the edge checks below must see the caption's new place.
        r = frame->worldRect();
    }
    float dx = 0, dy = 0;
    // A left edge at -1000 gives dx = -948 + 1000 = 52. When the caption is too big for both
    // edges, the later check wins, so the right and top edges are the ones kept inside.
    if (r.x < -kHalfW) dx = -kHalfW - r.x;
    if (r.x + r.width > kHalfW) dx = kHalfW - (r.x + r.width);
    if (r.y < -kHalfH) dy = -kHalfH - r.y;
    if (r.y + r.height > kHalfH) dy = kHalfH - (r.y + r.height);
    if (dx == 0 && dy == 0) return;
    const plat::Vector3 at = frame->localPosition();
    frame->setLocalPosition({at.x + dx, at.y + dy, at.z});
}

// Anything not supplied keeps its last value: a null at leaves the hand in place, and an index
// past the end of handAnims or _note leaves the old gesture or caption.
void TutorialController::ShowHand(const plat::GameObject* at, size_t gesture, size_t caption) {
    plat::GameObject* h = hand.get();
    if (!h) return;
    h->setActive(true);
    if (at) h->transform().setPosition(at->transform().position());
    if (plat::SkeletonGraphic* figure = handSpine.get(); figure && gesture < handAnims.size())
        figure->setAnimation(0, handAnims[gesture], true);
    if (plat::ui::Text* t = handText.get(); t && caption < _note.size()) t->setText(_note[caption]);
    if (plat::RectTransform* frame = handTitle.get()) frame->gameObject().setActive(true);
    // Comes after the hand has moved, as the fit is measured on screen. A lesson that wants
    // another offset must call CaptionAt after this method.
    CaptionAt(kCaptionHome);
}

void TutorialController::ShowHandAt(const plat::ui::Image* at, size_t gesture, size_t caption) {
    ShowHand(at ? &at->gameObject() : nullptr, gesture, caption);
}

// A timer made from a tween: _end runs from 0 to _value in _value seconds, 0.5 by default, and
// only the completion matters. Binding it to this lets StopTweens cancel it when the fight starts
// early.
void TutorialController::Pause() {
    _end = 0;
    _value = _delay;
    plat::Ref<TutorialController> self(this);
    plat::tween::to([self] { return self ? self->_end : 0.f; },
                    [self](float v) {
                        if (TutorialController* c = self.get()) c->_end = v;
                    },
                    _value, _value, plat::TweenTarget(this))
        .onComplete([self] {
            if (TutorialController* c = self.get()) c->NextUiState();
        });
}

void TutorialController::NextState() {
    if (_fightStarted) return;
    // The switch works on the value before the step. Up to 17, even cases open a lesson and the
    // odd case after each closes it, so the call that follows case 2 runs case 3. The state is
    // raised first, which the nested call in case 19 relies on. Values past 21 still count up but
    // do nothing else.
    const int32_t s = static_cast<int32_t>(tutorialState);
    tutorialState = static_cast<TutorialState>(s + 1);
    switch (s) {
        case 0:
            show(fogMove, false);
            ShowHand(buttonMove.get(), 0, 0);
            show(_targetMove, true);
            break;
        case 1:
            show(fogMove, true);
            show(hand, false);
            show(_targetMove, false);
            Pause();
            LogEvent("TUTORIAL_STEP_MOVE_FINISH");
            break;
        case 2:
            Lift(fogAttack, buttonAttack);
            ShowHandAt(buttonAttackImage.get(), 1, 1);
            break;
        case 3:
            show(fogAttack, true);
            show(hand, false);
            Pause();
            LogEvent("TUTORIAL_STEP_ATTACK_FINISH");
            break;
        case 4:
            Lift(fogDefend, buttonDefend);
            ShowHandAt(buttonDefendImage.get(), 2, 2);
            // Overrides the home position ShowHandAt has just set, so the two calls cannot be
            // swapped.
            CaptionAt({-69, 309, 0});
            break;
        case 5:
            show(fogDefend, true);
            show(hand, false);
            CaptionAt(kCaptionHome);
            Pause();
            break;
        case 6:
            Lift(fogDash, buttonDash);
            ShowHandAt(buttonDashImage.get(), 1, 3);
            break;
        case 7:
            show(fogDash, true);
            show(hand, false);
            Pause();
            break;
        case 8:
            Lift(fogJump, buttonJump);
            ShowHandAt(buttonJumpImage.get(), 1, 7);
            break;
        case 9:
            show(fogJump, true);
            show(hand, false);
            Pause();
            break;
        case 10:
            Lift(fogCharge, buttonCharge);
            ShowHandAt(buttonChargeImage.get(), 2, 4);
            CaptionAt({31, 309, 0});
            break;
        case 11:
            show(fogCharge, true);
            show(hand, false);
            CaptionAt(kCaptionHome);
            Pause();
            LogEvent("TUTORIAL_STEP_CHARGE_MANA_FINISH");
            break;
        case 12:
            Lift(fogSkill1, buttonSkill1);
            ShowHandAt(buttonSkill1Image.get(), 1, 5);
            TopUpFor(1);
            break;
        case 13:
            show(fogSkill1, true);
            show(hand, false);
            Pause();
            LogEvent("TUTORIAL_STEP_SKILL1_FINISH");
            break;
        case 14:
            Lift(fogSkill2, buttonSkill2);
            ShowHandAt(buttonSkill2Image.get(), 1, 5);
            TopUpFor(2);
            break;
        case 15:
            show(fogSkill2, true);
            show(hand, false);
            Pause();
            LogEvent("TUTORIAL_STEP_SKILL2_FINISH");
            break;
        case 16:
            Lift(fogSkill3, buttonSkill3);
            ShowHandAt(buttonSkill3Image.get(), 1, 5);
            TopUpFor(3);
            break;
        case 17:
            show(fogSkill3, true);
            show(hand, false);
            Pause();
            LogEvent("TUTORIAL_STEP_SKILL3_FINISH");
            break;
        case 18:
            show(fogCharge, false);
            ShowHandAt(buttonChargeImage.get(), 2, 4);
            CaptionAt({31, 309, 0});
            break;
        case 19:
            show(fogCharge, true);
            CaptionAt(kCaptionHome);
            // No text comes between these steps: tutorialState is already 20, so the nested call
            // runs case 20 and leaves it at 21. The hand is not hidden first, as that call moves
            // it to the active button.
            NextState();
            break;
        case 20:
            ShowHandAt(buttonActiveImage.get(), 1, 6);
            break;
        case 21:
            show(hand, false);
            break;
        default:
            break;
    }
}

void TutorialController::TopUpFor(int skill) {
    // A skill lesson starts with at least the mana its skill costs: the charge lesson ends at
    // 350, and two skills later the bar could no longer pay for the third, with every other
    // control locked (the lesson could only be skipped).
    IngameCanvasController* hub = IngameCanvasController::Instance();
    PlayerIngameController* player = hub ? hub->playerController.get() : nullptr;
    if (!player) return;
    // Any skill other than 1 or 2 is priced as the third. A bar already at or above the cost is
    // left alone.
    const float cost = skill == 1 ? player->_skill1Mp : skill == 2 ? player->_skill2Mp : player->_skill3Mp;
    if (player->Mp() < cost) player->Mp(cost);
}

// The text box is left to the caller: NextUiState and Yes both hide it first.
void TutorialController::StartGame(bool check) {
    if (_fightStarted) return;
    // Set before anything else, so a NextState or NextUiState call made during the set-up below
    // returns without advancing a lesson.
    _fightStarted = true;
    StopTweens();
    // The typing callback that clears this may have been stopped with its tween.
    isDotween = false;
    for (const auto* control : {&buttonAttack, &buttonDefend, &buttonDash, &buttonJump, &buttonCharge, &buttonSkill1,
                                &buttonSkill2, &buttonSkill3})
        show(*control, true);
    // A finished tutorial passes false and a confirmed skip passes true.
    show(buttonActive, check);
    for (const auto* fog :
         {&fogMove, &fogAttack, &fogDefend, &fogDash, &fogJump, &fogCharge, &fogSkill1, &fogSkill2, &fogSkill3})
        show(*fog, false);
    show(hand, false);
    show(_targetMove, false);
    show(areUSure, false);
    show(buttonSkip, false);
    IngameCanvasController* hub = IngameCanvasController::Instance();
    if (!hub) return;
    hub->GameState(GameState::Motion);
    hub->typeMode = DataUtils::TYPE_MODE::VERSUS;
    hub->AnimStartGame();
    PlayerIngameController* player = hub->playerController.get();
    EnemyIngameController* enemy = hub->enemyController.get();
    if (player) player->SetDefaultStart();
    if (enemy) enemy->SetDefaultStart();
    if (player) player->SetFace(false);
    if (enemy) enemy->SetFace();
    if (player) player->Mp(250.f);
    if (enemy) enemy->SetFullHp();
}

// Only opens the question; the lesson, its typing and its timer keep running behind it.
void TutorialController::Skip() {
    click();
    if (_fightStarted) return;
    show(areUSure, true);
}

void TutorialController::No() {
    click();
    show(areUSure, false);
}

void TutorialController::Yes() {
    click();
    if (_fightStarted) return;
    OffUiState();
    show(areUSure, false);
    // The lessons end here: no step advances and no lesson rule (the defend lesson's
    // protection, the AI held back) stays in force.
    tutorialState = TutorialState::Done;
    StartGame(true);
    LogEvent("TUTORIAL_SKIP_BUTTON");
}

void TutorialController::LogEvent(std::string_view id) { FightResults::LogEvent(id); }

}  // namespace Base
