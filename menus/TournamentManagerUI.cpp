/*
 * Runs a one-on-one knockout tournament: the player is team 0, and matches between other teams are
 * drawn at random. The bracket lives in RootManager, and each team's list of wins and losses
 * decides who is unbeaten, who meets next, the round and the champion. Opening the screen loads or
 * creates the bracket, then applies the result of a fight started here. That fight runs in another
 * scene, so its pending flags are static and both sides' heroes are handed over through DataUtils.
 * A finished bracket leads to a claim or a replay.
 */
#include "menus/TournamentManagerUI.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/DialogLayout.h"
#include "core/DialogManager.h"
#include "core/EnumNames.h"
#include "core/MessengeDialog.h"
#include "core/ModeData.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/HomeMenu.h"
#include "menus/ModeManagerUI.h"
#include "menus/TopMenu.h"
#include "menus/TournamentTeam.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/loc/Localization.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rewards/ResutlsDialog.h"
#include "services/AdsManager.h"
#include "services/HandleFireBase.h"

namespace {

void click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}

// Switches the whole game object that carries the component. An empty reference is skipped, so
// callers need not check which parts of the screen exist.
template <class T>
void setShown(const plat::Ref<T>& ref, bool shown) {
    if (T* p = ref.get()) p->gameObject().setActive(shown);
}
// For a reference to a game object the compiler prefers this non-template overload, so the object
// is switched directly.
void setShown(const plat::Ref<plat::GameObject>& ref, bool shown) {
    if (plat::GameObject* p = ref.get()) p->setActive(shown);
}

std::string aiName() { return std::string(kTypeAiNames.name(DataUtils::type_AI.get())); }

void logEvent(const std::string& name) {
    if (HandleFireBase* analytics = HandleFireBase::Instance()) analytics->LogEventWithString(name);
}

// Gives the address of an element of rows, so the result must not outlive that vector. Later rows
// of the same kind are ignored.
const RewardEmpty* firstOfKind(const std::vector<RewardEmpty>& rows, RewardEmpty::TypeReward kind) {
    for (const RewardEmpty& r : rows)
        if (r.typeReward == kind) return &r;
    return nullptr;
}

// The row's amount at the bracket's level, or -1 (none) when the row or its entry is missing.
int amountAt(const RewardEmpty* row) {
    // The AI level is the index into the row's amounts: with amounts {10, 20, 30}, level 2 gives
    // 30 and level 3 gives -1.
    const int level = static_cast<int>(DataUtils::type_AI.get());
    if (!row || level < 0 || static_cast<size_t>(level) >= row->detalReward.size()) return -1;
    return row->detalReward[static_cast<size_t>(level)];
}

}  // namespace

// Returns the live list, so changes to a record change the bracket itself. Without a RootManager a
// local static list stands in, which keeps the returned reference valid.
std::vector<TournamentEmpty>& TournamentManagerUI::tournamentEmpties() const {
    static std::vector<TournamentEmpty> none;
    RootManager* root = RootManager::Instance();
    return root ? root->tournameDatabase.tournamentEmpties : none;
}

void TournamentManagerUI::save(const char* why) {
    if (RootManager* root = RootManager::Instance()) root->SaveTournamment(why);
}

// ---------------------------------------------------------------------------------------------
// A new bracket

CharacterState TournamentManagerUI::GetOneRandom(const std::vector<IndexInformation*>& heroes) {
    // Heroes are not removed once drawn, so several teams can get the same one.
    if (heroes.empty()) return CharacterState::None;
    const int count = static_cast<int>(heroes.size());
    // Draws 0 .. count-2: the list's last hero is never drawn, and a list of one gives it.
    const int r = drawRange->operator bool() ? drawRange.get()(0, count - 1) : plat::Random::range(0, count - 1);
    // The clamp keeps the index inside the list whatever number a replacement drawRange function
    // returns.
    return heroes[static_cast<size_t>(std::clamp(r, 0, count - 1))]->id;
}

// Builds the player's record from the first hero of the current selection. The selection is taken
// by reference, so a random hero picked for an empty one is stored there too.
TournamentEmpty TournamentManagerUI::GetListPlayer(int id, bool isLeft, bool isPlay) {
    std::vector<CharacterState>& team = DataUtils::characterStates.get();
    if (team.empty() || team.front() == CharacterState::None) {
        team.clear();
        if (RootManager* root = RootManager::Instance()) team.push_back(root->GetRandomCharacter(team));
    }
    TournamentEmpty record;
    record.idTeam = id;
    record.idCharacter = team.empty() ? CharacterState::None : team.front();
    record.isLeft = isLeft;
    record.isPlayer = isPlay;
    return record;
}

TournamentEmpty TournamentManagerUI::GetListTournamment(int id, bool isLeft, bool isPlay,
                                                        const std::vector<IndexInformation*>& heroes) {
    TournamentEmpty record;
    record.idTeam = id;
    record.isLeft = isLeft;
    record.isPlayer = isPlay;
    record.idCharacter = GetOneRandom(heroes);
    return record;
}

// Replaces the bracket in memory and in the save. The player must be added first, because the rest
// of the class takes list.front() as the player and the order of the list fixes the pairings.
void TournamentManagerUI::NewCreateTournamment() {
    match_state = STATE_TOUR::NONE;
    std::vector<TournamentEmpty>& list = tournamentEmpties();
    list.clear();
    RootManager* root = RootManager::Instance();
    if (root) root->DeleteTournament();
    const std::vector<IndexInformation*> heroes = root ? root->GetListToHeros() : std::vector<IndexInformation*>{};
    list.reserve(kTeams);
    list.push_back(GetListPlayer(0, true, true));
    // Ids 1 to 7 join the player on the left side and ids from 8 up go to the right, the same
    // split that Build uses for the rows.
    for (int id = 1; id < kTeams; ++id) list.push_back(GetListTournamment(id, id < 8, false, heroes));
    InitTeam();
    save("new tournament");
    // The selection is set from the record just made, so the fight uses the hero that the bracket
    // shows.
    DataUtils::characterStates = Utils::GetCharacters(list.front().idCharacter);
}

// ---------------------------------------------------------------------------------------------
// Opening the screen

void TournamentManagerUI::showTournamment() {
    // The order below matters: showTournammentData must have the bracket in place before the round
    // text and CheckedWin read it.
    gameObject().setActive(true);
    isFailedTournament = false;
    for (auto* b : {&btn_claim, &btn_fight, &btn_resart, &btn_replay}) setShown(*b, false);
    if (TopMenu* top = TopMenu::Instance()) top->setTitleTournament(TopMenu::key_Tournament, true);
    if (TournamentTeam* champion = teamWin.get()) champion->setAvatarDefualt(avatarDefualt);
    showTournammentData();
    // Win may have raised a banner for a bracket that was already finished. It is taken down here,
    // while the claim or replay button stays, and CheckedWin raises it again for a result that has
    // just come in.
    setShown(aWin, false);
    setShown(aLose, false);
    // The label shows the round the player is in, also for a reopened bracket.
    const std::vector<TournamentEmpty>& list = tournamentEmpties();
    RoundText(list.empty() ? std::vector<bool>{} : list.front().matchResutls);
    CheckedWin();
}

void TournamentManagerUI::showTournammentData() {
    // Without a saved bracket (or with one its reader refused and kept aside) a new one is
    // made, and shown ready to fight like any other.
    RootManager* root = RootManager::Instance();
    // The save is read when memory holds no bracket, so one already in memory is not overwritten
    // by an older copy.
    if (Utils::isHashkeyData(RootManager::kTournamentKey) && tournamentEmpties().empty() && root)
        root->LoadTournament();
    if (!Utils::isHashkeyData(RootManager::kTournamentKey) || tournamentEmpties().empty()) NewCreateTournamment();
    std::vector<TournamentEmpty>& list = tournamentEmpties();
    if (list.empty()) return;
    DataUtils::characterStates = Utils::GetCharacters(list.front().idCharacter);
    DataUtils::type_character_mode = DataUtils::TYPE_CHARACTER_MODE::ONEVSONE;
    InitTeam();
    UpdateTeam();
    // A full row of wins means that the tournament is over, so the fight buttons stay hidden. Team
    // 0 as champion gets the claim button, any other champion the replay button.
    if (const TournamentEmpty* champion = GetFindWin()) {
        showChampion(*champion);
        const bool mine = champion->idTeam == 0;
        Win(mine, mine);
        return;
    }
    setShown(objRound, true);
    setShown(btn_claim, false);
    setShown(btn_replay, false);
    setShown(btn_fight, true);
    setShown(btn_resart, true);
}

void TournamentManagerUI::InitTeam() {
    std::vector<TournamentEmpty>& list = tournamentEmpties();
    // Rows and records are matched by position. A row without a record gets null, and the
    // addresses point into the list, so this must run again after the list is rebuilt.
    for (size_t i = 0; i < listTeam.size(); ++i)
        if (TournamentTeam* row = listTeam[i].get()) row->Init(i < list.size() ? &list[i] : nullptr, avatarDefualt);
}

void TournamentManagerUI::UpdateTeam() {
    for (auto& ref : listTeam)
        if (TournamentTeam* row = ref.get()) row->CheckedLine();
}

// A team with no results yet counts as unbeaten, so a fresh bracket returns every team. The
// bracket order is kept, which makes neighbours in the result the next opponents: 0 meets 1, 2
// meets 3, and the two winners then meet each other.
std::vector<TournamentEmpty*> TournamentManagerUI::GetJusthFightingCharacters() const {
    std::vector<TournamentEmpty*> unbeaten;
    for (TournamentEmpty& t : tournamentEmpties())
        if (std::find(t.matchResutls.begin(), t.matchResutls.end(), false) == t.matchResutls.end())
            unbeaten.push_back(&t);
    return unbeaten;
}

// The length check matters because all_of is true for an empty list: without it the first team of
// a new bracket would be the champion.
const TournamentEmpty* TournamentManagerUI::GetFindWin() const {
    for (const TournamentEmpty& t : tournamentEmpties())
        if (t.matchResutls.size() == static_cast<size_t>(kRounds) &&
            std::all_of(t.matchResutls.begin(), t.matchResutls.end(), [](bool w) { return w; }))
            return &t;
    return nullptr;
}

// Maps the number of matches played to the teams left in the round: one result means the round of
// 8. Four or more give an empty string, which makes RoundText leave the label as it is.
std::string TournamentManagerUI::RoundNumber(size_t results) {
    switch (results) {
        case 0:
            return "16";
        case 1:
            return "8";
        case 2:
            return "4";
        case 3:
            return "2";
        default:
            return {};
    }
}

void TournamentManagerUI::RoundText(const std::vector<bool>& results) {
    const std::string number = RoundNumber(results.size());
    if (number.empty()) return;
    if (plat::LocalizedLabel* label = txt_Round.get()) label->setParameter("ROUND", number);
}

// ---------------------------------------------------------------------------------------------
// Fights and results

void TournamentManagerUI::ClickFightTournament() {
    click();
    const std::vector<TournamentEmpty*> unbeaten = GetJusthFightingCharacters();
    // Without two unbeaten teams there is no match: nothing changes.
    if (unbeaten.size() < 2) return;
    if (TopMenu* top = TopMenu::Instance()) top->Hide();
    // Marks a fight as pending for CheckedWin. The flag and both line-ups must be set before the
    // scene is loaded, since the fight takes place there.
    JustFighting = true;
    DataUtils::characterStates = Utils::GetCharacters(unbeaten[0]->idCharacter);
    DataUtils::enemyStates = Utils::GetCharacters(unbeaten[1]->idCharacter);
    if (DataUtils::SHOW_ADS_QUENTAR.get())
        if (AdsManager* ads = AdsManager::Instance()) ads->showIntertital();
    if (DialogManager* manager = DialogManager::Instance()) manager->ClearStack();
    if (RootManager* root = RootManager::Instance()) root->LoadScene("InGame");
    logEvent("TOURNAMENT_" + aiName() + "_1VS1_PLAY");
}

// Both results are added together, so the two teams stay on the same number of matches. A draw of
// exactly 0.5 goes to a.
void TournamentManagerUI::drawPair(TournamentEmpty& a, TournamentEmpty& b) {
    const float v = drawValue->operator bool() ? drawValue.get()() : plat::Random::value();
    TournamentEmpty& winner = v >= 0.5f ? a : b;
    TournamentEmpty& loser = v >= 0.5f ? b : a;
    winner.matchResutls.push_back(true);
    loser.matchResutls.push_back(false);
}

// Works on a list taken before any result of the round was added; a fresh one would lack the
// losers and shift the pairs. With 8 unbeaten teams and fromPair 1 it draws 2-3, 4-5 and 6-7,
// leaving out the player's own match. An odd last team gets no result.
void TournamentManagerUI::drawRestOfRound(const std::vector<TournamentEmpty*>& unbeaten, size_t fromPair) {
    for (size_t k = fromPair; 2 * k + 1 < unbeaten.size(); ++k) drawPair(*unbeaten[2 * k], *unbeaten[2 * k + 1]);
}

// Prepares the line-ups of the first open pair. With fewer than two unbeaten teams it leaves the
// previous line-ups in place.
void TournamentManagerUI::nextMatch() {
    const std::vector<TournamentEmpty*> unbeaten = GetJusthFightingCharacters();
    if (unbeaten.size() < 2) return;
    DataUtils::characterStates = Utils::GetCharacters(unbeaten[0]->idCharacter);
    DataUtils::enemyStates = Utils::GetCharacters(unbeaten[1]->idCharacter);
}

void TournamentManagerUI::showChampion(const TournamentEmpty& champion) {
    if (TournamentTeam* widget = teamWin.get()) widget->Init(&champion, avatarDefualt);
}

// Applies a finished fight to the bracket. It needs both a pending fight and the PROSS state;
// otherwise it just prepares the next match, so opening the screen without a fight changes no
// results.
void TournamentManagerUI::CheckedWin() {
    std::vector<TournamentEmpty>& list = tournamentEmpties();
    if (match_state.get() != STATE_TOUR::PROSS || !JustFighting.get() || list.empty()) {
        nextMatch();
        return;
    }
    // The result is taken once: a later opening finds nothing pending.
    JustFighting = false;
    match_state = STATE_TOUR::NONE;
    TournamentEmpty& player = list.front();
    // The pointers stay valid through the steps below because results are added inside the records
    // while the list itself keeps its size.
    std::vector<TournamentEmpty*> unbeaten = GetJusthFightingCharacters();
    // If the player is not the first unbeaten team, he has already lost or the bracket has
    // changed, so the pending result is dropped instead of being given to the wrong pair.
    if (unbeaten.size() < 2 || unbeaten[0] != &player) {
        nextMatch();
        return;
    }
    TournamentEmpty& opponent = *unbeaten[1];
    if (DataUtils::isWinMatchTournamment.get()) {
        // Matters for the final: with three results the label is set to 2, and the call after
        // saving, now with four, no longer changes it.
        RoundText(player.matchResutls);
        player.matchResutls.push_back(true);
        opponent.matchResutls.push_back(false);
        drawRestOfRound(unbeaten, 1);
        if (player.matchResutls.size() == static_cast<size_t>(kRounds)) {
            match_state = STATE_TOUR::WIN;
            showChampion(player);
            Win(true, true);
            if (RootManager* root = RootManager::Instance()) root->setTouramentOnce();
        } else {
            nextMatch();
            WinMath();
        }
    } else {
        opponent.matchResutls.push_back(true);
        player.matchResutls.push_back(false);
        drawRestOfRound(unbeaten, 1);
        // The player's own round is complete at this point, so this counts the rounds still to be
        // drawn. If kRounds is 4, a loss in the first match leaves 3.
        const size_t left = static_cast<size_t>(kRounds) - player.matchResutls.size();
        // The unbeaten list is taken anew for each round, because the draw before it has halved
        // the field: 8 teams become 4, then 2, then 1.
        for (size_t round = 0; round < left; ++round) drawRestOfRound(GetJusthFightingCharacters(), 0);
        const TournamentEmpty* champion = &list.front();
        auto wins = [](const TournamentEmpty& t) {
            return std::count(t.matchResutls.begin(), t.matchResutls.end(), true);
        };
        // The strict comparison keeps the earlier team on equal wins. Once all rounds are drawn,
        // the champion has more wins than anyone else.
        for (const TournamentEmpty& t : list)
            if (wins(t) > wins(*champion)) champion = &t;
        RoundText(champion->matchResutls);
        match_state = STATE_TOUR::FAIL;
        showChampion(*champion);
        Win(false, false);
        if (RootManager* root = RootManager::Instance()) root->setTouramentOnce();
    }
    // Saved after the whole round, or the whole rest of the bracket, is settled, so the save does
    // not hold a half-played round.
    save("result applied");
    RoundText(player.matchResutls);
    InitTeam();
    UpdateTeam();
}

// Sets the end-of-tournament look. The claim button needs both flags; every other combination
// offers a replay, marks the tournament as failed and logs the failure.
void TournamentManagerUI::Win(bool isWin, bool isClaim) {
    for (auto* b : {&btn_claim, &btn_fight, &btn_resart, &btn_replay}) setShown(*b, false);
    setShown(objRound, false);
    setShown(aLose, !isWin);
    setShown(aWin, isWin);
    if (isWin && isClaim) {
        setShown(btn_claim, true);
        // ClickedClaim turns the button's input off, so it has to be turned on again for a later
        // victory.
        if (plat::ui::Button* claim = btn_claim.get()) claim->setInteractable(true);
        return;
    }
    setShown(btn_replay, true);
    isFailedTournament = true;
    logEvent("TOURNAMENT_" + aiName() + "_1VS1_FAIL");
}

// The look between rounds after a won match: the player can fight on or start over.
void TournamentManagerUI::WinMath() {
    setShown(btn_fight, true);
    setShown(btn_resart, true);
    setShown(btn_replay, false);
    setShown(btn_claim, false);
}

// ---------------------------------------------------------------------------------------------
// Claim, replay, new tournament

void TournamentManagerUI::ClickedClaim() {
    click();
    const ModeData* table = modeData;
    // A table set on this screen takes precedence over RootManager's.
    if (!table)
        if (RootManager* root = RootManager::Instance()) table = root->modeData;
    const ModeEmpty* row = nullptr;
    if (table && table->modeEmpties.size() > static_cast<size_t>(kModeRow))
        row = &table->modeEmpties[static_cast<size_t>(kModeRow)];
    // Leaves before any button changes, so without a reward row the claim stays available.
    if (!row || row->dataReward.empty()) return;
    const int coins = amountAt(firstOfKind(row->dataReward, RewardEmpty::TypeReward::COIN));
    const int gems = amountAt(firstOfKind(row->dataReward, RewardEmpty::TypeReward::GEM));

    for (auto* b : {&btn_fight, &btn_resart, &btn_claim}) setShown(*b, false);
    setShown(btn_replay, true);
    setShown(aWin, false);
    setShown(aLose, false);
    JustFighting = false;
    // Turned off before the popup opens, so the same victory cannot be claimed twice by a second
    // click.
    if (plat::ui::Button* claim = btn_claim.get()) claim->setInteractable(false);

    ResutlsDialog* popup = ResutlsDialog::Instance();
    if ((coins > 0 || gems > 0) && popup) {
        popup->Show();
        // A kind without an amount is passed as -1, the same value amountAt uses for none.
        popup->setResutltCoin(ResutlsDialog::TYPE_REWARD_X::REWARD_X3, coins, -1, gems, -1);
        // The saved bracket goes in the same write as the reward's credit.
        popup->onCredited = [] {
            if (RootManager* root = RootManager::Instance()) root->DeleteTournament();
        };
        return;
    }
    // With nothing to pay out or no popup there is no credit to wait for, so the bracket is
    // deleted at once.
    if (RootManager* root = RootManager::Instance()) root->DeleteTournament();
}

// Starts the same bracket again: teams, heroes and pairings stay, and only the results are
// cleared. Clearing must come before InitTeam and nextMatch, since both work from the results.
void TournamentManagerUI::ReplayTournament() {
    click();
    for (auto& ref : listTeam)
        if (TournamentTeam* row = ref.get()) row->ResetTeam();
    if (TournamentTeam* champion = teamWin.get()) champion->setAvatarDefualt(avatarDefualt);
    match_state = STATE_TOUR::NONE;
    JustFighting = false;
    std::vector<TournamentEmpty>& list = tournamentEmpties();
    for (TournamentEmpty& t : list) t.matchResutls.clear();
    InitTeam();
    UpdateTeam();
    isFailedTournament = false;
    save("replay");
    setShown(btn_claim, false);
    setShown(btn_fight, true);
    setShown(btn_replay, false);
    setShown(btn_resart, true);
    setShown(aWin, false);
    setShown(aLose, false);
    setShown(objRound, true);
    RoundText(list.empty() ? std::vector<bool>{} : list.front().matchResutls);
    nextMatch();
}

void TournamentManagerUI::NewTournament() {
    click();
    MessengeDialog* box = MessengeDialog::Instance();
    if (!box) return;
    // The answer comes later, when this screen may be gone. The reference then gives null and the
    // callback stops before touching it.
    plat::Ref<TournamentManagerUI> self(this);
    box->SetMessYesNo(plat::Localization::translate("WARNINGRESTARTTOURNAMENT"), [self](bool yes) {
        TournamentManagerUI* bracket = self.get();
        TopMenu* top = TopMenu::Instance();
        if (!yes) {
            // Declining keeps the bracket and gives the top bar its tournament title and back
            // button again.
            if (top) top->setTitleTournament(TopMenu::key_Tournament, true);
            return;
        }
        if (!bracket) return;
        if (TournamentTeam* champion = bracket->teamWin.get()) champion->setAvatarDefualt(bracket->avatarDefualt);
        DataUtils::tempCharacterTournament1vs1->clear();
        DataUtils::characterStates->clear();
        // Removing the key is enough to retire the bracket: showTournammentData makes a new one
        // when the key is missing, even if the old list is still in memory.
        Utils::DeleteKeyData(RootManager::kTournamentKey);
        match_state = STATE_TOUR::NONE;
        JustFighting = false;
        HomeMenu* home = bracket->homeMenu.get();
        ModeManagerUI* modes = bracket->modeManagerUI.get();
        if (top) {
            // The player goes back to choosing a hero, and the back index tells the top bar that
            // this choice was reached from the tournament.
            top->SetDialog(nullptr, TopMenu::key_ChangHero, DataUtils::TypeBack::SCENE);
            top->SetAbstractBehaviour(home, modes, TopMenu::INDE_TOURNAMENT_ONE);
        }
        if (modes) {
            modes->SetAbstractBehaviour(home, modes);
            modes->ChangHeroStory(TopMenu::INDE_TOURNAMENT_ONE);
        }
        if (home) home->showMode();
    });
    box->Show();
}

// ---------------------------------------------------------------------------------------------
// Layout

TournamentManagerUI& TournamentManagerUI::Build(plat::GameObject& parent) {
    // Built hidden; showTournamment switches it on.
    plat::GameObject* panel = DialogLayout::panel(&parent, "TournamentManagerUI", "panel_tournament");
    panel->setActive(false);
    auto& ui = panel->addComponent<TournamentManagerUI>();
    plat::GameObject* rows = plat::GameObject::createUI("Teams", panel);
    rows->rectTransform()->setSizeDelta({1920, 1080});
    for (int i = 0; i < kTeams; ++i) {
        const bool left = i < 8;
        const int r = left ? i : i - 8;
        const float x = left ? -880.f : 880.f;
        // Both columns start at the same height, 100 units apart: teams 0 and 8 sit at 320, team 7
        // at -380.
        const float y = 320.f - static_cast<float>(r) * 100.f;
        ui.listTeam.emplace_back(
            &TournamentTeam::Build(*rows, "team" + std::to_string(i), x, y, kRounds, left ? 1.f : -1.f));
    }
    ui.teamWin = &TournamentTeam::Build(*panel, "teamWin", 0, 60, 1, 1.f);
    plat::GameObject* round = plat::GameObject::createUI("objRound", panel);
    round->rectTransform()->setAnchoredPosition({0, 280});
    ui.objRound = round;
    ui.txt_Round = &DialogLayout::label(round, "txt_Round", {0, 0}, "TOURNAMENTROUND");
    ui.txt_Round->setParameter("ROUND", "16");
    ui.aWin = DialogLayout::panel(panel, "aWin", "banner_win", {600, 140});
    ui.aWin->rectTransform()->setAnchoredPosition({0, 260});
    ui.aLose = DialogLayout::panel(panel, "aLose", "banner_lose", {600, 140});
    ui.aLose->rectTransform()->setAnchoredPosition({0, 260});
    ui.aWin->setActive(false);
    ui.aLose->setActive(false);
    plat::Ref<TournamentManagerUI> self(&ui);
    // Creates a button, stores it in its field and ties it to a method. The click handler holds a
    // reference instead of a raw pointer, so a click after the screen is destroyed does nothing.
    auto bind = [&](plat::Ref<plat::ui::Button>& field, const char* name, plat::Vector2 at, const char* term,
                    void (TournamentManagerUI::*action)()) {
        plat::ui::Button& b = DialogLayout::button(panel, name, at, term);
        field = &b;
        b.onClick.connect([self, action] {
            if (TournamentManagerUI* t = self.get()) (t->*action)();
        });
    };
    // Fight, replay and claim share one position, so the code that changes the look must show at
    // most one of them at a time.
    bind(ui.btn_fight, "btn_fight", {0, -200}, "FIGHT", &TournamentManagerUI::ClickFightTournament);
    bind(ui.btn_resart, "btn_resart", {0, -340}, "NEWTOURNAMENT", &TournamentManagerUI::NewTournament);
    bind(ui.btn_replay, "btn_replay", {0, -200}, "REPLAY", &TournamentManagerUI::ReplayTournament);
    bind(ui.btn_claim, "btn_claim", {0, -200}, "CLAIM", &TournamentManagerUI::ClickedClaim);
    return ui;
}
