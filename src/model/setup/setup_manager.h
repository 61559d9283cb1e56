// The two sound switches, which outlive a run, and the parts that random legion names are made of.
#pragma once

#include "model/core/manager_base.h"

namespace model {

enum class Sound { Music, Effects };

class SetupManager : public Manager<MGR_TAG::SETUP> {
public:
    // Applies the stored switches; on the first start both are on.
    SetupManager();

    static bool IsOn(Sound sound);
    // Off is only silent: the music runs on.
    static void Switch(Sound sound, bool isOn);

    // One part of each of the first three groups. A missing or empty group adds nothing.
    std::string RandomLegionName() const;

    std::vector<std::vector<std::string>> m_Tleginon;
};

}  // namespace model
