// The buff, effect and condition templates of "config/buff.xml".
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "rules/buff/buff_enum.h"

namespace rules {

// A count of runs that is never used up.
inline constexpr int32_t ENDLESS_RUNS = -1;

// One condition of an effect.
struct EffectTmplParam {
    int32_t m_nEffectTmplId = 0;
    EFFECT_PARAMTYPE m_nType{};
    double m_nValue = 0;
    std::optional<double> m_nParam;  // 0 asks about the carrier; any other value, or none, about the other side.
};

struct BuffEffectTmpl {
    int32_t m_nId = 0;
    int32_t m_nBuffId = 0;
    BUFFDEFINES m_nType{};
    double m_nBase = 0;
    double m_nGrowth = 0;
    EFFECTTMPL_OPER m_nOper{};
    std::optional<double> m_nParam;  // Its meaning depends on the type.
    BUFF_TRIG m_nTrig{};
    int32_t m_nRound = 0;  // How many times it runs.
    std::vector<EffectTmplParam> m_tParams;
};

// When a buff fires, and with what chance in percent.
struct BuffTrig {
    BUFF_TRIG m_nTrig{};
    double m_nRateBase = 0;
    double m_nRateGrowth = 0;
    double m_nLastBase = 0;
    double m_nLastGrowth = 0;
    double m_nParam = 0;
};

struct BuffTmpl {
    int32_t m_nId = 0;
    int32_t m_nTimeType = 0;
    double m_nBaseTime = 0;
    double m_nGrowthTime = 0;
    BUFFTMPL_STACKTYPE m_nStackType{};
    int32_t m_nStackLimit = 0;
    BUFFTMPL_TYPE m_nType{};
    BuffTrig m_tTrig;
    std::map<int32_t, std::shared_ptr<const BuffEffectTmpl>> m_tEffects;
};

struct BuffTemplates {
    std::map<int32_t, BuffTmpl> m_tBuffTmplMap;
    std::map<int32_t, std::shared_ptr<BuffEffectTmpl>> m_tBuffEffectTmplMap;  // Attached to a buff or not.

    const BuffTmpl* GetBuffTmpl(int32_t tmplId) const;
    const BuffEffectTmpl* GetBuffEffectTmpl(int32_t tmplId) const;
};

BuffTemplates LoadBuffTemplates(const std::filesystem::path& contentDir);

}  // namespace rules
