// What all players share: the clock, the dice and the tables read from the content pack.
#pragma once

#include <map>
#include <memory>

#include "base/random.h"
#include "server/options.h"

namespace server {

class World {
public:
    explicit World(StandInOptions options) : m_options(std::move(options)), m_random(m_options.m_seed) {}

    const StandInOptions& Options() const { return m_options; }
    int64_t Now() const { return m_options.m_now(); }
    base::Random& Random() { return m_random; }

    // What `load` makes of the pack's folder; it is called once, on first use.
    template <typename T>
    const T& Table(T (*load)(const std::filesystem::path&)) {
        auto& table = m_tables[reinterpret_cast<uintptr_t>(load)];
        if (!table) table = std::make_shared<const T>(load(m_options.m_content));
        return *static_cast<const T*>(table.get());
    }

private:
    StandInOptions m_options;
    base::Random m_random;
    std::map<uintptr_t, std::shared_ptr<const void>> m_tables;
};

}  // namespace server
