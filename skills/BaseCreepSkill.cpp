/*
 * Puts the script on the enemy side at each activation, then computes damages from its stats
 * record and registers them with CanNotTranform.
 */
#include "skills/BaseCreepSkill.h"

#include "core/InformationDictionary.h"

namespace Base::Creeps {

void BaseCreepSkill::onEnable() {
    clanSkill = ClanSkill::Enemy;
    PlaceAttackPoint();
    ResolvePools();
    auto* dictionary = Information::InformationDictionary::Instance();
    // Without the dictionary there are no ratios, so the opponent stays unregistered.
    if (!dictionary) return;
    const IndexInformation& record = StatsRecord(characterState, true);
    const RatioInformation& ratio = dictionary->GetCharacterRatio(characterRatioState);
    ComputeDamages(static_cast<float>(record.atk), ratio);
    Register(record, ratio, TranformState::CanNotTranform, true);
}

}  // namespace Base::Creeps
