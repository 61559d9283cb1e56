/*
 * Runs one current battle: a start from the server becomes a record, the record goes to a field,
 * and the field is stepped each frame until it reports its end through the CombatHost interface.
 * CombatEnd sends the result and keeps it as unanswered; OnCombatEnd clears it and shows the
 * result or leaves. A login in between sends it again.
 */
#include "model/combat/combat_manager.h"

#include "model/buff/buff_manager.h"
#include "model/kungfu/kungfu_manager.h"
#include "model/ranger/ranger_manager.h"
#include "platform/engine.h"

namespace model {

using rules::PLAY_TYPE;

CombatManager::CombatManager() : m_CombatConfig(rules::LoadCombatConfig(ContentDir())) {}

void CombatManager::InitMsgMap() {
    HandleRefusal(MSG_TAG::CAMERA_INFO);
    HandleSuccess(&CombatManager::OnCombatStart);
    Handle(&CombatManager::OnCombatEnd);

    // Each works on a copy, since what the field calls back may start the next battle.
    Listen(NOTIFY_TAG::VCOMBAT_SET_STRATEGY, [this] {
        if (const auto field = m_curField) field->SetStrategy(common::curNotifyParam().Int(1));
    });
    platform::Engine::Current().Timers().EveryFrame(*this, [this] {
        const auto field = m_curField;
        if (field) field->Update(platform::kFrameTime);
        return field != nullptr;
    });
}

rules::CombatContext CombatManager::BattleContext() const {
    return {GetRandom(), FindModel<RangerManager>(), FindModel<KungfuManager>(), FindModel<BuffManager>(),
            m_CombatConfig};
}

void CombatManager::StartCombat(rules::FieldStrategy strategy) {
    // Sent again, the report of an earlier battle would be taken for this one's.
    m_unansweredReport.reset();
    StartField(std::move(strategy));
}

void CombatManager::StartField(rules::FieldStrategy strategy) {
    // A screen may still hold the old field, so replacing the pointer alone would not stop it.
    if (m_curField) m_curField->Abandon();
    // CombatHost is a private base, so the conversion has to happen here; make_shared could not do
    // it.
    rules::CombatHost& host = *this;
    m_curField = std::make_shared<rules::CombatField>(BattleContext(), host);
    m_curField->StartCombat(std::move(strategy));
}

void CombatManager::OnCombatStart(const message::MsgAckStartCombat& push) {
    const PLAY_TYPE type = push.m_start.m_fieldPolicy.m_nPlayType;
    StartCombat({type, rules::CreateRecord(BattleContext(), push.m_start)});
    if (type != PLAY_TYPE::AUTO_RECORD) return;

    // An AUTO_RECORD start makes two fields: the first yields the result, the second replays the
    // battle from a fresh record. Reading the result here relies on the first field having
    // finished inside StartCombat.
    auto replay = rules::CreateRecord(BattleContext(), push.m_start);
    replay.m_nReportedResult = m_curField->Record().m_nResult;
    // StartCombat would drop the first field's report, which may still await its answer.
    StartField({PLAY_TYPE::PLAY_RECORD, std::move(replay)});
}

void CombatManager::CombatEnd(const rules::CombatField& field) {
    // Noted apart from the field, because m_curField may already be the replay when the answer
    // arrives.
    m_nEndCombatType = field.m_fieldStrategy.nType;
    m_unansweredReport = message::MsgDoCombatEnd{.m_nResult = field.Record().m_nResult, .m_nRounds = field.m_nRound};
    SendMsg(*m_unansweredReport);
}

void CombatManager::OnPlayerLogin() {
    if (m_unansweredReport) SendMsg(*m_unansweredReport);
}

void CombatManager::OnCombatEnd(const message::MsgAckCombatEnd& reply) {
    const bool refused = ToastIfRefused(reply);
    // The report is cleared whatever the answer, so a second answer stops here. Testing it first
    // also keeps m_curField from being read before any battle has ended.
    if (!std::exchange(m_unansweredReport, std::nullopt) || m_curField->Abandoned()) return;
    // A refused report has no result to show, so the battle is left. After an AUTO_RECORD battle
    // an accepted answer changes nothing, since m_curField is then the replay.
    if (refused) {
        Leave();
    } else if (m_nEndCombatType != PLAY_TYPE::AUTO_RECORD) {
        m_curField->m_fieldStrategy.combatRecord.m_tRewards = reply.m_tRewards;
        m_curField->ShowResult();
    }
}

// The presenter is required, so it must be registered before a battle is shown.
std::shared_ptr<rules::CombatPlayback> CombatManager::CreatePlayback(rules::CombatField& field) {
    return base::Require(FindPresenter<CombatPresenter>(), "battle presenter").CreatePlayback(field);
}

void CombatManager::AnnounceStart(PLAY_TYPE type) {
    common::AddNotification(NOTIFY_TAG::VCOMBAT_START, type);
}

void CombatManager::AskForStrategy(int64_t unitId) {
    common::AddNotification(NOTIFY_TAG::VCOMBAT_ROUND_WAIT, unitId);
}

void CombatManager::Reseed() {
    GetRandom().Seed(DeviceTime());
}

void CombatManager::OpenResult() {
    common::AddNotification(NOTIFY_TAG::VCOMBATRESULT_OPEN);
}

void CombatManager::Leave() {
    Ui().OpenReturnView();
}

}  // namespace model
