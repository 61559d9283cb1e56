// What the first-come conditions and the achievements count, read from the state of the other features.
#pragma once

#include "server/core/feature.h"
#include "server/features/activity_tables.h"

namespace server {

class Tallies : public Feature {
public:
    using Feature::Feature;

    int32_t Count(const Counter& counter) const;
    bool IsMet(const Counter& counter) const { return Count(counter) >= counter.m_reach; }
};

}  // namespace server
