#pragma once
// The persistent lookup of the game's tables: hero records, ratio records, AI profiles,
// combatant templates and avatars, indexed once per process by LoadData, with fixed
// fallbacks for misses. The first lookup created becomes Instance() and survives scene
// loads; a later one destroys its own object. Instance() makes one from the resources
// template "InformationDictionary/InformationDictionary" when none is registered.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/AI.h"
#include "core/AvatarCreeps.h"
#include "core/CharacterPrefabInGame.h"
#include "core/CharacterRatio.h"
#include "core/CharacterState.h"
#include "core/Charactor.h"
#include "core/DataUtils.h"
#include "core/IndexInformation.h"
#include "core/LazyTable.h"
#include "core/ListAiInformation.h"
#include "core/RatioInformation.h"
#include "platform/app/Statics.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/core/Template.h"
#include "platform/core/Vector3.h"

namespace Information {

class InformationDictionary : public plat::Behaviour {
public:
    static constexpr std::string_view kTemplatePath = "InformationDictionary/InformationDictionary";

    // The registered lookup; made from the resources template when none is (null, with an
    // error, when the template is not registered either).
    static InformationDictionary* Instance();

    // Fired once per process, when LoadData first indexes the tables: the fight hangs its
    // background loading and effect-pool set-up here.
    static inline plat::ProcessStatic<plat::Signal<>> onTablesLoaded{};
    // Fired at the first lookup of a combatant template, before the lookup resolves the
    // combatant table's paths: the game registers the combatant templates here, so a start
    // that fights no fight reads no combatant table.
    static inline plat::ProcessStatic<plat::Signal<>> onCombatantsNeeded{};

    // The tables (the template sets them from GameTables::current()).
    std::shared_ptr<Charactor> charactor;
    std::shared_ptr<CharacterRatio> characterRatio;
    std::shared_ptr<ListAiInformation> aiInformations;
    LazyTable<CharacterPrefabInGame> characterPrefabInGame;
    std::shared_ptr<AvatarCreeps> avatarCreeps;

    // Indexes the tables; does nothing once the hero map has entries.
    void LoadData();

    // A fresh record with the id, name and the four stats of id's hero record, or of
    // IronManForm1's when the table has no record for id.
    IndexInformation GetCharacterInformation(CharacterState id) const;
    // The same copy written into a record the caller keeps: its strings' room is reused.
    void GetCharacterInformation(CharacterState id, IndexInformation& into) const;
    // The ratio record of id; for an id the tables lack, an error in the log and a record of
    // zeros (the combatant fights without skills).
    const RatioInformation& GetCharacterRatio(CharacterRatioState id) const;
    // The AI profile of the level; null for a level the tables lack.
    const AI* GetAi(DataUtils::TYPE_AI typeAi) const;
    // The avatar sprite id; IronManForm1's for a miss.
    const std::string& GetAvatarWithId(CharacterState characterState) const;
    // The combatant template of each side; the slot-0 template for a miss. The first call
    // resolves the combatant table's paths (onCombatantsNeeded first).
    const plat::Template* GetPlayerWithId(CharacterState characterState) const;
    const plat::Template* GetEnemyWithId(CharacterState characterState) const;
    // The scale of result panels, (a, a, 1), computed by LoadData from the screen.
    plat::Vector3 GetScaleRatio() const { return _scaleRatio; }

    // a = min((1920 / (width / height)) / 1080, 1): 1 for 16:9 and narrower screens, less
    // for wider ones; 1 for a screen with no size.
    static float scaleRatioFor(int width, int height);

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    static inline plat::ProcessStatic<plat::Ref<InformationDictionary>> _instance{};

    void resolveCombatants() const;

    std::map<CharacterState, const IndexInformation*> _characters;
    std::map<CharacterRatioState, const RatioInformation*> _ratioInformation;
    std::map<CharacterState, std::string> _avatarDictionary;
    mutable bool _combatantsResolved = false;
    mutable std::map<CharacterState, const plat::Template*> _playerDictionary;
    mutable std::map<CharacterState, const plat::Template*> _enemyDictionary;
    std::map<DataUtils::TYPE_AI, const AI*> _ais;
    plat::Vector3 _scaleRatio = plat::Vector3::one();
};

// Registers the lookup's template under InformationDictionary::kTemplatePath; the app calls
// it at start-up.
void registerTemplates();

}  // namespace Information
