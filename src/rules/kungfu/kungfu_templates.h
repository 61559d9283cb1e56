// Everything that "config/kungfu.xml" says, and the factory of skill instances.
#pragma once

#include "rules/kungfu/kungfu.h"

#include <filesystem>
#include <map>
#include <optional>

namespace rules {

struct KungfuTemplates {
    std::map<int32_t, KungfuTmpl> m_kfTmplMap;
    std::map<int32_t, double> m_tSlotTmpl;  // Slot id: the chance, in percent, of opening it.

    const KungfuTmpl* GetKungfuTmpl(int32_t tmplId) const;
    // Nothing for an unknown template. The instance points into this object.
    std::optional<Kungfu> CreateKungfuFromTmpl(int32_t tmplId, int32_t level) const;
};

KungfuTemplates LoadKungfuTemplates(const std::filesystem::path& contentDir);

}  // namespace rules
