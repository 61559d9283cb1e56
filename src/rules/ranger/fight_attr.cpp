/*
 * Turns a fight attribute's id into a zero-based array index, so MaxHP gives 0.
 */
#include "rules/ranger/fight_attr.h"

#include "base/script_error.h"

namespace rules {

size_t FightAttrIndex(FightAttr attr) {
    if (!IsFightAttr(attr)) base::Raise("there is no fight attribute {}", static_cast<int32_t>(attr));
    return static_cast<size_t>(attr) - 1;
}

}  // namespace rules
