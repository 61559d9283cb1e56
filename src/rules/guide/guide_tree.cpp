/*
 * Reads the guides in file order and links each to its predecessor, which makes a tree that starts
 * at the first guide.
 */
#include "rules/guide/guide_tree.h"

#include "base/log.h"
#include "base/lookup.h"
#include "base/script_error.h"
#include "base/xml.h"

namespace rules {
namespace {

base::XmlNode LoadOrEmpty(const std::filesystem::path& path) {
    try {
        return base::LoadXml(path);
    } catch (const base::ScriptError& error) {
        base::LogError("no guides: {}", error.what());
        return {};
    }
}

// The predecessor is looked up among the guides added so far, so it must stand earlier in the file
// for the link to be made. When two guides unlock one system, the later one's text holds.
void AddGuide(GuideTree& tree, const std::shared_ptr<GuideTmpl>& guide) {
    if (const auto system = guide->UnlockedSystem()) tree.m_lockTexts[*system] = guide->m_sOpenDesc;
    if (const auto* parent = guide->m_nPreGuide ? base::Find(tree.m_tGuideMap, *guide->m_nPreGuide) : nullptr) {
        (*parent)->m_tRefGuide.push_back(guide);
    }
    tree.m_tGuideMap[guide->m_nID] = guide;
    // The first guide with an id becomes the root, whether or not it names a predecessor.
    if (!tree.m_guideRoot) tree.m_guideRoot = guide;
}

}  // namespace

GuideTree LoadGuideTree(const std::filesystem::path& contentDir) {
    const base::XmlNode file = LoadOrEmpty(contentDir / "config/guide.xml");
    GuideTree tree;
    for (const base::XmlNode& row : file.Children("guide")) {
        const auto id = row.FindInt("id");
        if (!id) continue;
        GuideTmpl guide{*id, row.FindInt("preguide"), row.Text("script"), row.Int("opentag"), row.Text("opendesc"), {}};
        AddGuide(tree, std::make_shared<GuideTmpl>(std::move(guide)));
    }
    return tree;
}

}  // namespace rules
