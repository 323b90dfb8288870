/*
 * Indexes the shared game tables into maps by id and answers lookups from them, with a fallback
 * where a record is missing. Creating the object registers it as the process-wide instance and
 * runs LoadData, which fills the hero, ratio, AI and avatar maps and then signals that they are
 * ready. Combatant templates are left out of that pass: the first player or enemy lookup resolves
 * them. Most maps hold plain pointers into the tables, so the shared table handles must stay set
 * and the tables' vectors must not be resized while the lookup lives.
 */
#include "core/InformationDictionary.h"

#include <algorithm>

#include "core/GameTables.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

namespace Information {

namespace {

// A template's position in the list is its CharacterState value. Empty slots are skipped, so a
// lookup for them reaches the fallback instead of finding null.
void indexSlots(const std::vector<const plat::Template*>& slots, std::map<CharacterState, const plat::Template*>& out) {
    for (size_t k = 0; k < slots.size(); ++k)
        if (slots[k]) out.emplace(static_cast<CharacterState>(k), slots[k]);
}

// Slot 0, stored under CharacterState::None, stands in for a missing state; the result is null
// when that slot is empty too.
const plat::Template* slotOrFallback(const std::map<CharacterState, const plat::Template*>& slots,
                                     CharacterState state) {
    auto it = slots.find(state);
    if (it != slots.end()) return it->second;
    it = slots.find(CharacterState::None);
    return it != slots.end() ? it->second : nullptr;
}

}  // namespace

InformationDictionary* InformationDictionary::Instance() {
    if (InformationDictionary* registered = _instance.get().get()) return registered;
    if (!plat::Resources::has(kTemplatePath)) {
        plat::Log::error("InformationDictionary: no template registered at '", kTemplatePath, "'");
        return nullptr;
    }
    plat::instantiate(*plat::Resources::load(kTemplatePath));
    // The new object registers itself in onCreate, so the reference is read again here instead of
    // using the result of instantiate.
    return _instance.get().get();
}

// The table handles must be set before this runs, since LoadData reads them. A duplicate returns
// before LoadData, so it neither indexes anything nor fires onTablesLoaded again.
void InformationDictionary::onCreate() {
    InformationDictionary* registered = _instance.get().get();
    if (registered && registered != this) {
        plat::destroy(&gameObject());
        return;
    }
    _instance = plat::Ref<InformationDictionary>(this);
    plat::dontDestroyOnLoad(&gameObject());
    LoadData();
}

void InformationDictionary::onDestroy() {
    // A duplicate being destroyed must not clear the registration of the lookup that stays.
    if (_instance.get().get() == this) _instance = plat::Ref<InformationDictionary>();
}

void InformationDictionary::LoadData() {
    // The hero map doubles as the "already loaded" mark. With no hero records it stays empty, so
    // no signal is sent and a later call tries again.
    if (!_characters.empty()) return;
    if (charactor)
        for (const IndexInformation& record : charactor->indexInformation) {
            // emplace keeps the first entry, so a repeated id does not replace the earlier record.
            _characters.emplace(record.id, &record);
            if (!record.spAvatar.empty()) _avatarDictionary.emplace(record.id, record.spAvatar.front());
        }
    if (characterRatio)
        for (const RatioInformation& ratio : characterRatio->ratioInformation)
            _ratioInformation.emplace(ratio.id, &ratio);
    if (aiInformations)
        for (const AIInformation& info : aiInformations->aiInformations) _ais.emplace(info.difficultLevel, &info.aI);

    const float a = scaleRatioFor(plat::Application::screenWidth(), plat::Application::screenHeight());
    _scaleRatio = plat::Vector3(a, a, 1);

    // Creep avatars share the map with the heroes, starting at 200: list entry 3 is found under
    // state 203.
    if (avatarCreeps)
        for (size_t i = 0; i < avatarCreeps->avatarCreeps.size(); ++i)
            _avatarDictionary.emplace(static_cast<CharacterState>(200 + static_cast<int>(i)),
                                      avatarCreeps->avatarCreeps[i]);

    // Sent last, so listeners already find the maps and the scale filled.
    if (!_characters.empty()) onTablesLoaded->emit();
}

IndexInformation InformationDictionary::GetCharacterInformation(CharacterState id) const {
    IndexInformation copy;
    GetCharacterInformation(id, copy);
    return copy;
}

void InformationDictionary::GetCharacterInformation(CharacterState id, IndexInformation& into) const {
    static const IndexInformation empty;
    // Clears whatever the caller's record held before. Sprites, unlock state and the figure
    // address are not copied below, so they stay at their defaults.
    into = empty;
    const IndexInformation* source = nullptr;
    // The IronManForm1 record is taken first as the fallback, then replaced when id has a record
    // of its own.
    if (auto it = _characters.find(CharacterState::IronManForm1); it != _characters.end()) source = it->second;
    if (auto it = _characters.find(id); it != _characters.end()) source = it->second;
    if (!source) {
        plat::Log::error("InformationDictionary: no hero record for ", characterStateName(id), " nor its fallback");
        return;
    }
    into.id = source->id;
    into.name = source->name;
    into.maxHp = source->maxHp;
    into.maxMp = source->maxMp;
    into.criticalPercent = source->criticalPercent;
    into.atk = source->atk;
}

const RatioInformation& InformationDictionary::GetCharacterRatio(CharacterRatioState id) const {
    auto it = _ratioInformation.find(id);
    if (it != _ratioInformation.end()) return *it->second;
    plat::Log::error("InformationDictionary: no ratio record for ", static_cast<int>(id),
                     "; the combatant fights without skills");
    // Static, so the returned reference remains valid after the call.
    static const RatioInformation none;
    return none;
}

const AI* InformationDictionary::GetAi(DataUtils::TYPE_AI typeAi) const {
    auto it = _ais.find(typeAi);
    return it != _ais.end() ? it->second : nullptr;
}

// When IronManForm1 has no avatar either, the result is a reference to a static empty string.
const std::string& InformationDictionary::GetAvatarWithId(CharacterState characterState) const {
    static const std::string none;
    auto it = _avatarDictionary.find(characterState);
    if (it == _avatarDictionary.end()) it = _avatarDictionary.find(CharacterState::IronManForm1);
    return it != _avatarDictionary.end() ? it->second : none;
}

void InformationDictionary::resolveCombatants() const {
    if (_combatantsResolved) return;
    // Set before the signal, so a listener that looks up a combatant returns at the check above
    // instead of starting the resolve again.
    _combatantsResolved = true;
    onCombatantsNeeded->emit();
    if (!characterPrefabInGame) return;
    // Paths must be resolved before the slots are indexed, because indexSlots skips null
    // templates.
    characterPrefabInGame->resolveTemplates();
    indexSlots(characterPrefabInGame->player, _playerDictionary);
    indexSlots(characterPrefabInGame->enemy, _enemyDictionary);
    if (!_playerDictionary.contains(CharacterState::None) || !_enemyDictionary.contains(CharacterState::None))
        plat::Log::error("InformationDictionary: the fallback combatant template (slot 0) is not registered");
}

const plat::Template* InformationDictionary::GetPlayerWithId(CharacterState characterState) const {
    resolveCombatants();
    return slotOrFallback(_playerDictionary, characterState);
}

const plat::Template* InformationDictionary::GetEnemyWithId(CharacterState characterState) const {
    resolveCombatants();
    return slotOrFallback(_enemyDictionary, characterState);
}

float InformationDictionary::scaleRatioFor(int width, int height) {
    if (width <= 0 || height <= 0) return 1.f;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // At 2400 x 1080 the aspect is 2.22, which gives 864 / 1080 = 0.8. At 1440 x 1080 the formula
    // gives 1.33, which is capped at 1.
    return std::min((1920.f / aspect) / 1080.f, 1.f);
}

// The builder hands over shared handles, not copies of the records, so changes made to a hero
// record elsewhere show up in later lookups.
void registerTemplates() {
    plat::Resources::add(std::string(InformationDictionary::kTemplatePath),
                         plat::Template("InformationDictionary", [](plat::GameObject& root) {
                             GameTables& tables = GameTables::current();
                             auto& lookup = root.addComponent<InformationDictionary>();
                             lookup.charactor = tables.charactor;
                             lookup.characterRatio = tables.characterRatio;
                             lookup.aiInformations = tables.aiInformations;
                             lookup.characterPrefabInGame = tables.characterPrefabInGame;
                             lookup.avatarCreeps = tables.avatarCreeps;
                         }));
}

}  // namespace Information
