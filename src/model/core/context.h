// What the application lends to managers and screens: the content pack, the platform's services and the clock.
#pragma once

#include <filesystem>
#include <functional>

#include "base/current.h"
#include "base/random.h"
#include "base/xml.h"
#include "common/formula.h"
#include "platform/service/audio.h"
#include "platform/service/user_defaults.h"

namespace platform {
class Network;
}

namespace model {

struct Services {
    std::filesystem::path m_contentDir;
    platform::Audio& m_audio;
    platform::UserDefaults& m_defaults;
    platform::Network& m_network;
    // The device's wall clock, in whole seconds since 1970.
    std::function<int64_t()> m_now;
    // The general generator. A battle reseeds it, so nothing that is merely shown may draw from it meanwhile.
    base::Random m_random{0};
    common::FuncParam m_funcParam;
};

class Context : public Services, public base::Current<Context> {
public:
    explicit Context(Services services) : Services(std::move(services)) {}
};

inline const std::filesystem::path& ContentDir() {
    return Context::Instance().m_contentDir;
}

// The root element of a file such as "config/player.xml"; a script error that names it when it cannot be read.
inline base::XmlNode LoadConfig(const std::string& path) {
    return base::LoadXml(ContentDir() / path);
}

inline platform::Audio& GetAudio() {
    return Context::Instance().m_audio;
}

inline platform::UserDefaults& GetDefaults() {
    return Context::Instance().m_defaults;
}

inline platform::Network& GetNetwork() {
    return Context::Instance().m_network;
}

inline base::Random& GetRandom() {
    return Context::Instance().m_random;
}

inline int64_t DeviceTime() {
    return Context::Instance().m_now();
}

}  // namespace model
