// A headless engine over an empty pack, with a log for callbacks to write in.
#pragma once

#include <gmock/gmock.h>

#include "base/script_error.h"
#include "platform/engine.h"
#include "platform/graphics/image.h"
#include "support/temp_pack.h"

namespace test {

// A script error fails the test, unless the test takes it with TakeErrors.
class EngineFixture : public ::testing::Test {
protected:
    using Lines = std::vector<std::string>;

    ~EngineFixture() override { EXPECT_EQ(m_errors, Lines{}); }

    platform::Node& Scene() { return m_engine.Scene(); }
    void Step(int frames = 1) { m_engine.Step(frames); }

    void WriteSvg(const std::string& stem, int width, int height, std::string_view shapes) {
        m_pack.Write(stem + ".svg", fmt::format(R"(<svg width="{}" height="{}">{}</svg>)", width, height, shapes));
    }

    // What the screen shows in the unit square whose bottom-left corner is (x, y), as "rrggbb".
    std::string ColorAt(int x, int y) {
        const base::Color color = m_engine.Render().ColorAt(x, 639 - y);
        return fmt::format("{:02x}{:02x}{:02x}", color.r, color.g, color.b);
    }

    auto Note(std::string line) {
        return [this, line = std::move(line)](auto&&...) { m_log.push_back(line); };
    }
    Lines TakeLog() { return std::exchange(m_log, {}); }
    Lines TakeErrors() { return std::exchange(m_errors, {}); }

    Lines m_log;
    Lines m_errors;
    base::ScriptErrorHandler m_errorHandler{
        [this](const base::ScriptError& error) { m_errors.push_back(error.what()); }};
    TempPack m_pack;
    platform::Engine m_engine{{.contentDir = m_pack.Path()}};
};

}  // namespace test
