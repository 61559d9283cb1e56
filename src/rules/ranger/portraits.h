// Where each kind of portrait is cut from a head picture ("config/portrait.xml").
#pragma once

#include "rules/ranger/ranger_enum.h"

#include <filesystem>
#include <map>

namespace rules {

struct PortraitTmpl {
    int32_t m_nHeadId = 0;
    FRAMETYPE m_nType{};
    double m_nHeadPosX = 0;
    double m_nHeadPosY = 0;
};

struct PortraitConst {
    FRAMETYPE m_nType{};
    double m_nWidth = 0;
    double m_nHeight = 0;
    double m_nScale = 1;
};

// A rectangle of the picture, from its top-left corner, and the scale to show it at.
struct PortraitCut {
    double m_nX = 0;
    double m_nY = 0;
    double m_nWidth = 0;
    double m_nHeight = 0;
    double m_nScale = 1;

    bool operator==(const PortraitCut&) const = default;
};

struct Portraits {
    std::map<int32_t, std::map<FRAMETYPE, PortraitTmpl>> m_tPortraitMap;  // By head id.
    std::map<FRAMETYPE, PortraitConst> m_tPortraitConstMap;

    PortraitCut GetCut(int32_t headId, FRAMETYPE type, double pictureWidth, double pictureHeight) const;
};

Portraits LoadPortraits(const std::filesystem::path& contentDir);

}  // namespace rules
