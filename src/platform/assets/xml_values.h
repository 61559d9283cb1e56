// Lists in the attributes of sheets and particle files.
#pragma once

#include <string>
#include <vector>

#include "base/xml.h"

namespace platform {

std::vector<std::string> WordsOf(const base::XmlNode& node, std::string_view attribute);
// None when the attribute is absent; fails on a word that is not a number.
std::vector<double> NumbersOf(const base::XmlNode& node, std::string_view attribute);
// Fails unless it is absent or a number that is not negative.
double AmountOf(const base::XmlNode& node, std::string_view attribute, double fallback);

}  // namespace platform
