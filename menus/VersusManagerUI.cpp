/*
 * Runs the selection screen of a versus fight: a tap on a grid cell arrives in OnClicked, which
 * either opens the locked-hero dialog or makes the hero current, and Pick moves from the player's
 * phase to the CPU's. The phase flag isSelectCPU and the choices in DataUtils are shared with the
 * grid cells, so they are written before the rows are redrawn. ClickVersus fills up both teams and
 * opens the boost dialog, except in TOURMENT mode. Beside this, a routine counts down the trial
 * cooldown from a stored start time, and onEnable resumes it. Callbacks handed to dialogs hold a
 * Ref to the panel and test it before use.
 */
#include "menus/VersusManagerUI.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/DialogLayout.h"
#include "core/DialogManager.h"
#include "core/InforCharacter.h"
#include "core/MessengeDialog.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/AddAnimatorSpine.h"
#include "menus/DialogPowerUp.h"
#include "menus/GroupVesusCell.h"
#include "menus/HeroGrid.h"
#include "menus/ModeManagerUI.h"
#include "menus/TopMenu.h"
#include "menus/UnlockCharacterVersus.h"
#include "platform/app/Clock.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/loc/Localization.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"

namespace {

void click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}

// Null when the manager, the dialog object or its component is absent, so callers must test the
// result.
DialogPowerUp* boostDialog() {
    DialogManager* dialogs = DialogManager::Instance();
    plat::GameObject* o = dialogs ? dialogs->dialogPowerUp.get() : nullptr;
    return o ? o->getComponent<DialogPowerUp>() : nullptr;
}

UnlockCharacterVersus* lockedDialog() {
    DialogManager* dialogs = DialogManager::Instance();
    plat::GameObject* o = dialogs ? dialogs->unlockCharacterVersus.get() : nullptr;
    return o ? o->getComponent<UnlockCharacterVersus>() : nullptr;
}

void buttonLook(bool selected, int sprite, plat::ui::Button* button, const char* colour) {
    RootManager* root = RootManager::Instance();
    if (!root || !button) return;
    if (selected)
        root->SelectedButton(sprite, button, colour, nullptr);
    else
        root->UnSelectedButon(sprite, button, colour, nullptr);
}

// The stored start of the cooldown, or none when absent or unreadable.
std::optional<plat::DateTime> trialStart() {
    if (!Utils::isHashkey(VersusManagerUI::kTrialDateKey)) return std::nullopt;
    return plat::DateTime::parseIso(Utils::GetString(VersusManagerUI::kTrialDateKey, ""));
}

// Stores a start that leaves remaining seconds from now.
void anchorTrial(int remaining) {
    // The start is placed in the past by the part already used up: with 300 seconds remaining it
    // becomes now - 600, and TrialRemaining then gives 900 - 600 = 300 again. With the full 900
    // the start is simply now.
    const plat::DateTime start = plat::Clock::now().addSeconds(remaining - VersusManagerUI::kTrialCooldown);
    Utils::SetString(VersusManagerUI::kTrialDateKey, start.toIso());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Life cycle

void VersusManagerUI::onCreate() {
    // The guard keeps a repeated call from binding the two button handlers a second time.
    if (bound_) return;
    bound_ = true;
    HeroGrid::bindTo(btn_pick, *this, &VersusManagerUI::Pick);
    HeroGrid::bindTo(btn_Fight, *this, &VersusManagerUI::ClickVersus);
}

// Brings the panel back to the player's phase each time it is enabled. isSelectCPU, listHeros and
// the emptied tempCharacterVersus must be in place before ClearCharacterSelected, because that
// leads to OnClicked, which looks up the list's first hero and branches on the flag.
void VersusManagerUI::onEnable() {
    isSelectCPU = false;
    for (const auto* burst : {&particlePickPlayer, &particlePickEnemy})
        if (plat::ParticleSystem* p = burst->get()) p->gameObject().setActive(false);
    isNextTrail = false;
    maxUser = 1;
    if (RootManager* root = RootManager::Instance()) listHeros = root->GetListHeroVersusInformation();
    for (IndexInformation* r : listHeros) r->isUsedTrial = false;  // a trial ends here
    if (plat::LocalizedLabel* label = txt_pick.get()) label->setTerm("BtnPick");
    DataUtils::characterStates = std::vector<CharacterState>{};
    DataUtils::enemyStates = std::vector<CharacterState>{};
    DataUtils::tempCharacterVersus->clear();
    ClearCharacterSelected();
    ResetHightLight(true);
    SetHightLight(true, true, 0);
    ResetHightLight(false);
    // ClearCharacterSelected has just given Fight the white colour; this later call replaces it.
    playerPickLook("#6a88b9");
    Reload();
    sideMarkers(true);
    fader(cpuSkeleton, 0);
    // The stored flag decides whether to resume, not isNextTrail, which was reset above and which
    // CountdownTrail sets again from the time that is left.
    if (Utils::GetBool(kTrialRunningKey, false)) {
        InitTimerNextTrail();
    } else if (plat::GameObject* panel = trailNextObject.get()) {
        panel->setActive(false);
    }
    if (DialogManager* dialogs = DialogManager::Instance()) {
        if (plat::GameObject* d = dialogs->unlockCharacterVersus.get()) d->setActive(false);
        if (plat::GameObject* d = dialogs->dialogPowerUp.get()) d->setActive(false);
    }
}

void VersusManagerUI::onStart() { InitCharacterNode(); }

// ---------------------------------------------------------------------------------------------
// Picks

bool VersusManagerUI::Available(const IndexInformation& record) {
    return record.unlockType == UnlockType::None || record.isUsedTrial;
}

// Linear search that gives the first match, or null for a state the grid doesn't hold. The pointer
// is the list's own entry, so changes made through it show everywhere the record is used.
IndexInformation* VersusManagerUI::FindIndex(CharacterState state) const {
    for (IndexInformation* r : listHeros)
        if (r->id == state) return r;
    return nullptr;
}

// The opacity sits on the CanvasGroup that the figure's AddAnimatorSpine refers to; if a link of
// that chain is missing, nothing happens.
void VersusManagerUI::fader(const plat::Ref<plat::SkeletonGraphic>& figure, float alpha) {
    plat::SkeletonGraphic* f = figure.get();
    AddAnimatorSpine* reveal = f ? f->gameObject().getComponent<AddAnimatorSpine>() : nullptr;
    if (plat::ui::CanvasGroup* group = reveal ? reveal->canvasGroup.get() : nullptr) group->setAlpha(alpha);
}

// The figure is made transparent first, so the previous hero isn't seen beside the new card; the
// card's callback then reveals it through showAnimator. That callback keeps the id by value and
// the reveal component as a Ref, so it depends neither on the record reference nor on the figure
// still existing.
void VersusManagerUI::showCard(bool cpu, const IndexInformation& record) {
    const plat::Ref<plat::SkeletonGraphic>& figure = cpu ? cpuSkeleton : playerSkeleton;
    fader(figure, 0);
    InforCharacter* card = (cpu ? inforCom : inforPlayer).get();
    if (!card) return;
    plat::SkeletonGraphic* f = figure.get();
    plat::Ref<AddAnimatorSpine> reveal(f ? f->gameObject().getComponent<AddAnimatorSpine>() : nullptr);
    const CharacterState id = record.id;
    card->InitCharacter(record, {}, true, [reveal, id] {
        if (AddAnimatorSpine* r = reveal.get()) r->showAnimator(id);
    });
}

void VersusManagerUI::sideMarkers(bool player) {
    if (plat::GameObject* m = selectPlayer.get()) m->setActive(player);
    if (plat::GameObject* m = selectedEmemy.get()) m->setActive(!player);
}

// Redraws the cells now in view without reloading the list, which is enough when only selection
// marks have changed.
void VersusManagerUI::refreshRows() {
    if (plat::ui::ScrollList* list = vScroller.get()) list->refreshActiveCellViews();
}

// Entry point for taps and for code that wants to show a hero. An unknown state ends after the
// click sound. A locked hero only opens the dialog and leaves currentInfor alone; an available one
// becomes current and is then handled by phase: stored as the opponent for the CPU, merely shown
// for the player.
void VersusManagerUI::OnClicked(CharacterState state) {
    click();
    IndexInformation* record = FindIndex(state);
    if (!record) return;
    if (!Available(*record)) {
        UnlockCharacterVersus* dialog = lockedDialog();
        if (!dialog) return;
        // The dialog answers later, so the callbacks carry a Ref and the hero's id instead of the
        // raw panel and record pointers.
        plat::Ref<VersusManagerUI> self(this);
        const CharacterState hero = record->id;
        dialog->showUnlocked(
            *record, this,
            [self, hero](bool ok) {
                if (VersusManagerUI* p = self.get(); p && ok) p->onUnlockAccepted(hero);
            },
            [self](bool ok) {
                if (VersusManagerUI* p = self.get(); p && ok) p->onUnlockExit();
            });
        return;
    }
    currentInfor = record;
    if (isSelectCPU.get()) {
        DataUtils::enemyStates = std::vector<CharacterState>{record->id};
        DataUtils::currentVersus = record->id;
        showCard(true, *record);
        StartParcleSelect(particlePickEnemy.get(), kPickBurst);
        // Both sides' highlights go out once the opponent is stored, since no side is waiting for
        // its first choice any more.
        ResetHightLight(true);
        ResetHightLight(false);
    } else {
        // Emptying the list also keeps its size below maxUser, so that the next Pick stores a hero
        // instead of asking about a repick.
        DataUtils::characterStates->clear();  // a tap only shows the hero; Pick stores it
        showCard(false, *record);
        sideMarkers(true);
    }
    ScrollList();
    refreshRows();
}

// Does for a newly opened hero what OnClicked does for an available one, without testing
// availability again. The record is looked up afresh by id because listHeros may have been
// replaced while the dialog was up. Unlike a plain tap, the player's side gets its pick burst here
// too.
void VersusManagerUI::onUnlockAccepted(CharacterState hero) {
    IndexInformation* record = FindIndex(hero);
    if (!record) return;
    currentInfor = record;
    DataUtils::currentVersus = hero;
    if (isSelectCPU.get()) {
        DataUtils::enemyStates = std::vector<CharacterState>{hero};
        showCard(true, *record);
        StartParcleSelect(particlePickEnemy.get(), kPickBurst);
        ResetHightLight(true);
        ResetHightLight(false);
    } else {
        DataUtils::characterStates->clear();
        showCard(false, *record);
        StartParcleSelect(particlePickPlayer.get(), kPickBurst);
        sideMarkers(true);
    }
    ScrollList();
    refreshRows();
}

// A tapped cell writes its hero to currentVersus before OnClicked finds it locked. Leaving the
// dialog therefore puts currentVersus back to the hero last shown, so that the selection frame
// returns to that hero's cell; a currentVersus of None is left as it is.
void VersusManagerUI::onUnlockExit() {
    if (currentInfor && DataUtils::currentVersus.get() != CharacterState::None)
        DataUtils::currentVersus = currentInfor->id;
    if (currentInfor) showCard(isSelectCPU.get(), *currentInfor);
    ScrollList();
    refreshRows();
}

// Fight stays disabled during the player's phase; Pick enables it once a player hero is stored.
void VersusManagerUI::playerPickLook(const char* fightColour) {
    plat::ui::Button* fight = btn_Fight.get();
    if (fight) fight->setInteractable(false);
    buttonLook(false, 4, fight, fightColour);
    buttonLook(false, 2, btn_pick.get(), "#FFFFFF");
}

// Has two outcomes, chosen by how full the player's team is. With room left it stores the shown
// hero and opens the CPU phase; with a full team it asks whether to start over. A locked or absent
// current hero stops it before either.
void VersusManagerUI::Pick() {
    click();
    if (!currentInfor || !Available(*currentInfor)) return;
    // With maxUser 1, the first Pick sees 0 >= 1, which is false, and stores the hero; the next
    // one sees 1 >= 1 and asks.
    if (static_cast<int>(DataUtils::characterStates->size()) >= maxUser) {
        MessengeDialog* box = MessengeDialog::Instance();
        if (!box) return;
        plat::Ref<VersusManagerUI> self(this);
        box->SetMessYesNo(plat::Localization::translate("REPICK_ALERT"), [self](bool yes) {
            VersusManagerUI* p = self.get();
            if (!p) return;
            // Comes before the test of the answer because the title has to be restored after a no
            // as well.
            p->TitleAfterMessage();
            if (!yes) return;
            p->playerPickLook("#FFFFFF");
            // Must precede InitCharacterNode and OnClicked below: both reach the phase test, and a
            // flag still set would store the first hero as the CPU's opponent.
            isSelectCPU = false;
            if (plat::LocalizedLabel* label = p->txt_pick.get()) label->setTerm("BtnPick");
            DataUtils::currentVersus = p->listHeros.empty() ? CharacterState::None : p->listHeros.front()->id;
            DataUtils::characterStates = std::vector<CharacterState>{};
            DataUtils::enemyStates = std::vector<CharacterState>{};
            // Left filled, this list would make InitCharacterNode go back to the earlier hero
            // instead of the grid's first.
            DataUtils::tempCharacterVersus->clear();
            p->InitCharacterNode();
            p->ResetHightLight(true);
            p->ResetHightLight(false);
            p->SetHightLight(true, true, 0);
            p->OnClicked(DataUtils::currentVersus);
            p->sideMarkers(true);
            // Follows OnClicked because showCard sets the player's figure to 0; in the other order
            // the figure would stay hidden until the card's callback.
            fader(p->playerSkeleton, 1);
            fader(p->cpuSkeleton, 0);
            p->refreshRows();
        });
        box->Show();
        return;
    }
    // Reached in the CPU phase only while the player's team is short of maxUser; nothing is stored
    // then.
    if (isSelectCPU.get()) return;
    const CharacterState player = currentInfor->id;
    DataUtils::characterStates = std::vector<CharacterState>{player};
    StartParcleSelect(particlePickPlayer.get(), kPickBurst);
    ResetHightLight(true);
    ResetHightLight(false);
    SetHightLight(true, false, 0);
    sideMarkers(false);
    // Set before the OnClicked call below, which thereby stores the first entry as the opponent
    // instead of clearing the player's hero just picked.
    isSelectCPU = true;
    plat::ui::Button* fight = btn_Fight.get();
    plat::ui::Button* pick = btn_pick.get();
    if (fight) fight->setInteractable(true);
    if (pick) pick->setInteractable(true);
    if (plat::LocalizedLabel* label = txt_pick.get()) label->setTerm("REPICK");
    buttonLook(false, 0, pick, "#ffffff");
    buttonLook(true, 3, fight, "#FFFFFF");
    // The CPU side starts on the grid's first entry.
    if (!listHeros.empty()) {
        DataUtils::currentVersus = listHeros.front()->id;
        OnClicked(DataUtils::currentVersus);
    }
    // Filled only after OnClicked: the scroll it starts works out its row at once, so with the
    // list still empty the grid goes to the top for the CPU's choice. Later scrolls aim at the
    // player's hero.
    DataUtils::tempCharacterVersus = std::vector<CharacterState>{player};
    refreshRows();
}

// Selects the remembered hero if there is one, else the first of the grid. With an empty grid the
// state is None, currentInfor becomes null and OnClicked finds no record, so only the click sound
// remains.
void VersusManagerUI::InitCharacterNode() {
    if (DataUtils::tempCharacterVersus->empty()) {
        const CharacterState first = listHeros.empty() ? CharacterState::None : listHeros.front()->id;
        DataUtils::currentVersus = first;
        currentInfor = FindIndex(first);
    } else {
        DataUtils::currentVersus = DataUtils::tempCharacterVersus->front();
    }
    OnClicked(DataUtils::currentVersus);
}

// Relies on isSelectCPU being false already, as onEnable arranges, because InitCharacterNode runs
// before the flag is written here and OnClicked branches on it.
void VersusManagerUI::ClearCharacterSelected() {
    DataUtils::characterStates = std::vector<CharacterState>{};
    InitCharacterNode();
    ResetHightLight(true);
    SetHightLight(true, true, 0);
    if (plat::LocalizedLabel* label = txt_pick.get()) label->setTerm("BtnPICK");
    isSelectCPU = false;
    playerPickLook("#FFFFFF");
}

void VersusManagerUI::ClickVersus() {
    click();
    // In this mode no boost dialog opens and no random heroes are drawn; control goes back to the
    // mode panel.
    if (DataUtils::type_mode.get() == DataUtils::TYPE_MODE::TOURMENT) {
        if (TopMenu* top = TopMenu::Instance()) top->Show();
        if (DialogManager* dialogs = DialogManager::Instance()) dialogs->ClearStack();
        if (ModeManagerUI* modes = modeManagerUI.get()) modes->showMode();
        return;
    }
    // The random entry, and a side left empty, become a random unlocked hero (one draw per
    // side: both may draw the same hero).
    if (RootManager* root = RootManager::Instance()) {
        root->TakePlayerHero(DataUtils::characterStates.get());
        root->TakePlayerHero(DataUtils::enemyStates.get());
    }
    DialogPowerUp* boosts = boostDialog();
    if (!boosts) return;
    plat::Ref<VersusManagerUI> self(this);
    // Set before Show so that the listener is in place when the dialog is answered; an affirmative
    // answer sorts and reloads the grid.
    boosts->_ClickListernerUser = [self](bool answered) {
        if (VersusManagerUI* p = self.get(); p && answered) p->RefreshActiveCellViews();
    };
    boosts->Show();
}

// ---------------------------------------------------------------------------------------------
// Grid

void VersusManagerUI::RefreshActiveCellViews() {
    // Sorts by the weaker criterion first and relies on stability to keep that order within the
    // second sort's groups. Owned heroes end up first, then locked ones with a trial, then the
    // rest: locked C, trial B, owned A, owned D becomes B, C, A, D and then A, D, B, C. A hero
    // already borrowed still counts as a trial hero, as isUsedTrial isn't consulted.
    std::stable_sort(listHeros.begin(), listHeros.end(), [](const IndexInformation* a, const IndexInformation* b) {
        auto key = [](const IndexInformation* r) { return r->unlockType != UnlockType::None && r->isTrialAds; };
        return key(a) > key(b);
    });
    std::stable_sort(listHeros.begin(), listHeros.end(), [](const IndexInformation* a, const IndexInformation* b) {
        auto key = [](const IndexInformation* r) { return r->unlockType == UnlockType::None; };
        return key(a) > key(b);
    });
    Reload();
}

void VersusManagerUI::Reload() {
    if (plat::ui::ScrollList* list = vScroller.get()) {
        // The delegate comes first because reloadData needs it to ask for the row count, the
        // heights and the cells.
        list->setDelegate(this);
        list->reloadData(0);
    }
    ScrollList();
}

// Position of the player's remembered hero among the available heroes, with locked ones skipped:
// for owned X, locked L, owned Y it gives 1 for Y. A result of 0 also stands for no remembered
// hero and for one that isn't available, so callers can't tell these from the first place.
int VersusManagerUI::CountUnlock() const {
    if (DataUtils::tempCharacterVersus->empty()) return 0;
    const CharacterState hero = DataUtils::tempCharacterVersus->front();
    int i = 0;
    for (const IndexInformation* r : listHeros) {
        if (!Available(*r)) continue;
        if (r->id == hero) return i;
        ++i;
    }
    return 0;
}

// Replaces a jump still waiting, so the latest request wins. Five cells per row turn position 12
// into row 2, which is treated as the top, while position 17 gives row 3 and a real jump. No
// routine is started on an inactive panel; onEnable reloads and asks again.
void VersusManagerUI::ScrollList() {
    if (jumpRunning) stopRoutine(jumpRunning);
    jumpRunning = {};
    const int per = numberOfCellsPerRow > 0 ? numberOfCellsPerRow : 1;
    int row = CountUnlock() / per;
    if (row < 3) row = 0;
    if (gameObject().activeInHierarchy()) jumpRunning = startRoutine(JumpLater(row));
}

void VersusManagerUI::TitleAfterMessage() {
    if (gameObject().activeInHierarchy()) startRoutine(VersusTitleLater());
}

plat::Routine VersusManagerUI::VersusTitleLater() {
    // A box that doesn't exist counts as closed, so the wait can't hang on it. The title is set
    // one frame later, after whatever the closing frame did to the top bar.
    co_await plat::wait::until([] {
        MessengeDialog* box = MessengeDialog::Instance();
        return !box || !box->gameObject().activeInHierarchy();
    });
    co_await plat::wait::nextFrame();
    if (TopMenu* top = TopMenu::Instance()) top->setTitleTournament(TopMenu::key_VERSUS, true);
}

// Waits a frame so that a reload made in the same call is behind it. The target is the row before
// the hero's: row 3 jumps to index 2, and row 0 would give -1, so it sets the scroll position to 0
// instead.
plat::Routine VersusManagerUI::JumpLater(int row) {
    co_await plat::wait::nextFrame();
    jumpRunning = {};
    if (plat::ui::ScrollList* list = vScroller.get()) {
        if (row - 1 < 0)
            list->setScrollPosition(0);
        else
            list->jumpToDataIndex(row - 1, 0, 0, true, vScrollerTweenTime, vScrollerTweenType);
    }
}

int VersusManagerUI::numberOfCells(plat::ui::ScrollList&) {
    const int n = static_cast<int>(listHeros.size());
    const int per = numberOfCellsPerRow > 0 ? numberOfCellsPerRow : 1;
    // Rounds up so that a partly filled last row counts: 12 heroes at 5 per row give 16 / 5 = 3
    // rows, and an empty list gives 4 / 5 = 0.
    return (n + per - 1) / per;
}

float VersusManagerUI::cellViewSize(plat::ui::ScrollList&, int) { return kRowHeight; }

plat::ui::ScrollCell* VersusManagerUI::cellView(plat::ui::ScrollList& list, int dataIndex) {
    if (!rowTemplate) return nullptr;
    plat::ui::ScrollCell* cell = list.getCellView(*rowTemplate);
    auto* row = dynamic_cast<GroupVesusCell*>(cell);
    if (!row) return cell;
    // Row 2 with five per row starts at hero 10 and is named "Cell 10 to 14". The last row's name
    // may run past the end of the list, since it isn't cut to the number of heroes.
    const int first = dataIndex * numberOfCellsPerRow;
    row->gameObject().setName("Cell " + std::to_string(first) + " to " +
                              std::to_string(first + numberOfCellsPerRow - 1));
    row->SetData(listHeros, first, this);
    return cell;
}

// ---------------------------------------------------------------------------------------------
// Highlights and bursts

void VersusManagerUI::ResetHightLight(bool isPlayer) {
    for (const plat::Ref<plat::ParticleSystem>& p : isPlayer ? particlePlayer : particleEnemy)
        if (plat::ParticleSystem* effect = p.get()) {
            effect->stop();
            effect->gameObject().setActive(false);
        }
}

// An index outside the side's list is ignored. Build adds one effect per side, so 0 is the index
// in use.
void VersusManagerUI::SetHightLight(bool isShow, bool isPlayer, int index) {
    const auto& list = isPlayer ? particlePlayer : particleEnemy;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    plat::ParticleSystem* effect = list[static_cast<size_t>(index)].get();
    if (!effect) return;
    effect->gameObject().setActive(isShow);
    if (isShow)
        effect->play();
    else
        effect->stop();
}

void VersusManagerUI::StartParcleSelect(plat::ParticleSystem* particle, float timeDestroy) {
    if (burstRunning) stopRoutine(burstRunning);
    burstRunning = {};
    if (particle && gameObject().activeInHierarchy()) burstRunning = startRoutine(Burst(particle, timeDestroy));
}

// The Ref is read again after the wait because the effect may have gone in the meantime.
plat::Routine VersusManagerUI::Burst(plat::Ref<plat::ParticleSystem> particle, float seconds) {
    if (plat::ParticleSystem* p = particle.get()) {
        p->gameObject().setActive(true);
        p->play();
    }
    co_await plat::wait::seconds(seconds);
    if (plat::ParticleSystem* p = particle.get()) {
        p->stop();
        p->gameObject().setActive(false);
    }
    burstRunning = {};
}

// ---------------------------------------------------------------------------------------------
// Trial cooldown

int VersusManagerUI::TrialRemaining() {
    const plat::DateTime now = plat::Clock::now();
    const plat::DateTime start = trialStart().value_or(now);
    // A start 100 seconds ago leaves 800. A start in the future would leave more than 900 and one
    // long past less than 0, so the result is clamped before it is narrowed to int.
    const int64_t left = kTrialCooldown - (now.totalSeconds() - start.totalSeconds());
    return static_cast<int>(std::clamp<int64_t>(left, 0, kTrialCooldown));
}

std::string VersusManagerUI::TrialText(int seconds) {
    const int s = std::max(seconds, 0);
    char text[16];
    // 899 seconds give 14 and 59, 61 give "1:01". The minutes wrap at 60, which lies well above
    // the 15 a cooldown can reach.
    std::snprintf(text, sizeof text, "%d:%02d", (s / 60) % 60, s % 60);
    return text;
}

// A start already stored is kept, so a second call doesn't lengthen a running cooldown. The flag
// is what onEnable reads to resume it.
void VersusManagerUI::SaveTime_Trail() {
    if (!Utils::isHashkey(kTrialDateKey)) Utils::SetString(kTrialDateKey, plat::Clock::now().toIso());
    Utils::SetBool(kTrialRunningKey, true);
}

// Stops the earlier countdown first so that two never run side by side.
void VersusManagerUI::InitTimerNextTrail() {
    if (trailRunning) stopRoutine(trailRunning);
    trailRunning = {};
    if (plat::GameObject* panel = trailNextObject.get()) panel->setActive(true);
    if (gameObject().activeInHierarchy()) trailRunning = startRoutine(CountdownTrail());
}

// In the CPU phase the hero goes through OnClicked again so that it is stored as the opponent once
// available; in the player's phase redrawing the card is enough, as Pick does the storing.
void VersusManagerUI::InitPlayerTrail() {
    isNextTrail = true;
    if (!currentInfor) return;
    if (isSelectCPU.get())
        OnClicked(currentInfor->id);
    else
        showCard(false, *currentInfor);
}

// Owns the cooldown from its start, or its resumption, to the deletion of its keys. If the time
// ran out while nothing was counting, remaining is 0, the loop is skipped and the clean-up follows
// directly.
plat::Routine VersusManagerUI::CountdownTrail() {
    // A start that cannot be read, or one in the future (the clock was set back), is stored
    // again so that the cooldown never runs longer than its 900 seconds from here.
    const std::optional<plat::DateTime> start = trialStart();
    if (!start || *start > plat::Clock::now()) {
        if (Utils::isHashkey(kTrialDateKey))
            plat::Log::error("VersusManagerUI: the trial cooldown's start \"", Utils::GetString(kTrialDateKey, ""),
                             "\" is unreadable or in the future; it starts again from now");
        anchorTrial(kTrialCooldown);
    }
    int remaining = TrialRemaining();
    // Set before RefreshActiveCellViews because the cells read it to decide on their trial badges;
    // the same order holds at the end.
    isNextTrail = remaining > 0;
    if (plat::GameObject* panel = trailNextObject.get()) panel->setActive(isNextTrail.get());
    RefreshActiveCellViews();
    while (remaining > 0) {
        co_await plat::wait::realSeconds(1);
        // Set back meanwhile: what was left stays left.
        if (const std::optional<plat::DateTime> s = trialStart(); !s || *s > plat::Clock::now()) anchorTrial(remaining);
        remaining = TrialRemaining();
        if (plat::ui::Text* text = txt_nextTrail.get()) text->setText(TrialText(remaining));
    }
    Utils::DeleteKey(kTrialDateKey);
    Utils::DeleteKey(kTrialRunningKey);
    if (plat::GameObject* panel = trailNextObject.get()) panel->setActive(false);
    isNextTrail = false;
    trailRunning = {};
    if (UnlockCharacterVersus* dialog = lockedDialog()) dialog->InitButtonData();
    RefreshActiveCellViews();
}

// ---------------------------------------------------------------------------------------------
// Look

void VersusManagerUI::registerTemplates() {
    // Build loads the row template from this path, so registration has to come first.
    plat::Resources::add(kRowPath, plat::Template::makeUi("Row", GroupVesusCell::Build));
}

VersusManagerUI& VersusManagerUI::Build(plat::GameObject& parent) {
    plat::GameObject* panel = DialogLayout::panel(&parent, "VersusManagerUI", "panel_versus");
    // Inactive before the component is added, so that onEnable doesn't run while the references
    // below are still empty.
    panel->setActive(false);
    auto& self = panel->addComponent<VersusManagerUI>();
    self.rowTemplate = plat::Resources::load(kRowPath);

    // The grid in the middle, under its heading.
    DialogLayout::label(panel, "txt_title", {0, 390}, "TITLECHOOSEVERSUS", {760, 70});
    plat::GameObject* viewport = plat::GameObject::createUI("vScroller", panel);
    viewport->rectTransform()->setAnchoredPosition({0, 40});
    // Four rows are in view: 4 * 142.1 = 568.4 high.
    viewport->rectTransform()->setSizeDelta({720, 4 * kRowHeight});
    self.vScroller = &viewport->addComponent<plat::ui::ScrollList>();

    // A side: its title, its marker, its figure (with a highlight and a pick burst) and card.
    struct Side {
        const char* prefix;
        const char* title;
        float x;
    };
    for (const Side side : {Side{"player", "VERSUSPLAYER", -660}, Side{"cpu", "VERSUSCPU", 660}}) {
        // The sign of x tells the sides apart: -660 is the player's, 660 the CPU's.
        const bool cpu = side.x > 0;
        const std::string p = side.prefix;
        DialogLayout::label(panel, "txt_" + p, {side.x, 390}, side.title, {480, 60});
        plat::GameObject* marker = plat::GameObject::createUI(cpu ? "selectedEmemy" : "selectPlayer", panel);
        marker->rectTransform()->setAnchoredPosition({side.x, 335});
        marker->rectTransform()->setSizeDelta({300, 44});
        marker->addComponent<plat::ui::Image>("marker_picking").setRaycastTarget(false);
        DialogLayout::label(marker, "txt", {0, 0}, "VERSUSPICKING", {280, 40});
        (cpu ? self.selectedEmemy : self.selectPlayer) = marker;

        plat::GameObject* glow = plat::GameObject::createUI(p + "Highlight", panel);
        glow->rectTransform()->setAnchoredPosition({side.x, 80});
        (cpu ? self.particleEnemy : self.particlePlayer).emplace_back(&glow->addComponent<plat::ParticleSystem>());
        glow->setActive(false);

        AddAnimatorSpine& figure =
            AddAnimatorSpine::Build(panel, cpu ? "cpuSkeleton" : "playerSkeleton", {side.x, 80}, {420, 440});
        (cpu ? self.cpuSkeleton : self.playerSkeleton) = figure.skeleton;

        plat::GameObject* burst = plat::GameObject::createUI(p + "PickBurst", panel);
        burst->rectTransform()->setAnchoredPosition({side.x, 80});
        (cpu ? self.particlePickEnemy : self.particlePickPlayer) = &burst->addComponent<plat::ParticleSystem>();
        burst->setActive(false);

        (cpu ? self.inforCom : self.inforPlayer) =
            &InforCharacter::Build(panel, cpu ? "inforCom" : "inforPlayer", {side.x, -290}, figure.skeleton.get());
    }

    // The trial cooldown under the grid, then Pick and Fight.
    plat::GameObject* trial = plat::GameObject::createUI("trailNextObject", panel);
    trial->rectTransform()->setAnchoredPosition({0, -290});
    trial->rectTransform()->setSizeDelta({620, 56});
    trial->addComponent<plat::ui::Image>("panel_trial").setRaycastTarget(false);
    DialogLayout::label(trial, "txt_label", {-90, 0}, "NEXTTRIAL", {400, 44});
    // Starts empty and gets its first text one second into the countdown.
    self.txt_nextTrail = &DialogLayout::text(trial, "txt_nextTrail", {210, 0}, {}, {160, 44});
    trial->setActive(false);
    self.trailNextObject = trial;

    self.btn_pick = &DialogLayout::button(panel, "btn_pick", {-200, -410}, "BtnPick", {340, 110});
    // Depends on the button's label being its first child.
    self.txt_pick = self.btn_pick->gameObject().child(0)->getComponent<plat::LocalizedLabel>();
    self.btn_Fight = &DialogLayout::button(panel, "btn_Fight", {200, -410}, "FIGHT", {340, 110});

    // Both dialogs hang under parent, not under the panel, so hiding the panel doesn't hide them.
    DialogPowerUp::Build(parent);
    UnlockCharacterVersus::Build(parent);
    return self;
}
