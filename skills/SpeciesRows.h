#pragma once
// The handler rows of an elite whose pools depend on its species (eliteSpecies, set in the
// template): the rows of that species, copied in at every activation. A species elite lists
// this class ahead of its skill base, so the rows exist before the base is handed them; every
// species' table has the same events in the same order and differs only in its pools.
#include <array>
#include <cstddef>
#include <span>

#include "fight/physics/EliteSpecies.h"
#include "skills/SkillHandler.h"

namespace Base::Creeps {

class SpeciesRows {
public:
    static constexpr size_t kMaxRows = 8;

    EliteSpecies eliteSpecies = EliteSpecies::Elite1;

    virtual ~SpeciesRows() = default;

protected:
    // The first table gives the row count; a longer one is cut to kMaxRows.
    explicit SpeciesRows(std::span<const SkillHandler> first);

    std::span<const SkillHandler> rows() const { return {rows_.data(), count_}; }
    // Takes the rows of another species' table (of the same length; the rest is ignored).
    void use(std::span<const SkillHandler> table);

private:
    std::array<SkillHandler, kMaxRows> rows_{};
    size_t count_ = 0;
};

}  // namespace Base::Creeps
