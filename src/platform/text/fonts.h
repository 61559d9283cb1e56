// The game's two faces: the pack's "font/user.ttf" when it has one, otherwise the system's best for Chinese.
#pragma once

#include <memory>

namespace platform {

class Font;

// An engine service. Making it raises a script error, with the package to install, when there is no such font.
class Fonts {
public:
    Fonts();

    const std::shared_ptr<Font>& Face(bool bold) const { return bold ? m_bold : m_regular; }

private:
    std::shared_ptr<Font> m_regular;
    std::shared_ptr<Font> m_bold;
};

}  // namespace platform
