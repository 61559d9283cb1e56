// A layout file with its styles, includes, parameters and repeats written out: only built-in elements are left.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/xml.h"

namespace platform {

struct Blueprint {
    // How far the repeats around it move it, in a parent of that size.
    base::Point Shift(base::Size parent) const {
        return m_shift + base::Point{m_shiftShare.x * parent.width, m_shiftShare.y * parent.height};
    }

    // Its kind, its attributes and the line that asked for it; the children are below.
    base::XmlNode m_element;
    std::vector<Blueprint> m_children;
    base::Point m_shift;
    base::Point m_shiftShare;
};

// Each file is read and written out once, since lists build the same cell many times.
class Blueprints {
public:
    const Blueprint& Get(const std::string& path);

private:
    std::map<std::string, Blueprint> m_blueprints;
};

}  // namespace platform
