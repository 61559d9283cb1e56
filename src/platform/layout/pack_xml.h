// The XML file of the pack that stands for a resource such as "ccb/x.ccbi".
#pragma once

#include "base/xml.h"
#include "platform/engine.h"

namespace platform {

// Nothing when the pack has none; a malformed one is an error.
inline std::optional<base::XmlNode> ReadPackXml(std::string_view path) {
    const auto file = Engine::Current().Content().FindByStem(path, {".xml"});
    return file ? std::optional(base::LoadXml(*file)) : std::nullopt;
}

}  // namespace platform
