// A headless engine over a small pack of its own, with a driver and a layout owner.
#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "platform/ui.h"
#include "support/temp_pack.h"

namespace test {

class Stage : public ::testing::Test, public platform::LayoutOwner {
protected:
    Stage() {
        m_pack.Write("red.svg", R"(<svg width="100" height="40"><rect width="100" height="40" fill="#f00"/></svg>)");
    }

    // Loads the XML as a new layout file.
    platform::NodePtr Load(std::string_view xml, platform::LayoutOwner& owner) {
        const std::string stem = "ccb/layout" + std::to_string(++m_files);
        m_pack.Write(stem + ".xml", xml);
        return owner.LoadLayout(stem + ".ccbi");
    }

    platform::NodePtr Show(std::string_view xml) {
        platform::NodePtr root = Load(xml, *this);
        m_engine.Scene().AddChild(root);
        return root;
    }

    // Makes each of these callbacks write its name into the log.
    void Record(std::initializer_list<const char*> names) {
        for (const char* name : names) On(name, [this, name] { m_log.emplace_back(name); });
    }

    TempPack m_pack;
    platform::Engine m_engine{{.contentDir = m_pack.Path()}};
    drive::Driver m_driver;
    std::vector<std::string> m_log;

private:
    int m_files = 0;
};

}  // namespace test
