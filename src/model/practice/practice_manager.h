// Training: a ranger raises one of four trained attributes by consuming rangers who neither stand in a lineup nor wear
// anything. Nothing in the game creates this model: `UpgradeManager` holds its tag, and the tests make their own.
#pragma once

#include <array>

#include "common/formula.h"
#include "message/practice.h"
#include "model/core/manager_base.h"
#include "rules/ranger/ranger.h"

namespace model {

using message::practice::PracticeInfo;
using message::practice::RangerPractice;

struct PracticeTmpl {
    double m_nValue = 0;  // What the attribute gains.
    double m_nGrow = 0;
};

// Quality, profession, training level and attribute type, kept as read and compared as numbers.
using PracticeKey = std::array<std::string, 4>;

// A compose row in the layout of this model's own file.
struct PracticeComposeRow {
    int32_t tmplid = 0;
    int32_t cancompose = 0;
    int32_t soulid = 0;
    int32_t soulamount = 0;
    int32_t generalamount = 0;
    int32_t composeamount = 0;
};

class PracticeManager : public ManagerBase {
public:
    // Attribute types 1 to 4.
    static std::string_view PRACTICE_TYPE(int32_t type);

    PracticeManager();
    // Never called in the game; its handlers would replace those of composing and raising stars.
    void InitMsgMap() override;

    // The rangers that may be consumed to train this one, the weakest first.
    const std::vector<rules::RangerPtr>& GetRangerList(int64_t rangerId);
    const PracticeTmpl* GetPracticeResultTmpl(const std::array<double, 4>& key) const;
    const PracticeTmpl* GetTmplKey(const std::array<double, 4>& key) const { return GetPracticeResultTmpl(key); }
    static bool CompareTwoKeys(const PracticeKey& stored, const std::array<double, 4>& asked);
    // The player level that lifts the limit below this training level; 0 when no limit lies below it.
    int32_t GetNeedPlayerLvl(int32_t trainingLevel) const;

    // The exp a training level needs for a ranger of that star; and what one consumed ranger gives.
    double LevelExp(int32_t level, int32_t star) const;
    double GivenExp(const rules::Ranger& ranger) const;
    // The training of a ranger in one attribute; level 0 and no exp when it has none.
    PracticeInfo InfoOf(int64_t rangerId, int32_t attrType) const;

    std::map<int64_t, RangerPractice> m_tRangerMap;
    std::vector<std::pair<PracticeKey, PracticeTmpl>> m_tPracticeTmpl;
    std::map<std::string, common::Formula> m_tFunctionMap;
    std::vector<rules::RangerPtr> m_tSelectList;
    std::map<std::string, std::string> m_tLevelLimitTmpl;
    std::map<int32_t, PracticeComposeRow> m_tComposeTmplMap;
    std::vector<PracticeComposeRow> m_tComposeTmplMapKey;
    int32_t m_nJingpoItemId = 0;

private:
    void OnStartPractice(const message::practice::MsgAckPractice& reply);
    void OnPushPractice(const message::practice::MsgAckPracticeInfo& reply);
    void Store(const RangerPractice& record);
};

}  // namespace model
