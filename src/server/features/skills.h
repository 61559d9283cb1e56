// The special skills that the player's rangers have learned.
#pragma once

#include "rules/kungfu/ranger_kungfu.h"
#include "server/core/feature.h"

namespace server {

class Skills : public Feature {
public:
    using Feature::Feature;
    void Saved(Archive& save) override { save("learned", m_learned); }
    void Create(Profile profile) override;
    void PushLogin() override;

    // Template ids, all at level 1.
    std::vector<int32_t> Learned(int64_t rangerId) const;
    rules::RangerKungfu Describe(int64_t rangerId) const;
    void PushRecord(int64_t rangerId);

private:
    std::map<int64_t, std::vector<int32_t>> m_learned;  // template ids in slot order, by ranger id
};

}  // namespace server
