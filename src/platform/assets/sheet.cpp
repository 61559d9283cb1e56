/*
 * Reads a sheet's XML into lists of frames and animations, in the order of the file. ReadSheet
 * hands each child to ReadFrame or ReadAnimation, and the latter passes its delay down to
 * ReadStep. Names are stored as text, without checking that a step's frame exists.
 */
#include "platform/assets/sheet.h"

#include "base/number.h"
#include "platform/assets/xml_values.h"

namespace platform {
namespace {

Sheet::Frame ReadFrame(const base::XmlNode& node) {
    Sheet::Frame frame{node.RequireText("name"), node.RequireText("picture")};
    // Without the attribute, rect stays unset, which AssetCache::FindPicture takes as the whole
    // picture.
    if (node.Find("rect")) {
        const std::vector<double> rect = NumbersOf(node, "rect");
        if (rect.size() != 4) node.Fail("rect takes x, y, width and height");
        frame.rect = Rect{rect[0], rect[1], rect[2], rect[3]};
    }
    return frame;
}

Sheet::Step ReadStep(const base::XmlNode& node, double delay) {
    if (node.m_name != "step") node.Fail("expected <step>");
    // "frame" wins when both are given. Units stretch the delay: 0.1 with 3 units lasts 0.3
    // seconds.
    Sheet::Step step{node.RequireText(node.Find("frame") ? "frame" : "picture"), delay * AmountOf(node, "units", 1)};
    for (const auto& [name, value] : node.m_attributes) {
        // Any other attribute becomes the step's user data, so a misspelt "units" ends up there
        // without an error.
        if (name != "frame" && name != "picture" && name != "units") step.data.values[name] = value;
    }
    return step;
}

Sheet::Sequence ReadAnimation(const base::XmlNode& node) {
    Sheet::Sequence animation{.name = node.RequireText("name"),
                              .loops = base::ToInt(AmountOf(node, "loops", 1)),
                              .restore = node.Text("restore") == "true"};
    const double delay = node.RequireNumber("delay");
    // Step durations are multiples of the delay, so 0 would leave them all without time.
    if (delay <= 0) node.Fail("delay must be above 0");
    for (const base::XmlNode& child : node.m_children) animation.steps.push_back(ReadStep(child, delay));
    return animation;
}

}  // namespace

Sheet ReadSheet(const std::filesystem::path& file) {
    const base::XmlNode root = base::LoadXml(file);
    if (root.m_name != "sheet") root.Fail("expected <sheet>");
    Sheet sheet;
    for (const base::XmlNode& child : root.m_children) {
        if (child.m_name == "frame") {
            sheet.frames.push_back(ReadFrame(child));
        } else if (child.m_name == "animation") {
            sheet.animations.push_back(ReadAnimation(child));
        } else {
            child.Fail("expected <frame> or <animation>");
        }
    }
    return sheet;
}

}  // namespace platform
