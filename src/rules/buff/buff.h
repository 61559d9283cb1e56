// A buff at one level, with its effects, as it hangs on a battle unit.
#pragma once

#include "rules/buff/buff_templates.h"

namespace rules {

struct BuffEffect {
    int64_t m_nBuffId = 0;
    int64_t m_nId = 0;
    const BuffEffectTmpl* m_tEffectTmpl = nullptr;
    double m_nValue = 0;
};

struct Buff {
    int64_t m_nId = 0;
    int32_t m_nTmplId = 0;
    const BuffTmpl* m_tBuffTmpl = nullptr;
    int32_t m_nLevel = 0;
    double m_nDestroyTime = 0;  // Life in rounds.
    double m_nLastTime = 0;     // Period after firing, in rounds.
    double m_nRate = 0;         // Firing chance in percent.
    int64_t m_nOwnerId = 0;
    BUFF_OWNERTYPE m_nOwnerType{};
    int32_t m_nSource = 0;
    int32_t m_nStack = 1;
    std::vector<std::shared_ptr<BuffEffect>> m_tEffectMap;  // In ascending effect id.
};

using BuffPtr = std::shared_ptr<Buff>;

}  // namespace rules
