/*
 * Fixes the bytes of the messages about a player: creation, brief info, currency, guide steps and
 * parameters. The parameter push has a test of its own, as its layout depends on its type.
 */
#include "message/player.h"

#include "message/arena.h"
#include "message/currency.h"
#include "message/guide.h"
#include "message/playerparam.h"
#include "rules/player/player_params.h"
#include "support/wire_bytes.h"

namespace message {
namespace {

using test::ExpectBytes;

TEST(PlayerMessages, MatchTheWire) {
    // The first two numbers take eight bytes, the others four; a text is its length and then its
    // characters.
    ExpectBytes(MsgAckPlayerBriefInfo{.m_BriefInfo = {1, 2, "n", 3, 4, 5, 6, "t", 7, 8, 9}},
                "03070000 00000000 0100000000000000 0200000000000000 01000000 6e 03000000 04000000 05000000 06000000"
                "01000000 74 07000000 08000000 09000000");
    ExpectBytes(MsgDoCreatePlayer{.m_sName = "n", .m_nSex = 1, .m_nHeadID = 2},
                "00070000 01000000 6e 01000000 02000000");
    ExpectBytes(MsgAckCreatePlayer{.m_nPlyID = 5}, "00070000 00000000 0500000000000000");
    ExpectBytes(MsgReqSetupRole{.m_sName = "n"}, "07070000 01000000 6e");
    ExpectBytes(MsgDoShowMainMenu{}, "08070000");
    // GUIDE_1_3 goes out as 3, and GOLD below as 2.
    ExpectBytes(MsgDoActionLog{.m_nActionID = playeractdef::GUIDE_1_3}, "09070000 03000000");
    ExpectBytes(MsgAckCurrencyPushInfo{.m_tCurrency = {{rules::CURRENCY_TYPE::GOLD, 7}}},
                "00190000 00000000 01000000 02000000 07000000");
    ExpectBytes(MsgDoBuyEnergy{}, "01260000");
    ExpectBytes(MsgDoInfoEnemy{}, "01250000");
    ExpectBytes(MsgDoCompleteGuide{.m_nGuideID = 3}, "001a0000 03000000");
    // The highest of the 32 status bits has to survive: 0x80000001 is 01000080.
    ExpectBytes(MsgAckCompleteGuide{.m_nGuideID = 3}, "001a0000 00000000 03000000");
    ExpectBytes(MsgAckGuideRequire{.m_tGuideStatus = {{4, 0x80000001}}},
                "011a0000 00000000 01000000 04000000 01000080");
}

TEST(PlayerMessages, ParametersAreAsWideAsTheirTypeSays) {
    // The tag is 0x2600, with the manager in the second byte. m_nType sets the width of the values
    // as well as the header: the same -2 takes four bytes under 0x0b00 and eight under
    // PLAYERPARAMLONG_PUSH, 0x0b01.
    MsgPushPlayerParam push{.m_tParamMap = {{rules::MakeParamTag(common::MGR_TAG::ENERGY, 0), -2}}};
    ExpectBytes(push, "000b0000 01000000 00260000 feffffff");
    push.m_nType = MSG_TAG::PLAYERPARAMLONG_PUSH;
    ExpectBytes(push, "010b0000 01000000 00260000 feffffffffffffff");
}

}  // namespace
}  // namespace message
