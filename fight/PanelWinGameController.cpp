/*
 * Pays a won fight and shows its result. onEnable works out the amounts and splits by mode: a
 * story win is paid at once through SetWin, while other modes first show an offer, where Watch
 * asks for a video and a triple payout and NoThanks takes the plain one. Both end in SetWin, whose
 * _paid flag lets one payment through per opening; onEnable clears it. A ring countdown ends in
 * EndCountdown, which brings up the decline button and may ask for an interstitial. _opening ties
 * a video answer to its own opening.
 */
#include "fight/PanelWinGameController.h"

#include "core/AudioManager.h"
#include "core/DataStory.h"
#include "core/DataUtils.h"
#include "core/DialogLayout.h"
#include "core/InformationDictionary.h"
#include "core/MessengeDialog.h"
#include "core/ModeData.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "fight/FightResults.h"
#include "fight/IngameCanvasController.h"
#include "fight/SpineUiLanguage.h"
#include "platform/app/Log.h"
#include "platform/loc/Localization.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"

namespace Base {
namespace {

using Mode = DataUtils::TYPE_MODE;

void show(const plat::Ref<plat::GameObject>& object, bool on) {
    if (plat::GameObject* g = object.get()) g->setActive(on);
}

void click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}

// The screen scale of the tables, never above 1.
plat::Vector3 screenScale() {
    const auto* tables = Information::InformationDictionary::Instance();
    plat::Vector3 s = tables ? tables->GetScaleRatio() : plat::Vector3{1, 1, 1};
    // Only x is tested, and the whole scale is replaced: a ratio of 1.2 gives 1, and 0 or less,
    // which would collapse or mirror the panel, gives 1 too.
    if (s.x > 1 || s.x <= 0) s = {1, 1, 1};
    return s;
}

void scaleTo(plat::GameObject* g, plat::Vector3 s) {
    if (g) g->transform().setLocalScale(s);
}

plat::GameObject* child(const char* name, plat::GameObject* parent, plat::Vector2 at, plat::Vector2 size = {200, 100}) {
    return DialogLayout::rect(parent, name, at, size);
}

// A button of the panel with its localised caption.
template <class F>
plat::GameObject* labelled(const char* name, plat::GameObject* parent, plat::Vector2 at, const char* term, F fn) {
    plat::ui::Button& b = DialogLayout::button(parent, name, at, term, {300, 110});
    b.onClick.connect(fn);
    return &b.gameObject();
}

// A versus amount of the mode table; -1 when the table has none for the AI level.
int versusAmount(const ModeData& modes, RewardEmpty::TypeReward kind, DataUtils::TYPE_AI level) {
    return modes.GetValue(1, kind, level);
}

// Returns a reference, so that NoThanks increments the stored count of the mode rather than a
// copy; a mode not listed shares the story count.
int& rateCounter() {
    switch (DataUtils::type_mode.get()) {
        case Mode::VERSUS:
            return DataUtils::CountVesusRate.get();
        case Mode::TOURMENT:
            return DataUtils::CountTournamentRate.get();
        case Mode::TRANINING:
            return DataUtils::CountTraniningRate.get();
        default:
            return DataUtils::CountStoryRate.get();
    }
}

}  // namespace

// 30 seconds left with moreThanHp gives 3 stars; 29 seconds without it gives 1, so a win never
// shows none.
int PanelWinGameController::StarsFor(int timeResult, bool moreThanHp) {
    return 1 + (timeResult >= kTimeStarSeconds ? 1 : 0) + (moreThanHp ? 1 : 0);
}

bool PanelWinGameController::ShowsWinInterstitial(bool enabled, bool story, int level, int unlockEvery) {
    // Zero has to be ruled out before the remainder below, which would divide by it. With
    // unlockEvery 3, levels 6 and 9 pass, while 3 fails the greater-than test and 7 leaves a
    // remainder.
    if (!enabled || !story || unlockEvery == 0) return false;
    if (unlockEvery < 0) return true;
    return level > unlockEvery && level % unlockEvery == 0;
}

bool PanelWinGameController::IsStory() const {
    const IngameCanvasController* hub = IngameCanvasController::Instance();
    return hub ? hub->typeMode == Mode::STORY : DataUtils::type_mode == Mode::STORY;
}

void PanelWinGameController::onEnable() {
    ++_opening;
    // Cleared before the story branch, since SetWin returns at once while it is set.
    _paid = false;
    totalStar = -1;
    const plat::Vector3 scale = screenScale();
    scaleTo(after.get(), scale);
    scaleTo(before.get(), scale);
    if (rectWin) scaleTo(&rectWin->gameObject(), scale);
    // These defaults must come before the story branch: SetWin there swaps to the paid view, and
    // setting them later would bring the offer back.
    show(before, true);
    show(after, false);
    show(noThanks, false);

    // The amounts and the story payout do not depend on the sound.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundFX(audio->youWin, false);
    const IngameCanvasController* hub = IngameCanvasController::Instance();
    const RootManager* root = RootManager::Instance();
    if (IsStory()) {
        _gold = root && root->storyData ? root->storyData->GetCoin() : 0;
        _gem = root && root->storyData ? root->storyData->GetGems() : 0;
        SetWin(false);
    } else {
        const DataUtils::TYPE_AI level = hub ? hub->difficultLevel : DataUtils::type_AI.get();
        _gold = root && root->modeData ? versusAmount(*root->modeData, RewardEmpty::TypeReward::COIN, level) : -1;
        _gem = root && root->modeData ? versusAmount(*root->modeData, RewardEmpty::TypeReward::GEM, level) : -1;
        if (hub && hub->typeCharacterMode == DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL) {
            // The cast drops the fraction, so 25 becomes 37; a missing amount of -1 becomes -1.5
            // and is cut back to -1.
            _gold = static_cast<int>(static_cast<float>(_gold) * 1.5f);
            _gem = static_cast<int>(static_cast<float>(_gem) * 1.5f);
        }
    }
    if (SpineUiLanguage* logo = logoWin.get()) logo->AutoPlay();
    ShowAmounts();
    show(star, false);

    if (!IsStory()) {
        for (const auto& part : listStory) show(part, false);
        show(buttonMap, false);
        show(buttonReplay, false);
        show(buttonNext, false);
        show(buttonClaim, true);
    } else {
        show(buttonClaim, false);
        const int time = hub ? hub->TimeResult() : 0;
        const bool hp = hub && hub->MoreThanHp();
        totalStar = StarsFor(time, hp);
        // stars2 lights up by reason, stars by count: with 10 seconds left and hp true, stars
        // shows the first two, stars2 the first and third.
        for (size_t i = 0; i < stars2.size(); ++i)
            show(stars2[i], i == 0 || (i == 1 && time >= kTimeStarSeconds) || (i == 2 && hp));
        for (size_t i = 0; i < stars.size(); ++i) show(stars[i], static_cast<int>(i) < totalStar);
        invoke("ActiveStar", 1.f, [this] { ActiveStar(); });
    }

    // The countdown starts in story as well, although the offer is hidden there, because
    // EndCountdown is also where the interstitial is requested. Without a ring it runs at once.
    if (plat::ui::Image* ring = fill.get()) {
        ring->setFillAmount(1.f);
        plat::tween::kill(ring);
        plat::Ref<PanelWinGameController> self(this);
        plat::tween::fillAmount(*ring, 0.f, kCountdownSeconds).setEase(plat::Ease::Linear).onComplete([self] {
            if (self) self->EndCountdown();
        });
    } else {
        EndCountdown();
    }
}

void PanelWinGameController::onDisable() {
    if (plat::ui::Image* ring = fill.get()) plat::tween::kill(ring);
    // Otherwise a star requested just before closing could appear too soon at the next opening.
    cancelInvoke("ActiveStar");
}

void PanelWinGameController::EndCountdown() {
    show(noThanks, true);
    if (ShowsWinInterstitial(DataUtils::UNLOCKADS_WIN_STORY, IsStory(), DataUtils::indexLevelStory,
                             DataUtils::UNLOCKADS_STORY)) {
        plat::Log::info("DATA WIN : ", DataUtils::indexLevelStory.get());
        FightResults::ShowInterstitial();
    }
}

// _gold and _gem are for display; the payout in SetWin passes the triple flag, not these numbers.
void PanelWinGameController::ShowAmounts() {
    if (plat::ui::Text* t = goldText.get()) t->setText(std::to_string(Shown(_gold)));
    if (_gem > 0) {
        if (plat::ui::Text* t = gemText.get()) t->setText(std::to_string(_gem));
        show(gemGroup, true);
    } else {
        show(gemGroup, false);
    }
}

void PanelWinGameController::SetWin(bool x3Reward) {
    if (_paid) return;
    // Set before the payout, so that a call arriving while it runs is turned away too.
    _paid = true;
    // Outside story, or without a hub, one star is reported; in story the formula is the one
    // onEnable uses for the stars shown.
    int earned = 1;
    if (IsStory()) {
        const IngameCanvasController* hub = IngameCanvasController::Instance();
        earned = hub ? StarsFor(hub->TimeResult(), hub->MoreThanHp()) : 1;
    }
    const IngameCanvasController* hub = IngameCanvasController::Instance();
    const int timeResult = hub ? hub->TimeResult() : 0;
    plat::Log::info("SET WIN");
    // The last argument is the time used, not the time left: with 40 seconds left it is the fight
    // length minus 40, and without a hub the full length.
    FightResults::SetWinGame(true, earned, x3Reward,
                             static_cast<int>(IngameCanvasController::kFightSeconds) - timeResult);
    if (x3Reward) {
        // A missing amount turns from -1 into -3, still shown as 0 for coins and hidden for gems.
        _gold *= 3;
        _gem *= 3;
        ShowAmounts();
    }
    show(before, false);
    show(after, true);
}

void PanelWinGameController::Watch() {
    click();
    // Checked here as well as in the answer: here it saves asking for a video that could pay
    // nothing, there it covers a win claimed while the video was pending.
    if (_paid) return;
    auto notLoaded = [] {
        if (MessengeDialog* box = MessengeDialog::Instance()) {
            box->SetMessenge(plat::Localization::translate("NOTLOADEDAD"), -1, false, false, false);
            box->Show();
        }
    };
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        notLoaded();
        return;
    }
    plat::Ref<PanelWinGameController> self(this);
    const int opening = _opening;
    ads->WatchVideoAds([self, opening, notLoaded](bool ok) {
        PanelWinGameController* panel = self.get();
        // An answer for an earlier opening, or after the win was claimed, pays nothing.
        if (!panel || panel->_opening != opening || panel->_paid) return;
        // A failed video pays nothing and leaves the offer open, so the player may try again or
        // take the plain reward.
        if (ok)
            panel->SetWin(true);
        else
            notLoaded();
    });
}

void PanelWinGameController::NoThanks() {
    click();
    if (_paid) return;
    SetWin(false);
    // Once this flag is set the count stops and no request goes out.
    if (Utils::GetDataBool(kRateKey, false)) return;
    int& counter = rateCounter();
    ++counter;
    // Emits at the 5th, 10th and 15th plain claim counted for a mode, and so on.
    if (counter % 5 == 0) {
        plat::Log::info("RATE GAME: ", counter);
        rateRequested.emit();
    }
}

void PanelWinGameController::ActiveStar() { show(star, true); }

PanelWinGameController& PanelWinGameController::Build(plat::GameObject& panel) {
    // The panel's own views replace whatever the scene put there.
    for (int i = 0; i < panel.transform().childCount(); ++i) panel.transform().child(i)->gameObject().setActive(false);
    auto& c = panel.addComponent<PanelWinGameController>();
    plat::Ref<PanelWinGameController> self(&c);
    child("frame", &panel, {0, 0}, {1200, 820})->addComponent<plat::ui::Image>("result_frame");
    plat::GameObject* frame = child("rectWin", &panel, {0, 270}, {800, 200});
    c.rectWin = frame->rectTransform();
    plat::GameObject* logo = child("logoWin", frame, {0, 0}, {800, 200});
    auto& spine = logo->addComponent<SpineUiLanguage>();
    spine.anim = "animation";
    spine.eng = "en";
    spine.vi = "vi";
    c.logoWin = &spine;
    DialogLayout::label(frame, "txt_title", {0, 0}, "VICTORY", {760, 150});
    plat::GameObject* starRow = child("stars", &panel, {0, 100}, {600, 120});
    // Both star rows go into listStory, the list onEnable hides outside story.
    c.listStory.emplace_back(starRow);
    for (int i = 0; i < 3; ++i) {
        plat::GameObject* s = child("star", starRow, {-180.f + 180.f * static_cast<float>(i), 0}, {120, 120});
        s->addComponent<plat::ui::Image>("star_on");
        c.stars.emplace_back(s);
    }
    plat::GameObject* slots = child("starReasons", &panel, {0, 0}, {600, 60});
    c.listStory.emplace_back(slots);
    // Slot order carries meaning: 0 is the win itself, 1 the time star, 2 the hit points, as
    // onEnable tests them by index.
    for (int i = 0; i < 3; ++i) {
        plat::GameObject* s = child("slot", slots, {-180.f + 180.f * static_cast<float>(i), 0}, {60, 50});
        s->addComponent<plat::ui::Image>("star_small");
        c.stars2.emplace_back(s);
    }
    c.star = child("flourish", &panel, {0, 100}, {600, 200});
    c.star->addComponent<plat::ui::Image>("star_flourish");
    child("img_gold", &panel, {-250, -110}, {70, 70})->addComponent<plat::ui::Image>("icon_coin");
    c.goldText = &child("txt_gold", &panel, {-140, -110}, {160, 70})->addComponent<plat::ui::Text>("0");
    plat::GameObject* gems = child("gemGroup", &panel, {170, -110}, {300, 70});
    c.gemGroup = gems;
    child("img_gem", gems, {-80, 0}, {70, 70})->addComponent<plat::ui::Image>("icon_gem");
    c.gemText = &child("txt_gem", gems, {30, 0}, {160, 70})->addComponent<plat::ui::Text>("0");

    plat::GameObject* offer = child("before", &panel, {0, -290}, {1100, 200});
    c.before = offer;
    c.fill = &child("fill", offer, {0, 0}, {140, 140})->addComponent<plat::ui::Image>("ring");
    labelled("btn_watch", offer, {-290, 0}, "REWARDX3", [self] {
        if (self) self->Watch();
    });
    c.noThanks = labelled("btn_nothanks", offer, {290, 0}, "NOTHANKS", [self] {
        if (self) self->NoThanks();
    });
    plat::GameObject* paid = child("after", &panel, {0, -290}, {1100, 200});
    c.after = paid;
    auto hub = [] { return IngameCanvasController::Instance(); };
    c.buttonMap = labelled("btn_map", paid, {-340, 0}, "BTNMAP", [hub] {
        if (auto* h = hub()) h->Menu(false);
    });
    c.buttonReplay = labelled("btn_replay", paid, {0, 0}, "REPLAY", [hub] {
        if (auto* h = hub()) h->Restart();
    });
    c.buttonNext = labelled("btn_next_level", paid, {340, 0}, "NEXTLEVEL", [hub] {
        if (auto* h = hub()) h->Next();
    });
    // Shares its position with the replay button; onEnable hides the replay outside story and this
    // one in story, so they do not overlap.
    c.buttonClaim = labelled("btn_claim", paid, {0, 0}, "CLAIM", [hub] {
        if (auto* h = hub()) h->Menu(false);
    });
    paid->setActive(false);
    return c;
}

}  // namespace Base
