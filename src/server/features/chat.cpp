/*
 * Answers a chat line with the line itself, adding the sender's id, name, VIP level and the time
 * from the server's own state, not from the request.
 */
#include "server/features/chat.h"

#include "base/utf8.h"
#include "server/features/legion.h"
#include "server/features/wallet.h"

namespace server {

message::MsgAckSendTalk Chat::Say(const message::MsgDoSendTalk& request) {
    // Measured after decoding, so a character of several bytes doesn't use up several places of
    // the limit.
    const auto length = std::ssize(base::DecodeUtf8(request.m_sContent));
    Check(length > 0 && length <= Table(rules::LoadTalkLimits).m_nMaxText, BAD_CHAT_LINE);
    return {.m_tTalkInfo = {.m_nType = request.m_nChannel,
                            .m_nPlayerID = PlayerId(),
                            .m_sName = Get<Legion>().Info().m_sName,
                            .m_nVip = Get<Wallet>().VipLevel(),
                            .m_sContent = request.m_sContent,
                            .m_nTimeStamp = Now()}};
}

}  // namespace server
