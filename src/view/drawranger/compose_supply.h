// What the compose pages need and the game does not have: for each soul-shard row its essence cost, whether it may be
// composed and its essence yield, and the largest share of souls that essence may stand for. Whoever opens the pages
// supplies it.
#pragma once

#include <map>

namespace view::drawranger {

struct ComposeSupply {
    struct Row {
        int32_t generalamount = 0;  // essence that a compose costs besides souls
        int32_t cancompose = 1;
        int32_t composeamount = 0;  // essence that converting gives
    };

    std::map<int32_t, Row> m_rows;  // by ranger template
    int32_t m_maxShare = 0;         // per mille
    int32_t m_maxShareVip = 0;      // the VIP level that grants it
};

}  // namespace view::drawranger
