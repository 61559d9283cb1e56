/*
 * Splits attribute text into words at white space and reads them as strings or numbers; bad input
 * is reported through the node's Fail.
 */
#include "platform/assets/xml_values.h"

#include <fmt/format.h>

#include <iterator>
#include <sstream>

#include "base/number.h"

namespace platform {

std::vector<std::string> WordsOf(const base::XmlNode& node, std::string_view attribute) {
    std::istringstream stream(node.Text(attribute));
    // Runs of white space count as one separator, and a blank attribute gives an empty list.
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<double> NumbersOf(const base::XmlNode& node, std::string_view attribute) {
    std::vector<double> numbers;
    for (const std::string& word : WordsOf(node, attribute)) {
        const auto number = base::ParseNumber(word);
        if (!number) node.Fail(fmt::format("\"{}\" in {} is not a number", word, attribute));
        numbers.push_back(*number);
    }
    return numbers;
}

double AmountOf(const base::XmlNode& node, std::string_view attribute, double fallback) {
    // The fallback passes the check below too, so a negative default fails.
    const double amount = node.Find(attribute) ? node.RequireNumber(attribute) : fallback;
    if (amount < 0) node.Fail(fmt::format("{} is negative", attribute));
    return amount;
}

}  // namespace platform
