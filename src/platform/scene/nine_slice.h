// A picture that takes any content size by stretching its middle and keeping its corners; placed by its centre.
#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/node.h"

namespace platform {

struct Insets {
    double left = 0, top = 0, right = 0, bottom = 0;
};

class NineSlice : public Node {
public:
    NineSlice();
    // Without insets, the border is a third of the picture on every side.
    explicit NineSlice(std::string_view name, std::optional<Insets> insets = std::nullopt);

    // Keeps the content size, unless there is none yet. Returns false when the picture is absent.
    bool SetPicture(std::string_view name);
    bool SetPicture(Picture picture);
    Insets GetInsets() const;
    void SetInsets(Insets insets);

protected:
    void Draw(Canvas& canvas) const override;

private:
    Picture m_picture;
    std::optional<Insets> m_insets;
    mutable TexturePtr m_stretched;
};

}  // namespace platform
