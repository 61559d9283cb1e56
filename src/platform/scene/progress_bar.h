// A sprite that shows a share of its picture.
#pragma once

#include "platform/scene/sprite.h"

namespace platform {

class ProgressBar : public Sprite {
public:
    enum class From { Left, Right, Bottom, Top };

    ProgressBar() = default;
    explicit ProgressBar(std::string_view name, From from = From::Left) : Sprite(name), m_from(from) {}
    explicit ProgressBar(Picture picture, From from = From::Left) : Sprite(std::move(picture)), m_from(from) {}

    // Starts at 0 and is held within 0 to 100.
    double Percent() const { return m_percent; }
    void SetPercent(double percent);
    void SetFillFrom(From from) { m_from = from; }

protected:
    void Draw(Canvas& canvas) const override;

private:
    From m_from = From::Left;
    double m_percent = 0;
};

}  // namespace platform
