// The scripts of the story dialogues, from config/scenario.xml.
#pragma once

#include "model/core/manager_base.h"

namespace model {

struct ScenarioTmpl {
    struct Character {
        int32_t headId = 0;
        std::string name;
    };

    struct Line {
        std::string character;
        std::string action;  // "in", "out" or "talk".
        std::string pos;     // "left" or "right".
        std::string words;
    };

    std::optional<std::string> imgbg;
    std::map<std::string, Character> characters;  // By id, as it is written.
    std::vector<Line> lines;
};

class ScenarioManager : public Manager<MGR_TAG::SCENARIO> {
public:
    ScenarioManager();

    const ScenarioTmpl* GetScenario(int32_t id) const { return base::Find(m_ScenarioTmpl, id); }

    std::map<int32_t, ScenarioTmpl> m_ScenarioTmpl;
};

}  // namespace model
