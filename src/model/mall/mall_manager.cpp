/*
 * Combines goods templates, purchase records and chapter progress into one shelf per merchant. The
 * constructor builds the shelves while no record is stored yet; OnMallInfo then merges the pushed
 * records and rebuilds the shelf of merchant 1 before it notifies the views. OnBuyGoods changes
 * neither records nor shelves and just shows the drops, so bought counts move with a record push.
 */
#include "model/mall/mall_manager.h"

#include <algorithm>

#include "model/chapter/chapter_manager.h"
#include "model/core/optional_picture.h"
#include "model/item/drop_manager.h"
#include "model/vip/vip_manager.h"

namespace model {

MallManager::MallManager() : MallTemplates(rules::LoadMallTemplates(ContentDir())) {
    for (int32_t mallId = 1; mallId <= std::ssize(m_tMallTmplList); ++mallId) RefreshGoodsList(mallId);
}

void MallManager::InitMsgMap() {
    HandleSuccess(&MallManager::OnMallInfo);
    HandleSuccess(&MallManager::OnBuyGoods);
}

const rules::MallTmpl* MallManager::FindMerchant(int32_t mallId) const {
    // Ids count from 1, so id 1 reads element 0; the range test has to come before the
    // subtraction.
    return mallId >= 1 && mallId <= std::ssize(m_tMallTmplList) ? &m_tMallTmplList[mallId - 1] : nullptr;
}

std::optional<int32_t> MallManager::Remaining(const MallGoodsTmpl& goods) const {
    const MallInfo* record = FindRecord(goods.goodsId);
    // No record is not the same as none left: a limit of 5 with 2 bought gives 3, and without a
    // record there is no number at all.
    if (!record) return std::nullopt;
    return goods.limit - record->butTimes;
}

void MallManager::RefreshGoodsList(int32_t mallId) {
    const auto& chapters = FindModel<ChapterManager>();
    std::vector<MallGoodsTmpl> shelf;
    for (const MallGoodsTmpl& goods : m_tGoodsTmplList) {
        if (goods.mallId != mallId) continue;
        // A chapterid of 0 or less means no gate. A city passed later shows its goods at the next
        // rebuild, not before.
        if (goods.chapterid > 0 && chapters.GetCityStatus(goods.chapterid) != rules::CITY_STATUS::PASS) continue;
        switch (goods.goodsType) {
            case MallGoods_Type::NOLIMIT:
            case MallGoods_Type::PERWEEK: shelf.push_back(goods); break;
            case MallGoods_Type::ONLYONE: {
                const MallInfo* record = FindRecord(goods.goodsId);
                // A once-only item needs a record that says 0 bought. Without a record it is held
                // back, so the shelves built by the constructor contain none.
                if (record && record->butTimes < 1) shelf.push_back(goods);
                break;
            }
            default: break;
        }
    }
    // Higher type values come first, then lower ids.
    std::ranges::sort(shelf, [](const MallGoodsTmpl& a, const MallGoodsTmpl& b) {
        if (a.goodsType != b.goodsType) return a.goodsType > b.goodsType;
        return a.goodsId < b.goodsId;
    });
    while (shelf.size() < SHELF_SIZE) shelf.push_back(MallGoodsTmpl{});
    // Padding follows the sort, so empty cards stand last: two goods give two blanks, while five
    // goods stay five.
    m_tGoodList[mallId] = std::move(shelf);
}

int32_t MallManager::GetPrice(MallGoods_Type type, int32_t price) const {
    return rules::RebatedPrice(price, FindModel<VipManager>().GetVipparama(rules::RebateFor(type)));
}

std::optional<std::string> MallManager::GetDescByMallAndType(std::optional<int32_t> mallId,
                                                             std::optional<MallDesc_Type> type) const {
    if (!mallId || !type) return std::nullopt;
    const rules::MallTmpl* merchant = FindMerchant(*mallId);
    if (!merchant) return std::nullopt;
    const std::vector<std::string>* words = nullptr;
    switch (*type) {
        case MallDesc_Type::INIT: words = &merchant->initWords; break;
        case MallDesc_Type::SELECT: words = &merchant->selectWords; break;
        case MallDesc_Type::STOCK: words = &merchant->stockWords; break;
        case MallDesc_Type::VIPLIMIT: words = &merchant->viplimitWords; break;
    }
    // Also covers a type outside the four cases. An empty list must stop here, or the upper bound
    // of the draw would be -1.
    if (!words || words->empty()) return std::nullopt;
    return (*words)[GetRandom().Draw(0, std::ssize(*words) - 1)];
}

platform::Picture MallManager::GetCurrencyInfo(int32_t tagId) const {
    if (tagId == 0) return {};
    return LoadIfPresent(fmt::format("view/icon/mall/{}.png", tagId));
}

void MallManager::OnMallInfo(const message::mall::MsgAckMallInfo& push) {
    // A record that the push leaves out keeps its stored value.
    for (const auto& [id, record] : push.mallMap) m_tGoodsInfo.insert_or_assign(id, record);
    // Only the treasure merchant's shelf follows the records and the campaign.
    RefreshGoodsList(1);
    common::AddNotification(NOTIFY_TAG::MALL_UPDATE_UPDATE, m_mallId);
}

void MallManager::OnBuyGoods(const message::mall::MsgAckBuyGoods& reply) {
    std::vector<PopupItemInfo> rows;
    for (const auto& drop : reply.mallDrop) {
        const DropName name = DropManager::GetDropName(rules::DROP_TYPE{drop.dropType}, drop.dropId);
        rows.push_back(DropManager::RewardRow(name, drop.dropAmount, drop.dropId, "获得："));
    }
    Ui().PushRewards(rows);
    common::AddNotification(NOTIFY_TAG::MALL_UPDATE_UPDATE);
}

}  // namespace model
