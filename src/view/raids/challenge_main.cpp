/*
 * Looks up a city's star conditions and opens a popup with one row for each. The number of stars
 * reached is read once on opening and handed to every row, which compares it with its own
 * requirement. The rows are built in the constructor, so the popup does not follow later progress.
 */
#include "view/raids/challenge_main.h"

#include "model/chapter/chapter_manager.h"

namespace view::raids {
namespace {

class ChallengeNode : public Widget {
public:
    ChallengeNode(const rules::CitystarTmpl& condition, int32_t starsReached) {
        AddLayout("ccb/raids/challengenode.ccbi");
        m_desc->SetText(condition.m_sDesc);
        // With 2 stars reached and 3 required, the pictures are str_1, str_1, str_2 at x 0, 50 and
        // 100.
        for (int32_t star = 1; star <= condition.m_nStar; ++star) {
            const char* picture = star <= starsReached ? "view/raids/str_1.png" : "view/raids/str_2.png";
            m_starlist->Add<Sprite>(picture)->SetX(50 * (star - 1));
        }
        // Reaching exactly the required number counts as success, and the two tests are opposites,
        // so one of the two nodes shows at a time.
        m_success->SetVisible(starsReached >= condition.m_nStar);
        m_fettlelabel->SetVisible(starsReached < condition.m_nStar);
    }

private:
    OUTLET(Label, m_desc);
    OUTLET(Node, m_starlist);
    OUTLET(Node, m_success);
    OUTLET(Node, m_fettlelabel);
};

}  // namespace

void VChallengeMain::Open(int32_t cityKey) {
    const auto& chapters = FindModel<ChapterManager>();
    if (const rules::CitystarList* conditions = base::Find(chapters.m_tCitystarList, cityKey))
        CurScene().Add<VChallengeMain>(*conditions, chapters.GetStarInfo(cityKey).m_nStar);
}

VChallengeMain::VChallengeMain(const rules::CitystarList& conditions, int32_t starsReached)
    : RaidPopup("ccb/raids/challengemain.ccbi", SCROLL_PRIORITY, SCROLL_PRIORITY) {
    int row = 0;
    for (const auto& [star, condition] : conditions.m_tCitystar)
        m_citystarList->Add<ChallengeNode>(condition, starsReached)->SetY(-235 * row++);
}

}  // namespace view::raids
