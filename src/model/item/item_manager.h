// Every item template, and the player's inventory as the server pushes it.
#pragma once

#include "model/core/manager_base.h"
#include "platform/graphics/texture.h"
#include "rules/item/item.h"
#include "rules/item/item_templates.h"
#include "rules/placeholder.h"

namespace message {
struct MsgItemPush;
}

namespace model {

// An item whose template is unknown stays in the inventory, but in no list, count or index.
class ItemManager : public Manager<MGR_TAG::ITEM>, public rules::ItemTemplates {
public:
    // Both parameters of ITEM_CHANGE, when it has any: what was removed, and what is new or changed.
    using ItemMap = std::map<int64_t, rules::ItemPtr>;

    // What a list's parameter must equal: nothing, the pushed type, the whole page tag, the template id.
    enum class FILTER_TYPE { NONE, TYPE, PAGETAG, TMPL };

    static constexpr size_t BAG_COLUMNS = 3;

    ItemManager();
    void InitMsgMap() override;

    // Null for an id that the player does not own and, as `GetItem<Equipment>(id)`, for an item of another kind.
    template <typename Kind = rules::ItemBase>
    std::shared_ptr<const Kind> GetItem(int64_t id) const {
        auto item = std::dynamic_pointer_cast<const Kind>(base::ValueOr(m_tItem, id));
        return item && item->m_tTmpl ? item : nullptr;
    }

    // The items of a kind that `keep` accepts, in the order of their ids.
    template <typename Kind = rules::ItemBase, typename Predicate>
    std::vector<std::shared_ptr<const Kind>> Select(Predicate keep) const {
        std::vector<std::shared_ptr<const Kind>> list;
        for (const auto& [id, item] : m_tItem)
            if (auto kept = GetItem<Kind>(id); kept && keep(*kept)) list.push_back(std::move(kept));
        return list;
    }

    // False for an unknown template or a missing picture.
    platform::Picture GetItemIcon(int32_t tmplID) const;
    int64_t GetItemNum(int32_t tmplid) const;
    // By quality, then template id. `fill` pads it with placeholders to whole rows of four, one at least.
    rules::ItemList GetItemList(FILTER_TYPE filter = FILTER_TYPE::NONE, bool bDesc = true, int32_t filterParam = 0,
                                bool fill = false) const;
    // What nobody wears and the backpack's tab shows, in rows; the last may be short.
    std::vector<rules::ItemList> GetBagItemList(int32_t tag = 1) const;

    // A push replaces a record and never changes it, so whoever holds the old one keeps the old values.
    ItemMap m_tItem;

private:
    void OnItemPush(const message::MsgItemPush& push);
    void Admit(const std::shared_ptr<rules::ItemBase>& item) const;
    const rules::ItemTmpl* TemplateFor(const rules::ItemBase& item) const;
};

}  // namespace model
