/*
 * Runs the game-wide services that outlive a single screen: scene switches behind a loading
 * overlay, the hero roster with its unlocks and packs, wallet payments, fight results, the saved
 * tournament and the quest counters. The first enable prepares saved data, then the roster, which
 * most roster queries read through _listCharacter. Fight results and purchases write to the key
 * store through Utils and DataUtils, then refresh whichever screens ScreenLink finds. Quest events
 * add to stored counters, and NotificationChecked turns those counters into red dots. Scene
 * switches exclude each other through switching_.
 */
#include "core/RootManager.h"

#include <algorithm>
#include <cctype>

#include "core/Charactor.h"
#include "core/DataStory.h"
#include "core/DataUtils.h"
#include "core/HeroPacks.h"
#include "core/HomeBadges.h"
#include "core/HomeOffers.h"
#include "core/LoadingDialog.h"
#include "core/ModeData.h"
#include "core/QuestData.h"
#include "core/RoyalCollectingController.h"
#include "core/RoyalItemDisplayer.h"
#include "core/ScreenLink.h"
#include "core/ShopOffers.h"
#include "core/TopBar.h"
#include "core/TournamentJson.h"
#include "core/TournamentMatch.h"
#include "core/Utils.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/app/Statics.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/time/AsyncOperation.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/HandleFireBase.h"

namespace {
// The start-up hook runs once per process, however often the root is enabled.
plat::ProcessStatic<bool> gStartedUp{false};
}  // namespace

// A root that is not the registered instance returns before the flag is set, so it cannot use up
// the single start-up run.
void RootManager::onEnable() {
    if (!isRegisteredInstance() || gStartedUp) return;
    gStartedUp = true;
    plat::Application::setTargetFrameRate(2000);
    plat::Log::setEnabled(!enableLog);
    DataUtils::init();
    LoadTournament();
    TournamentMatch::JustFighting = false;
    TournamentMatch::match_state = TournamentMatch::STATE_TOUR::NONE;
    InitDataCharacter();
}

// A routine cut off at a wait never reaches its own reset of switching_, so the flag is cleared
// here; left set, it would make LoadScene refuse every later switch.
void RootManager::onDestroy() {
    switching_ = false;
    Singleton<RootManager>::onDestroy();
}

// A second request during a switch is dropped, not queued; a caller that still needs it must ask
// again later.
void RootManager::LoadScene(const std::string& nameScene) {
    if (switching_) {
        plat::Log::warning("scene switch to '", nameScene, "' ignored: another switch is under way");
        return;
    }
    startRoutine(LoadWithLoading(nameScene));
}

void RootManager::LoadScene(int sceneID) {
    if (switching_) {
        plat::Log::warning("scene switch to build index ", sceneID, " ignored: another switch is under way");
        return;
    }
    startRoutine(LoadWithLoading(sceneID));
}

// The bar is paced by random steps, not by real loading, which starts only after it is full. Each
// frame adds 0.5 to 5.5 points, so filling takes between 19 frames (100 / 5.5) and 200 frames (100
// / 0.5). The cap at 100 makes the last reported progress exactly 1.
plat::Routine RootManager::FillOverlayBar() {
    LoadingDialog* overlay = LoadingDialog::Instance();
    if (overlay) overlay->LoadingShow();
    float count = 0;
    while (count < 100) {
        count = std::min(count + plat::Random::range(0.5f, 5.5f), 100.f);
        // The overlay is fetched again on each pass because it may have gone during the frame
        // wait; without one the bar still runs its course.
        if ((overlay = LoadingDialog::Instance())) overlay->LoadingProgress(count / 100.f);
        co_await plat::wait::nextFrame();
    }
}

// Loads by build index. Unlike the overload by name, it closes the overlay just before letting the
// scene activate and keeps no minimum display time.
plat::Routine RootManager::LoadWithLoading(int sceneIndex) {
    switching_ = true;
    co_await FillOverlayBar();
    plat::Log::info("SceneID : ", sceneIndex);
    auto op = plat::SceneManager::current().loadAsync(sceneIndex);
    // No operation means the load could not start. The overlay and the flag must both be undone
    // here, or the screen stays covered and every later switch is refused.
    if (!op) {
        if (auto* overlay = LoadingDialog::Instance()) overlay->LoadingEnd();
        switching_ = false;
        co_return;
    }
    op->setAllowActivation(false);
    while (!op->isDone()) {
        // The new scene is held back until progress reaches 0.9. The loop then goes on until the
        // operation reports done, so this branch may run on several frames and its calls must bear
        // repeating.
        if (op->progress() >= 0.9f) {
            if (auto* overlay = LoadingDialog::Instance()) overlay->LoadingEnd();
            op->setAllowActivation(true);
        }
        co_await plat::wait::nextFrame();
    }
    switching_ = false;
}

// The name is taken by value so that the routine owns its copy; a reference could dangle once the
// caller returns and the routine resumes after a wait.
plat::Routine RootManager::LoadWithLoading(std::string sceneName) {
    switching_ = true;
    co_await FillOverlayBar();
    auto op = plat::SceneManager::current().loadAsync(sceneName);
    if (!op) {
        if (auto* overlay = LoadingDialog::Instance()) overlay->LoadingEnd();
        switching_ = false;
        co_return;
    }
    op->setAllowActivation(false);
    // The overlay stays up at least 1 s after the real load starts; counted in real time so a
    // switch made while the game is paused ends too.
    float t = 0;
    while (!op->isDone()) {
        t += plat::Time::unscaledDeltaTime();
        if (op->progress() >= 0.9f) op->setAllowActivation(true);
        co_await plat::wait::nextFrame();
    }
    // Time spent loading counts towards the second: a load that took 0.4 s waits about 0.6 s more
    // here, and one that took 1.2 s skips this loop.
    while (t < 1.f) {
        co_await plat::wait::nextFrame();
        t += plat::Time::unscaledDeltaTime();
    }
    if (auto* overlay = LoadingDialog::Instance()) overlay->LoadingEnd();
    switching_ = false;
}

HomeMenu* RootManager::GetHomeMenu() const { return mHomeMenu.get(); }

// ---------------------------------------------------------------------------------------------
// Menu services

void RootManager::LoadSkeletonIdle(plat::SkeletonGraphic* skeleton, const std::string& assetReference,
                                   std::function<void()> loadSuccess) {
    // With no figure or an empty address nothing starts, and loadSuccess is not called.
    if (!skeleton || assetReference.empty()) return;
    // One reference is kept per address in idleReferences_; a repeated request finds the existing
    // entry instead of adding another.
    auto [it, fresh] = idleReferences_.try_emplace(assetReference, assetReference);
    startRoutine(IeLoadIdleAssetReference(skeleton, it->second, std::move(loadSuccess)));
}

// The figure is disabled while its data loads and enabled again whether the load succeeds or
// fails. It is held through a Ref because its object can be destroyed during a wait. loadSuccess
// runs only after new data is set and initialized.
plat::Routine RootManager::IeLoadIdleAssetReference(plat::Ref<plat::SkeletonGraphic> skeleton,
                                                    plat::AssetRef<plat::SkeletonData> assetReference,
                                                    std::function<void()> loadSuccess) {
    if (auto* figure = skeleton.get()) figure->setEnabled(false);
    if (assetReference.isValid()) {
        co_await plat::wait::nextFrame();
        // An earlier load that is still running is waited for rather than taken half-done.
        if (!assetReference.isDone()) co_await plat::wait::operation(assetReference.operationHandle());
    } else {
        co_await plat::wait::operation(assetReference.loadAsync());
    }
    // The pointer is read again after the waits; the one used before them may no longer be valid.
    plat::SkeletonGraphic* figure = skeleton.get();
    if (!figure) co_return;
    std::shared_ptr<const plat::SkeletonData> data = assetReference.asset();
    // A failed load shows the figure again with whatever data it had, so a bad address does not
    // leave it hidden.
    if (!data) {
        plat::Log::warning("LoadSkeletonIdle: nothing loaded from '", assetReference.address(), "'");
        figure->setEnabled(true);
        co_return;
    }
    figure->setSkeletonData(std::move(data));
    figure->initialize(true);
    figure->setEnabled(true);
    if (loadSuccess) loadSuccess();
}

// Gives the coin or gem controller its fly targets. Until a screen has done so, payEffect pays
// without icons.
void RootManager::SetTagertRoyal(bool isCoin, plat::Transform* itemDisplayer, plat::Transform* posPosition) {
    RoyalCollectingController* controller = (isCoin ? royalCollectingCoin : royalCollectingGems).get();
    if (!controller) return;
    controller->itemDisplayer = itemDisplayer;
    controller->popPosition = posPosition;
}

void RootManager::SelectedButton(int indexSpr, plat::ui::Button* btn, const std::string& color,
                                 const std::string* txt) {
    applyButtonLook(indexSpr, btn, color, txt, false);
}

void RootManager::UnSelectedButon(int indexSpr, plat::ui::Button* btn, const std::string& color,
                                  const std::string* txt) {
    if (!btn) plat::Log::info("btn NULL");
    applyButtonLook(indexSpr, btn, color, txt, true);
}

// Shared by SelectedButton and UnSelectedButon, which differ only in whether missing parts are
// logged. The label is expected on the button's first child; without it the sprite still changes
// but text and colour do not.
void RootManager::applyButtonLook(int indexSpr, plat::ui::Button* btn, const std::string& color, const std::string* txt,
                                  bool report) {
    if (!btn) return;
    // A negative index or an empty sprite list leaves the button untouched, label included. An
    // index past the end falls back to sprite 0 instead: with 3 sprites, index 5 shows sprite 0.
    if (indexSpr < 0 || sprButton.empty()) {
        plat::Log::warning("button look ", indexSpr, " does not exist (", sprButton.size(), " looks)");
        return;
    }
    plat::GameObject& object = btn->gameObject();
    const bool inRange = static_cast<size_t>(indexSpr) < sprButton.size();
    if (auto* image = object.getComponent<plat::ui::Image>())
        image->setSprite(sprButton[inRange ? static_cast<size_t>(indexSpr) : 0]);
    plat::GameObject* child = object.childCount() > 0 ? object.child(0) : nullptr;
    auto* label = child ? child->getComponent<plat::ui::Text>() : nullptr;
    if (!label) {
        if (report) plat::Log::info(child ? "textMesh NULL: " : "transText NULL: ", object.name());
        return;
    }
    // A null txt keeps the present wording; the colour is applied either way.
    if (txt)
        label->setText(*txt);
    else if (report)
        plat::Log::info("txt NULL: ", object.name());
    Utils::SetTextColor(label, color);
}

// ---------------------------------------------------------------------------------------------
// Roster, unlocks and packs

void RootManager::InitDataCharacter() {
    // The list holds raw pointers into charactor->indexInformation, so that container must not
    // grow or shrink while the list is in use. It is rebuilt before the pack restore because
    // UnlockedCharacter finds its records through it.
    _listCharacter.clear();
    if (charactor)
        for (IndexInformation& record : charactor->indexInformation) _listCharacter.push_back(&record);
    CheckedPackBuyRestore();
    for (IndexInformation* r : _listCharacter) {
        r->isUsedTrial = false;
        const std::string child = characterStateChild(r->id);
        // The saved unlock flag wins over the unlock type in the record. It is applied before the
        // progress counts are read, so an unlocked hero no longer loads spin or ad counts.
        if (Utils::GetDataBool(kUnlockedKey, false, child)) r->unlockType = UnlockType::None;
        if (r->unlockType == UnlockType::UnlockBySpin)
            r->numberUsedSpin = static_cast<float>(Utils::GetDataInt(kUnlockCountKey, 0, child));
        else if (r->unlockType == UnlockType::UnlockAds)
            r->numberWatchedAds = static_cast<float>(Utils::GetDataInt(kUnlockCountKey, 0, child));
        if (r->unlockType == UnlockType::None) plat::Log::info("01: ", characterStateName(r->id));
    }
}

// Returns the shared record itself, so changes made through the pointer are seen by every roster
// query; null when the id is not in the roster.
IndexInformation* RootManager::GetIndexInformation(CharacterState id) const {
    for (IndexInformation* r : _listCharacter)
        if (r->id == id) return r;
    return nullptr;
}

// Unlocks one form in memory and in the store, then updates pack offers and analytics. An id
// without a roster record returns early and stores nothing.
void RootManager::UnlockedCharacter(CharacterState state) {
    if (state == CharacterState::None) return;
    IndexInformation* r = GetIndexInformation(state);
    if (!r) return;
    const std::string name = characterStateName(state);
    plat::Log::info("CHARACTER UNLOCKED: ", r->name, "_", name);
    r->unlockType = UnlockType::None;
    Utils::SetDataBool(kUnlockedKey, true, characterStateChild(state));
    // Must follow the change of unlockType: the pack check looks at the roster to see whether
    // anything purchasable remains.
    CheckedBuyCharactertoUnlockPack(state);
    if (HandleFireBase* analytics = HandleFireBase::Instance()) {
        std::string event = name;
        // The cast to unsigned char matters because std::toupper is undefined for negative char
        // values. A state named Abc gives the event ABC_UNLOCKED.
        for (char& c : event) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        analytics->LogEventWithString(event + "_UNLOCKED");
    }
}

// Opens only the records whose unlock type HeroPacks counts as purchasable; heroes earned in other
// ways keep their lock.
void RootManager::UnlockedALL() {
    for (IndexInformation* r : _listCharacter)
        if (HeroPacks::isPurchasable(r->unlockType)) {
            r->unlockType = UnlockType::None;
            Utils::SetDataBool(kUnlockedKey, true, characterStateChild(r->id));
        }
}

// Reapplies the packs recorded as taken by unlocking their forms. It needs _listCharacter filled,
// since forms without a record are skipped.
void RootManager::CheckedPackBuyRestore() {
    plat::Log::info("CheckedPackBuyRestore");
    for (HeroPacks::Pack pack : HeroPacks::restoreOrder())
        if (Utils::GetDataBool(kPackTakenKey, false, LocalPriceInapp::child(pack)))
            for (CharacterState form : HeroPacks::formsOf(pack)) UnlockedCharacter(form);
    if (Utils::GetDataBool(kPackTakenKey, false, LocalPriceInapp::child(HeroPacks::Pack::Megaheros_pack)))
        UnlockedALL();
}

void RootManager::CheckedBuyCharactertoUnlockPack(CharacterState state) {
    HomeOffers* home = ScreenLink<HomeOffers>::get();
    ShopOffers* shop = ScreenLink<ShopOffers>::get();
    // Unlocking a single form is enough to hide the pack it belongs to, in the store and on
    // whichever of the two screens is open. Hidden and taken are separate keys: this step does not
    // mark the pack as taken.
    if (std::optional<HeroPacks::Pack> pack = HeroPacks::packOf(state)) {
        Utils::SetDataBool(kPackHiddenKey, true, LocalPriceInapp::child(*pack));
        if (home) home->HidePackage(*pack);
        if (shop) shop->SetPackageHide(*pack, false);
        plat::Log::info("LOG: ", LocalPriceInapp::name(*pack), ": ",
                        Utils::GetDataBool(kPackTakenKey, false, LocalPriceInapp::child(*pack)));
    }
    // Once no purchasable hero is left, or all packs in the restore order are taken, the big pack
    // is recorded as taken too. The next CheckedPackBuyRestore will then run UnlockedALL.
    if (isCheckUnlockedAdd() || CheckedBuyAllPack()) {
        Utils::SetDataBool(kPackTakenKey, true, LocalPriceInapp::child(HeroPacks::Pack::Megaheros_pack));
        if (home) home->HidePackageHome();
        if (shop) shop->SetPackageHide(HeroPacks::Pack::Megaheros_pack, false);
    }
}

// An empty roster also answers true, as none_of does on an empty range.
bool RootManager::isCheckUnlockedAdd() const {
    return std::none_of(_listCharacter.begin(), _listCharacter.end(),
                        [](const IndexInformation* r) { return HeroPacks::isPurchasable(r->unlockType); });
}

bool RootManager::CheckedBuyAllPack() const {
    for (HeroPacks::Pack pack : HeroPacks::restoreOrder())
        if (!Utils::GetDataBool(kPackTakenKey, false, LocalPriceInapp::child(pack))) return false;
    return true;
}

std::vector<IndexInformation*> RootManager::GetListHeroInformation() const {
    std::vector<IndexInformation*> list;
    for (IndexInformation* r : _listCharacter)
        if (r->id != CharacterState::None) list.push_back(r);
    // Unlocked heroes move to the front; the stable partition keeps roster order within both
    // halves, so the screen order does not shuffle between calls.
    std::stable_partition(list.begin(), list.end(),
                          [](const IndexInformation* r) { return r->unlockType == UnlockType::None; });
    return list;
}

std::vector<IndexInformation*> RootManager::GetListToHeros() const { return GetListHeroInformation(); }

std::vector<IndexInformation*> RootManager::GetListHeroVersusInformation() const {
    // Unlike GetListHeroInformation, this copy keeps a record whose id is None.
    std::vector<IndexInformation*> list = _listCharacter;
    // Sort rank: unlocked heroes first, then locked ones with isTrialAds set, then the rest. Equal
    // ranks keep roster order.
    auto group = [](const IndexInformation* r) {
        if (r->unlockType == UnlockType::None) return 0;
        return r->isTrialAds ? 1 : 2;
    };
    std::stable_sort(list.begin(), list.end(),
                     [&group](const IndexInformation* a, const IndexInformation* b) { return group(a) < group(b); });
    return list;
}

std::vector<IndexInformation*> RootManager::GetIndexUnlocked() const {
    std::vector<IndexInformation*> list;
    for (IndexInformation* r : _listCharacter)
        if (r->id != CharacterState::None && r->unlockType == UnlockType::None) list.push_back(r);
    return list;
}

// Draws an unlocked form that is not in the given list, which may be empty to exclude nothing.
// With nothing unlocked it returns a fixed form, so callers get a usable id even from an empty
// roster.
CharacterState RootManager::GetRandomCharacter(const std::vector<CharacterState>& characters) const {
    const std::vector<IndexInformation*> unlocked = GetIndexUnlocked();
    if (unlocked.empty()) return CharacterState::DeadpoolForm1;
    const int size = static_cast<int>(unlocked.size());
    const bool anyFree = std::any_of(unlocked.begin(), unlocked.end(), [&characters](const IndexInformation* r) {
        return std::find(characters.begin(), characters.end(), r->id) == characters.end();
    });
    // Every unlocked form is taken already: a repeat is the only answer.
    if (!anyFree) return unlocked[static_cast<size_t>(plat::Random::range(0, size))]->id;
    // Redraws until a free form comes up. The anyFree test above is what guarantees an end; with
    // 10 unlocked forms and 9 taken it needs about 10 draws on average.
    while (true) {
        const CharacterState drawn = unlocked[static_cast<size_t>(plat::Random::range(0, size))]->id;
        if (std::find(characters.begin(), characters.end(), drawn) == characters.end()) return drawn;
    }
}

// Guarantees a real first hero and may rewrite the caller's team: if the first entry is None, the
// entire team is dropped and replaced by one random unlocked form.
CharacterState RootManager::TakePlayerHero(std::vector<CharacterState>& team) const {
    if (team.empty() || team.front() == CharacterState::None) {
        team.clear();
        team.push_back(GetRandomCharacter(team));
    }
    return team.front();
}

// ---------------------------------------------------------------------------------------------
// Rewards: the whole payment is in the wallet and stored when it starts; the flying icons
// only bring the shown counter up to it.

void RootManager::initRewardCoin(int coinUn, int coinBonus, int gemsUn, int bonusGems) {
    plat::Log::info("COIN : ", coinUn, "-", coinBonus, " ===GEM: ", gemsUn, "-", bonusGems);
    // A negative bonus counts as no bonus: 100 with 20 pays 120, 100 with -1 pays 100. Whether a
    // currency is paid at all depends on its base amount being at least 1, not on the sum.
    const int coins = coinBonus < 0 ? coinUn : coinUn + coinBonus;
    const int gems = bonusGems < 0 ? gemsUn : gemsUn + bonusGems;
    const bool payCoins = coinUn >= 1;
    const bool payGems = gemsUn >= 1;
    // Both currencies are stored together.
    Utils::WriteGroup group;
    if (payGems) Effect_Gem(gems);
    if (payCoins) Effect_Coin(coins);
    group.commit();
}

void RootManager::Effect_Coin(int newValue) {
    plat::Log::info("EFFECT_COIN: ", newValue);
    payEffect(true, newValue);
}

void RootManager::Effect_Gem(int value) { payEffect(false, value); }

void RootManager::payEffect(bool isCoin, int value) {
    // Besides skipping empty payments, this keeps icons above zero for the division below.
    if (value <= 0) return;
    if (isCoin)
        DataUtils::SaveCoin(value);
    else
        DataUtils::SaveGem(value);
    auto refreshTopBar = [isCoin] {
        if (TopBar* top = ScreenLink<TopBar>::get()) isCoin ? top->setCoin() : top->setGem();
    };
    RoyalCollectingController* controller = (isCoin ? royalCollectingCoin : royalCollectingGems).get();
    // hasTargets must be checked before itemDisplayer is used below. The amount is already saved
    // at this point, so missing targets cost only the animation.
    if (!controller || !controller->hasTargets()) {
        plat::Log::info(isCoin ? "EFFECT_COIN" : "EFFECT_GEM", ": no fly targets yet; paid without icons");
        refreshTopBar();
        return;
    }
    plat::Ref<RoyalItemDisplayer> counter = controller->itemDisplayer->gameObject().getComponent<RoyalItemDisplayer>();
    // Hold gets the full amount before the icons start, and Release in the callback gets what the
    // equal shares leave over.
    if (RoyalItemDisplayer* c = counter.get()) c->Hold(value, isCoin);
    // At most 5 icons fly. For 23, each of the 5 stands for 23 / 5 = 4, and the remainder is 23 -
    // 20 = 3. For 5 or less there is one icon per unit and the remainder is 0.
    const int icons = value > 5 ? 5 : value;
    const int remainder = value - (value / icons) * icons;
    // The callback may run after the screen has closed, so it holds the counter through a Ref and
    // looks the top bar up again instead of keeping raw pointers.
    controller->CollectItem(icons, value, isCoin, [counter, remainder, value, isCoin, refreshTopBar] {
        if (RoyalItemDisplayer* c = counter.get()) c->Release(remainder, isCoin);
        if (value > 5) {
            if (isCoin)
                plat::Log::info("EFFECT_COIN: HOAN THANH 1");
            else
                plat::Log::info(DataUtils::Gem.get(), "   ---VALUE :", value);
        }
        refreshTopBar();
    });
}

// ---------------------------------------------------------------------------------------------
// Fight set-up and results

namespace {
const char* modeName(DataUtils::TYPE_MODE mode) {
    switch (mode) {
        case DataUtils::TYPE_MODE::STORY:
            return "STORY";
        case DataUtils::TYPE_MODE::VERSUS:
            return "VERSUS";
        case DataUtils::TYPE_MODE::TOURMENT:
            return "TOURMENT";
        case DataUtils::TYPE_MODE::TRANINING:
            return "TRANINING";
    }
    return "?";
}
const char* stateName(TournamentMatch::STATE_TOUR s) {
    switch (s) {
        case TournamentMatch::STATE_TOUR::NONE:
            return "NONE";
        case TournamentMatch::STATE_TOUR::PROSS:
            return "PROSS";
        case TournamentMatch::STATE_TOUR::WIN:
            return "WIN";
        case TournamentMatch::STATE_TOUR::FAIL:
            return "FAIL";
    }
    return "?";
}
// Updates the top bar if one is open; the balances themselves are saved before this is called.
void refreshWallet() {
    if (TopBar* top = ScreenLink<TopBar>::get()) {
        top->setCoin();
        top->setGem();
    }
}
}  // namespace

// Reads the versus amount for the current AI level. modeData is not tested here, so the caller
// must have done so.
int RootManager::versusReward(int rewardKind) const {
    const auto kind = static_cast<RewardEmpty::TypeReward>(rewardKind);
    const int value = modeData->GetValue(1, kind, DataUtils::type_AI);
    return value < 0 ? 0 : value;  // no reward row or amount of that kind pays nothing
}

// Used for versus fights as well as story. Negative amounts are raised to 0 so that a reward can
// never take money away, and x2Reward multiplies by 3: 50 coins and -1 gems with the flag set pay
// 150 coins and 0 gems.
void RootManager::payStory(int coins, int gems, bool x2Reward) {
    const int factor = x2Reward ? 3 : 1;
    DataUtils::SaveCoin(std::max(coins, 0) * factor);
    DataUtils::SaveGem(std::max(gems, 0) * factor);
    refreshWallet();
}

// Stores the outcome of a fight according to the current mode. The cases leave with break, not
// return, so that the commit at the end is reached on each path.
void RootManager::SetWinGame(bool isWin, int star, bool x2Reward, int /*timeResult*/) {
    // The payout and the progress it pays for are saved together or not at all.
    Utils::WriteGroup group;
    const DataUtils::TYPE_MODE mode = DataUtils::type_mode;
    plat::Log::info("type_mode: ", modeName(mode));
    switch (mode) {
        case DataUtils::TYPE_MODE::TOURMENT: {
            DataUtils::isWinMatchTournamment = isWin;
            // This is a reference into the shared match state, so the assignment changes it for
            // everyone. Only NONE moves on to PROSS; a state already at WIN or FAIL is kept.
            auto& state = TournamentMatch::match_state.get();
            if (state == TournamentMatch::STATE_TOUR::NONE) state = TournamentMatch::STATE_TOUR::PROSS;
            plat::Log::info("MATCH_STATE : ", stateName(state));
            plat::Log::info("COUNT: NENENE :", isWin);
            break;
        }
        case DataUtils::TYPE_MODE::VERSUS: {
            if (!modeData) break;
            int coins = versusReward(static_cast<int>(RewardEmpty::TypeReward::COIN));
            int gems = versusReward(static_cast<int>(RewardEmpty::TypeReward::GEM));
            if (DataUtils::type_character_mode.get() == DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL) {
                // Fractions are cut off before payStory applies its factor: 25 becomes 37, and
                // with x2Reward 111 rather than 112.
                coins = static_cast<int>(coins * 1.5);
                gems = static_cast<int>(gems * 1.5);
            }
            plat::Log::info("COIN: ", coins, "   ", gems, " --- ", static_cast<int>(DataUtils::type_AI.get()));
            payStory(coins, gems, x2Reward);
            break;
        }
        case DataUtils::TYPE_MODE::STORY: {
            const int level = DataUtils::indexLevelStory;
            if (level < 1) {
                plat::Log::error("SetWinGame: story level ", level, " is no level; nothing is stored");
                break;
            }
            if (storyData && GetStoryData(level)) payStory(storyData->GetCoin(), storyData->GetGems(), x2Reward);
            const int unlocked = Utils::GetDataInt(kLevelUnlockedKey, 1);
            plat::Log::info("LEVEL_UNLOCK: ", unlocked, " --- LEVEL ", level, " --STAR-- ", star);
            // Progress only moves forward: finishing level 3 with 3 unlocked opens level 4, while
            // replaying level 2 changes nothing.
            if (level >= unlocked) Utils::SetDataInt(kLevelUnlockedKey, level + 1);
            const std::string child = std::to_string(level);
            // The default of -1 lets a first result of 0 stars be stored; later results replace it
            // only when equal or better.
            if (star >= Utils::GetDataInt(kLevelStarKey, -1, child)) Utils::SetDataInt(kLevelStarKey, star, child);
            // Every 18th level opens a chapter, with nameStory indexed from 0: level 18 opens
            // entry 1, level 36 entry 2. The bounds check covers the end of the last chapter,
            // which has no successor.
            if (level % 18 == 0) {
                const size_t chapter = static_cast<size_t>(level / 18);
                if (chapter < nameStory.size()) Utils::SetDataBool(kChapterOpenKey, true, nameStory[chapter]);
            }
            break;
        }
        case DataUtils::TYPE_MODE::TRANINING:
            break;
    }
    group.commit();
}

void RootManager::SetWinTutorial(bool isWin) {
    if (!isWin) return;
    DataUtils::SaveCoin(200);
    refreshWallet();
}

void RootManager::TranformPopupBack(int PopUp) {
    DataUtils::keyPopup_Back = PopUp;
    plat::Log::info("LOG_POPUP: ", PopUp);
}

// Sets both sides of a story fight from indexLevelStory, which must be set first. The player gets
// the form picked for the story, or a random unlocked one if none was picked. If the level has no
// row, enemyStates keeps its earlier content.
void RootManager::RandomPlayerLevel() {
    const CharacterState chosen = DataUtils::tempCharacterStory;
    DataUtils::characterStates =
        std::vector<CharacterState>{chosen != CharacterState::None ? chosen : GetRandomCharacter({})};
    const StoryEmpty* row = GetStoryData(DataUtils::indexLevelStory);
    if (!row) {
        plat::Log::error("RandomPlayerLevel: no story level ", DataUtils::indexLevelStory.get(), "; no opponent set");
        return;
    }
    DataUtils::enemyStates = Utils::GetCharacters(row->nameCharacter);
    plat::Log::info("DATA: ", characterStateName(row->nameCharacter));
}

// Advances to the following story level and prepares its fight. On the last level it returns false
// and leaves index, AI level and teams unchanged.
bool RootManager::NextLevelStory() {
    const int next = DataUtils::indexLevelStory + 1;
    const StoryEmpty* row = GetStoryData(next);
    if (!row) {
        plat::Log::info("NextLevelStory: level ", next - 1, " is the last story level");
        return false;
    }
    // The index must be stored before RandomPlayerLevel runs, because that method reads it to find
    // the opponent.
    DataUtils::indexLevelStory = next;
    // The cast goes through int, so the values of modeNPC and TYPE_AI have to stay aligned.
    DataUtils::type_AI = static_cast<DataUtils::TYPE_AI>(static_cast<int>(row->modeNPC));
    plat::Log::info("LEVEL AI_01: ", static_cast<int>(row->modeNPC));
    RandomPlayerLevel();
    plat::Log::info("indexLevelStory: ", next);
    return true;
}

// Levels count from 1 while rows count from 0: level 1 is row 0. Anything outside the table gives
// null. The pointer refers into storyEmpties and is valid only while that list is not changed.
const StoryEmpty* RootManager::GetStoryData(int indexLevel) const {
    const StoryEmpty* row = nullptr;
    if (storyData && indexLevel >= 1 && static_cast<size_t>(indexLevel) <= storyData->storyEmpties.size())
        row = &storyData->storyEmpties[static_cast<size_t>(indexLevel - 1)];
    plat::Log::info("indexLevel: ", indexLevel, "---- ", row ? row->strName : std::string());
    return row;
}

// ---------------------------------------------------------------------------------------------
// The saved tournament: one stored entry in every team mode.

void RootManager::LoadTournament() {
    // Cleared first, so that having no saved entry, or an unusable one, ends with an empty
    // tournament instead of leftovers from earlier.
    tournameDatabase.tournamentEmpties.clear();
    if (!Utils::isHashkeyData(kTournamentKey)) return;
    const std::string text = Utils::GetDataString(kTournamentKey, Utils::kNone, "");
    std::string why;
    if (auto teams = TournamentJson::read(text, &why)) {
        tournameDatabase.tournamentEmpties = std::move(*teams);
        return;
    }
    // A bracket the game could not have saved is kept aside under its own entry (never written
    // by play), and the tournament starts empty.
    int slot = 0;
    while (Utils::isHashkeyData(kTournamentBackupKey, std::to_string(slot))) ++slot;
    plat::Log::error("LoadTournament: the saved tournament is unusable (", why, "); kept as ", kTournamentBackupKey,
                     "/", slot, ", a new one starts. It was: ", text);
    // Copy and removal are grouped so that the unreadable text is not deleted without its backup
    // being stored.
    Utils::WriteGroup group;
    Utils::SetDataString(kTournamentBackupKey, text, std::to_string(slot));
    Utils::DeleteKeyData(kTournamentKey);
    group.commit();
}

// SAVE is only a label for the log; what gets stored is the current content of tournameDatabase.
void RootManager::SaveTournamment(const std::string& SAVE) {
    plat::Log::info("NENE: ", SAVE);
    Utils::SetDataString(kTournamentKey, TournamentJson::write(tournameDatabase.tournamentEmpties));
}

// Removes the stored entry only; the teams in tournameDatabase stay in memory until they are
// cleared or loaded again.
void RootManager::DeleteTournament() { Utils::DeleteKeyData(kTournamentKey); }

// ---------------------------------------------------------------------------------------------
// Quest counters and red dots

namespace {
using Quest = QuestEmpty::TYPE_QUEST;
// Holds the same eight quests as kClaimOrder in a different order, so a new daily quest belongs in
// both. QUEST_COMPLETE_ALL_DAILY is in neither, because it depends on the claims of the others.
constexpr Quest kDailyCheckOrder[] = {Quest::QUEST_VERSUS_EASY,         Quest::QUEST_VERSUS_NORMAL,
                                      Quest::QUEST_VERSUS_HARD,         Quest::QUEST_SPIN_3TIME,
                                      Quest::QUEST_WIN_VERSUS_ONCE,     Quest::QUEST_WIN_VERSUS_TWICE,
                                      Quest::QUEST_JOIN_TOURAMENT_ONCE, Quest::QUEST_SPEND_SOME};
// The order the claimed flags are cleared and the quests asked for completion.
constexpr Quest kClaimOrder[] = {Quest::QUEST_JOIN_TOURAMENT_ONCE, Quest::QUEST_SPEND_SOME,
                                 Quest::QUEST_SPIN_3TIME,          Quest::QUEST_VERSUS_EASY,
                                 Quest::QUEST_VERSUS_HARD,         Quest::QUEST_VERSUS_NORMAL,
                                 Quest::QUEST_WIN_VERSUS_ONCE,     Quest::QUEST_WIN_VERSUS_TWICE};
// The achievements that can light the achievement dot; one missing from this list is not looked at
// by NotificationChecked.
constexpr Quest kAchievementCheckOrder[] = {
    Quest::ACHI_LOGIN_7DAYS,     Quest::ACHI_VERSUS_25TIME, Quest::ACHI_JOIN_TOURNAMENT_10TIME,
    Quest::ACHI_SPEND_10000GOLD, Quest::ACHI_SPIN_30TIMES,  Quest::ACHI_SPEND_100GEMS};

int counterOf(Quest kind) { return Utils::GetDataInt(RootManager::kQuestCounterKey, 0, questTypeName(kind)); }
// The presence of the key is the flag, its value is not read. Here the quest name is the key and
// kClaimedChild the child, the reverse of the counters, where the quest name is the child.
bool isClaimed(Quest kind) { return Utils::isHashkeyData(questTypeName(kind), RootManager::kClaimedChild); }

void lightQuest() {
    if (HomeBadges* ui = ScreenLink<HomeBadges>::get()) ui->NotifilecationQuest(true);
}
void lightAchievement() {
    if (HomeBadges* ui = ScreenLink<HomeBadges>::get()) ui->NotifilecationAchivement(true);
}
}  // namespace

// Returns the new total so that callers can compare it with their threshold without reading the
// store again.
int RootManager::addToCounter(QuestEmpty::TYPE_QUEST kind, int amount) {
    const int total = counterOf(kind) + amount;
    Utils::SetDataInt(kQuestCounterKey, total, questTypeName(kind));
    return total;
}

// Counts one event per call; the value argument has no effect.
void RootManager::setQuest(QuestEmpty::TYPE_QUEST typeQuest, int /*value*/) { addToCounter(typeQuest, 1); }

// Also feeds the daily spending quest, so a caller must not call setSpendQuestCoin for the same
// purchase or the daily amount counts twice.
void RootManager::setSpendAchievementCoin(int coinSpend) {
    if (addToCounter(Quest::ACHI_SPEND_10000GOLD, coinSpend) >= 10000) lightAchievement();
    setSpendQuestCoin(coinSpend);
}

void RootManager::setSpendQuestCoin(int coinSpend) {
    if (addToCounter(Quest::QUEST_SPEND_SOME, coinSpend) >= 100) lightQuest();
}

void RootManager::setSpendAchiementGems(int gemsSpend) {
    if (addToCounter(Quest::ACHI_SPEND_100GEMS, gemsSpend) >= 100) lightAchievement();
}

// The same spins count towards both the lasting achievement and the daily quest, each with its own
// counter.
void RootManager::setSpendSpin(int count) {
    if (addToCounter(Quest::ACHI_SPIN_30TIMES, count) >= 30) lightAchievement();
    if (addToCounter(Quest::QUEST_SPIN_3TIME, count) > 3) lightQuest();
}

void RootManager::setTouramentOnce() {
    // Sets the counter to 1 instead of adding, so joining several tournaments in a day leaves it
    // at 1.
    Utils::SetDataInt(kQuestCounterKey, 1, questTypeName(Quest::QUEST_JOIN_TOURAMENT_ONCE));
    lightQuest();
}

// Compares the currentQuest held in the rows, not the stored counters that isAchievementClaimable
// uses.
bool RootManager::CheckAniment() const {
    if (!questData) return false;
    return std::any_of(questData->achivementEmpties.begin(), questData->achivementEmpties.end(),
                       [](const QuestEmpty& row) { return row.currentQuest >= row.maxQuest; });
}

void RootManager::ResetQuest() {
    // With no saved date the present time is used, so a first run has a value to test.
    const std::string stored = Utils::GetString(kQuestDateKey, Utils::NowText());
    if (Utils::CheckedTimer(stored)) {
        ClearQuestComplete();
        // Only counters of the daily rows are deleted. Achievement counters live under the same
        // key with other children and carry on across resets.
        if (questData)
            for (const QuestEmpty& row : questData->questEmpties)
                Utils::DeleteKeyData(kQuestCounterKey, questTypeName(row.idQuest));
    }
    Utils::SetString(kQuestDateKey, Utils::NowText());
}

// True while the goal is reached and the reward not yet claimed; a quest without a daily row is
// never complete.
bool RootManager::isCheckedQuestComplete(QuestEmpty::TYPE_QUEST type_quest) const {
    if (isClaimed(type_quest)) return false;
    const int counter = counterOf(type_quest);
    const QuestEmpty* row = questData ? questData->findDaily(type_quest) : nullptr;
    return row && counter >= row->maxQuest;
}

// Because a claimed quest answers false, this holds only while all eight are finished and none has
// been claimed.
bool RootManager::isCompleteQuest() const {
    for (Quest kind : kClaimOrder)
        if (!isCheckedQuestComplete(kind)) return false;
    return true;
}

// The counter is never reduced between tiers; the goal grows instead. With maxQuest 25, tier 1
// needs 25 and tier 2 needs 50 in total. The tier is 1 until one is stored.
bool RootManager::isAchievementClaimable(QuestEmpty::TYPE_QUEST kind) const {
    const QuestEmpty* row = questData ? questData->findAchievement(kind) : nullptr;
    if (!row) return false;
    const int tier = Utils::GetDataInt(kQuestTierKey, 1, questTypeName(kind));
    // The login achievement has two tiers only.
    if (kind == Quest::ACHI_LOGIN_7DAYS && tier >= 3) return false;
    return counterOf(kind) >= row->maxQuest * tier;
}

// The extra reward asks for all eight daily quests to be claimed, not merely finished, and for
// itself to be unclaimed.
bool RootManager::isCompleteAllClaimable() const {
    if (isClaimed(Quest::QUEST_COMPLETE_ALL_DAILY)) return false;
    for (Quest kind : kClaimOrder)
        if (!isClaimed(kind)) return false;
    return true;
}

void RootManager::ClearQuestComplete() {
    for (Quest kind : kClaimOrder) Utils::DeleteKeyData(questTypeName(kind), kClaimedChild);
}

// Recomputes the home screen's dots from stored data. The quest and achievement dots are switched
// off first and then on by any entry that qualifies, so list order does not affect the result.
// Without a home screen it returns before ResetQuest, so no daily reset happens in that call.
void RootManager::NotificationChecked() {
    HomeBadges* ui = ScreenLink<HomeBadges>::get();
    if (!ui) return;
    ui->NotifilecationQuest(false);
    // Must come before the counters are read, or quests from an expired period could light the
    // dot.
    ResetQuest();
    for (Quest kind : kDailyCheckOrder) {
        const int counter = counterOf(kind);
        const QuestEmpty* row = questData ? questData->findDaily(kind) : nullptr;
        const bool claimed = isClaimed(kind);
        if (kind == Quest::QUEST_VERSUS_EASY) {
            plat::Log::info("quest_versus2: ");
            plat::Log::info("count_versus2: ", counter, "  ----  ", row ? row->maxQuest : 0);
            plat::Log::info("QUEST_VERSUS_EASY: ", claimed);
        }
        if (row && counter >= row->maxQuest && !claimed) {
            if (kind == Quest::QUEST_VERSUS_EASY) plat::Log::info("Show noti Quest");
            ui->NotifilecationQuest(true);
        }
    }
    if (isCompleteAllClaimable()) ui->NotifilecationQuest(true);

    ui->NotifilecationAchivement(false);
    for (Quest kind : kAchievementCheckOrder) {
        if (kind == Quest::ACHI_SPEND_10000GOLD) {
            const QuestEmpty* row = questData ? questData->findAchievement(kind) : nullptr;
            const int tier = Utils::GetDataInt(kQuestTierKey, 1, questTypeName(kind));
            plat::Log::info("VALUE:  ", counterOf(kind), "  ------ ", row ? row->maxQuest * tier : 0);
        }
        if (isAchievementClaimable(kind)) ui->NotifilecationAchivement(true);
    }

    // A free coin or gem claim is available while its cooldown key is absent.
    if (!Utils::isHashkey("KEY_GRAVENDOR_CLAIM_GEMS") || !Utils::isHashkey("KEY_GRAVENDOR_CLAIM_COIN"))
        ui->NotifilecationShop(true);
    // True while at least one of the three daily deals is unclaimed. The shop dot also lights
    // while the gem claim count is below 3.
    const bool dealLeft = !Utils::GetDataBool("KEY_GRAVENDOR_TABFREE_CLAIM_DAILY001_1") ||
                          !Utils::GetDataBool("KEY_GRAVENDOR_TABFREE_CLAIM_DAILY001_2") ||
                          !Utils::GetDataBool("KEY_GRAVENDOR_TABFREE_CLAIM_DAILY001_3");
    if (Utils::GetDataInt("KEY_GRAVENDOR_TABFREE_CLAIM_GEMS001") < 3 || dealLeft) ui->NotifilecationShop(true);

    ui->NotifilecationHero(Utils::GetBool(HomeBadges::kHeroKey, false));
}
