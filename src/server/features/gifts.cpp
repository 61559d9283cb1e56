/*
 * Pays the drops listed for a gift code, once per player. The codes come from an XML table, and
 * m_redeemed remembers those used.
 */
#include "server/features/gifts.h"

#include "base/lookup.h"
#include "base/xml.h"
#include "server/features/item_tables.h"
#include "server/features/rewards.h"

namespace server {

std::map<std::string, rules::Drops> LoadGifts(const std::filesystem::path& contentDir) {
    const base::XmlNode root = base::LoadXml(contentDir / "server/gifts.xml");
    std::map<std::string, rules::Drops> gifts;
    // If a code is listed twice, the later entry replaces the earlier.
    for (const base::XmlNode& gift : root.Children("gift")) gifts[gift.RequireText("code")] = ReadDrops(gift);
    return gifts;
}

void Gifts::Redeem(const message::MsgDoGiftReceive& request) {
    const rules::Drops& drops = Found(base::Find(Table(LoadGifts), request.m_sCode), NO_SUCH_GIFT);
    // An unknown code was refused above, so only existing ones are remembered.
    Check(m_redeemed.insert(request.m_sCode).second, GIFT_REDEEMED);
    Get<Rewards>().Grant(drops);
}

}  // namespace server
