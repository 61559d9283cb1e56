/*
 * Shows a ranger's relations on cards that the layout already holds. UpdateInfo walks the cards by
 * tag from 1 and pairs card n with relation n of the hero's sort id; a card without a relation
 * shows its EMPTY part instead. ShowRelation fills the INFO part and has the name built as a
 * column of one-character labels.
 */
#include "view/ranger/ranger_relation.h"

#include <algorithm>

#include "base/utf8.h"
#include "model/ranger/ranger_manager.h"
#include "view/ranger/page_parts.h"

namespace view::ranger {
namespace {

enum CardPart { INFO = 1, EMPTY = 2 };
enum InfoPart { NAME = 1, CONDITION = 2, EFFECT = 3, ACTIVE_MARK = 4, VERTICAL_NAME = 5 };

constexpr double NAME_SIZE = 23;

// The characters share a column of about 100, downwards from where `top` stands.
NodePtr VerticalName(const std::string& name, const Label& top) {
    auto column = std::make_shared<Node>();
    // Decoded first, since a character may take several bytes in UTF-8 and must not be split
    // between labels.
    const std::u32string characters = base::DecodeUtf8(name);
    Point at = top.Position();
    for (const char32_t character : characters) {
        const auto label = column->Add<Label>(base::EncodeUtf8({&character, 1}), top.Style());
        label->SetFontSize(NAME_SIZE);
        label->SetAnchor({0.5, 1});
        label->SetPosition(at);
        // Four characters give steps of 3 * floor(100 / 12) = 24, three give 33. An empty name
        // never gets here, so nothing is divided by zero.
        at.y -= 3 * std::floor(100.0 / static_cast<double>(3 * characters.size()));
    }
    return column;
}

void ShowRelation(Node& info, const rules::Relation& relation, bool isActive) {
    // Removes the column of the relation shown before, which would otherwise stay together with
    // the new one.
    info.RemoveChildByTag(VERTICAL_NAME);
    info.AddChild(VerticalName(relation.m_sName, info.Child<Label>(NAME)), 0, VERTICAL_NAME);
    info.Child<Label>(CONDITION).SetText(relation.m_sCondDesc);
    info.Child<Label>(EFFECT).SetText(relation.m_sEffDesc);
    info.Child(ACTIVE_MARK).SetVisible(isActive);
}

}  // namespace

VRangerRelation::VRangerRelation() {
    m_cards = AddLayout("ccb/ranger/relationview.ccbi");
    m_cards->SetTag(1);
}

void VRangerRelation::UpdateInfo(int64_t rangerId) {
    const auto& rangers = FindModel<RangerManager>();
    const rules::RangerPtr shown = rangers.GetRanger(rangerId);
    if (!shown) return;
    for (int tag = 1; const NodePtr card = m_cards->ChildByTag(tag); ++tag) {
        const rules::Relation* relation = base::At(rangers.GetRelations(shown->m_tTmpl->m_nSortID), tag);
        card->Child(INFO).SetVisible(relation != nullptr);
        card->Child(EMPTY).SetVisible(!relation);
        if (relation)
            ShowRelation(card->Child(INFO), *relation, std::ranges::count(shown->m_tActiveRel, relation->m_nId) > 0);
    }
}

}  // namespace view::ranger
