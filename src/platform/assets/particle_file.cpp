/*
 * Reads a particle file into emitter styles, one for each child of the root and in the same order.
 * ReadEmitter takes each field from an attribute or a fallback, with helpers for ranges, curves
 * and colours. Burst, rate and warming are capped, which bounds what a file can ask for.
 */
#include "platform/assets/particle_file.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/number.h"
#include "platform/action/action.h"
#include "platform/assets/xml_values.h"

namespace platform {
namespace {

// Applied to the burst and to the rate separately.
constexpr double kMostAtOnce = 10000;
constexpr double kLongestWarming = 60;

EmitterStyle::Range RangeOf(const base::XmlNode& node, std::string_view attribute, EmitterStyle::Range fallback = {}) {
    const std::vector<double> numbers = NumbersOf(node, attribute);
    if (numbers.size() > 2) node.Fail(fmt::format("{} takes one number or two", attribute));
    // A single number is both front and back, so 5 gives the range 5 to 5, with no spread.
    return numbers.empty() ? fallback : EmitterStyle::Range{numbers.front(), numbers.back()};
}

std::vector<double> CurveOf(const base::XmlNode& node, std::string_view attribute, std::vector<double> fallback) {
    std::vector<double> numbers = NumbersOf(node, attribute);
    // The moves are needed because a conditional expression would otherwise copy the chosen
    // vector.
    return numbers.empty() ? std::move(fallback) : std::move(numbers);
}

std::vector<Color> ColorsOf(const base::XmlNode& node) {
    std::vector<Color> colors;
    for (const std::string& word : WordsOf(node, "color")) {
        // The length is tested first, so that word[0] exists; the "0x" prefix makes the six digits
        // read as one hexadecimal number.
        const auto number =
            word.size() == 7 && word[0] == '#' ? base::ParseNumber("0x" + word.substr(1)) : std::nullopt;
        if (!number) node.Fail(fmt::format("\"{}\" is not a colour like #ff8000", word));
        const int rgb = base::ToInt(*number);
        // The casts keep the lowest eight bits: #ff8000 gives 255, then 0xff80 cut to 128, then 0.
        colors.push_back({static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)});
    }
    // Like the fallbacks of CurveOf for alpha and scale, this keeps the list from ever being
    // empty.
    if (colors.empty()) colors.push_back(kWhite);
    return colors;
}

EmitterStyle ReadEmitter(const base::XmlNode& node) {
    if (node.m_name != "emitter") node.Fail("expected <emitter>");
    // Borrows the range reader for a pair: the first number becomes x and the second y.
    const EmitterStyle::Range gravity = RangeOf(node, "gravity");
    return {
        .picture = node.Text("picture"),
        .blend = node.Text("blend") == "add" ? Blend::Additive : Blend::Normal,
        .burst = base::ToInt(std::min(AmountOf(node, "burst", 0), kMostAtOnce)),
        .rate = std::min(AmountOf(node, "rate", 0), kMostAtOnce),
        .duration = AmountOf(node, "duration", node.Find("rate") ? kForever : 0),
        .warm = std::min(AmountOf(node, "warm", 0), kLongestWarming),
        .life = RangeOf(node, "life", {1, 1}),
        .x = RangeOf(node, "x"),
        .y = RangeOf(node, "y"),
        .radius = RangeOf(node, "radius"),
        .angle = RangeOf(node, "angle", {0, 360}),
        .speed = RangeOf(node, "speed"),
        .size = RangeOf(node, "size", {16, 16}),
        .rotation = RangeOf(node, "rotation"),
        .spin = RangeOf(node, "spin"),
        .sway = RangeOf(node, "sway"),
        .gravity = {gravity.low, gravity.high},
        .drag = AmountOf(node, "drag", 0),
        .align = node.Text("align") == "true",
        .trail = node.Text("trail") == "true",
        .colors = ColorsOf(node),
        .alphas = CurveOf(node, "alpha", {1, 0}),
        .scales = CurveOf(node, "scale", {1}),
    };
}

}  // namespace

std::vector<EmitterStyle> ReadParticleFile(const std::filesystem::path& file) {
    const base::XmlNode root = base::LoadXml(file);
    if (root.m_name != "particles") root.Fail("expected <particles>");
    std::vector<EmitterStyle> emitters;
    // A child of another name is an error in ReadEmitter, not skipped.
    for (const base::XmlNode& child : root.m_children) emitters.push_back(ReadEmitter(child));
    return emitters;
}

}  // namespace platform
