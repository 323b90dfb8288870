/*
 * Copies one species' handler rows into a fixed array, so the span from rows() keeps its address
 * while its contents change.
 */
#include "skills/SpeciesRows.h"

#include <algorithm>

namespace Base::Creeps {

// A first table of 12 rows gives a count of 8; count_ must be set before use() reads it.
SpeciesRows::SpeciesRows(std::span<const SkillHandler> first) : count_(std::min(first.size(), kMaxRows)) { use(first); }

void SpeciesRows::use(std::span<const SkillHandler> table) {
    // A shorter table replaces only the leading rows; those after it stay from the previous table.
    const size_t n = std::min(table.size(), count_);
    std::copy_n(table.begin(), n, rows_.begin());
}

}  // namespace Base::Creeps
