/*
 * Reads parameters by position and kind. Each reader asks the variant for the kind it wants and
 * gives its fallback, an empty value or null when the position is absent or holds something else.
 * Numbers are the exception: whole and real ones stand in for each other.
 */
#include "common/params.h"

#include "base/lookup.h"
#include "base/number.h"

namespace common {

const Param& Params::At(int position) const {
    // One shared absent value, so that At can return a reference for a position outside the list.
    static const Param absent;
    const Param* value = base::At(m_values, position);
    return value ? *value : absent;
}

std::optional<int> Params::FindInt(int position) const {
    const std::optional<double> number = FindNumber(position);
    return number ? std::optional(base::ToInt(*number)) : std::nullopt;
}

std::optional<int64_t> Params::FindInt64(int position) const {
    // Read without passing through double, which is exact only up to 2^53: 9007199254740993 would
    // come back as 9007199254740992.
    if (const auto* whole = Get<int64_t>(position)) return *whole;
    if (const auto* real = Get<double>(position)) return base::ToInt64(*real);
    return std::nullopt;
}

std::optional<double> Params::FindNumber(int position) const {
    if (const auto* whole = Get<int64_t>(position)) return static_cast<double>(*whole);
    if (const auto* real = Get<double>(position)) return *real;
    return std::nullopt;
}

std::optional<base::Point> Params::FindPoint(int position) const {
    const auto* point = Get<base::Point>(position);
    return point ? std::optional(*point) : std::nullopt;
}

bool Params::Bool(int position, bool fallback) const {
    // Numbers do not count as flags: a stored 1 reads as the fallback.
    const auto* flag = Get<bool>(position);
    return flag ? *flag : fallback;
}

std::string Params::Text(int position, const std::string& fallback) const {
    const auto* text = Get<std::string>(position);
    return text ? *text : fallback;
}

Param::Callback Params::Callback(int position) const {
    const auto* callback = Get<Param::Callback>(position);
    return callback ? *callback : nullptr;
}

const view::ScreenClass* Params::Screen(int position) const {
    const auto* screen = Get<const view::ScreenClass*>(position);
    return screen ? *screen : nullptr;
}

}  // namespace common
