// The gift codes of "server/gifts.xml", each good once for each player.
#pragma once

#include "message/gift.h"
#include "rules/item/drop.h"
#include "server/core/feature.h"

namespace server {

inline constexpr Result GIFT_REDEEMED{0x3201};
inline constexpr Result NO_SUCH_GIFT{0x3202};

// By code.
std::map<std::string, rules::Drops> LoadGifts(const std::filesystem::path& contentDir);

class Gifts : public Feature {
public:
    explicit Gifts(Player& player) : Feature(player) { On(&Gifts::Redeem); }
    void Saved(Archive& save) override { save("redeemed", m_redeemed); }

private:
    void Redeem(const message::MsgDoGiftReceive& request);

    std::set<std::string> m_redeemed;
};

}  // namespace server
