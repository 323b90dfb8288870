#pragma once
// One row of a pool table: the pool field, the template field it is made from, and how many
// copies it makes. The pool manager and every pool owner describe their pools this way, in
// making order, and the shared code below makes them and fills their template fields.
#include <span>
#include <string_view>

#include "fight/ObjectPooler.h"
#include "fight/poolers/PoolerRef.h"
#include "platform/app/Log.h"
#include "platform/core/Template.h"

template <class Owner>
struct PoolRow {
    const char* stem;        // the pool field is stem + "Pooler"
    const char* prefabStem;  // the template field is prefabStem + "Prefab" (usually the stem)
    int copies;
    PoolerRef Owner::*pool;
    const plat::Template* Owner::*prefab;
    // The most copies the fights were seen to hold at once when that is more than copies (0
    // otherwise): the difference is made at set-up as spares, so such a burst allocates nothing.
    int burst = 0;
};

// Sets the template field of the given stem; false when the owner has no such field.
template <class Owner>
bool setPrefabByStem(Owner& owner, std::span<const PoolRow<Owner>> rows, std::string_view prefabStem,
                     const plat::Template* tpl) {
    bool found = false;
    for (const auto& row : rows)
        if (prefabStem == row.prefabStem) {
            owner.*row.prefab = tpl;
            found = true;
        }
    return found;
}

// Makes every pool of the table in order under the owner's object. A template field left
// empty makes no pool: it is logged, and its pool field gives no effects.
// make(template, copies, spares) is the owner's InstancePooler.
template <class Owner, class Make>
void makePoolsFromTable(Owner& owner, std::span<const PoolRow<Owner>> rows, std::string_view ownerName, Make make) {
    for (const auto& row : rows) {
        const plat::Template* tpl = owner.*row.prefab;
        if (!tpl) {
            plat::Log::error(ownerName, ": template field ", row.prefabStem, "Prefab is empty; ", row.stem,
                             "Pooler gives no effects");
        }
        owner.*row.pool = make(tpl, row.copies, row.burst > row.copies ? row.burst - row.copies : 0);
    }
}
