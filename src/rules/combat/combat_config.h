// "config/combat.xml", and what "config/buff.xml" says about showing effects.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/geometry.h"

namespace rules {

struct FieldTmpl {
    std::string imgBGBack;  // A file under "view/vcombat/map/".
    std::string musicBG;
};

// How a buff effect shows on a unit. 0 and the empty text mean none.
struct EffectAnima {
    int32_t m_nAddType = 0;
    std::string m_sAddText;
    int32_t m_nLoopEffect = 0;
};

struct CombatConfig {
    double nRoundWait = 1;
    std::map<int32_t, base::Point> unitPos;  // By battle key; loading gives all twelve.
    double cameraMoveDur = 0.5;
    double nTimeScale = 1.2;
    std::map<int32_t, FieldTmpl> fieldTmpl;
    std::map<int32_t, EffectAnima> effectAnima;  // By effect template id.
    std::map<int32_t, std::string> failHint;
    std::vector<int32_t> randomHint;
    struct {
        std::string win;
        std::string lose;
    } soundEffect;
    double nSuperConsume = 100;
};

CombatConfig LoadCombatConfig(const std::filesystem::path& contentDir);

}  // namespace rules
