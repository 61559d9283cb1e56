// A card of the first-come strip: one part's title, its conditions, its gold and, while the full gold lasts, the
// time left.
#pragma once

#include "rules/activity/activity_records.h"
#include "view/core/view.h"

namespace view::activity {

class VTaskNode : public Widget {
public:
    explicit VTaskNode(const rules::FirstServedPartInfo& part);

    // Without a record, from the stored one of the card's part; a part that is no longer stored leaves it as it is.
    void UpdateInfo(const rules::FirstServedPartInfo* part = nullptr);

    int32_t PartId() const { return m_part.id; }

private:
    rules::FirstServedPartInfo m_part;

    OUTLET(Label, m_titlelabel);
    OUTLET(Node, m_havereceived);
    OUTLET(Sprite, m_currencyspr);
    OUTLET(Label, m_rewardlabel);
    OUTLET(Label, m_rewardnumlabel);
    OUTLET(Node, m_tasklist);
    OUTLET(Label, m_labelTime);
};

}  // namespace view::activity
