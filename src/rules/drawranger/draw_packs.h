// The recruit packs and what a draw of each kind costs in them.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace rules {

struct DrawPackTmpl {
    int32_t id = 0;
    std::string packicon;
    int32_t coincost = 0;     // the cheap draw
    int32_t goldcost = 0;     // the gold draw
    int32_t goldtencost = 0;  // ten draws

    // The price of a draw type: 1 cheap, 2 gold, 3 ten; 0 for any other.
    int32_t PriceOf(int32_t drawType) const;
};

struct DrawPacks {
    std::map<int32_t, DrawPackTmpl> m_tPackTmplMap;
    int32_t m_nLastTmplId = 0;  // The last pack in file order; 0 when there is none.
};

// Of two packs with one id, the later holds.
DrawPacks LoadDrawPacks(const std::filesystem::path& contentDir);

}  // namespace rules
