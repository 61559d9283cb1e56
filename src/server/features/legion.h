// The player's own record: the legion's name, the head, and the level that experience brings.
#pragma once

#include "message/player.h"
#include "server/core/feature.h"

namespace server {

inline constexpr Result BAD_LEGION_NAME{0x701};

class Legion : public Feature {
public:
    explicit Legion(Player& player);

    void Saved(Archive& save) override;
    void Create(Profile profile) override;
    void PushLogin() override { PushRecord(); }

    rules::PlayerInfo Info() const;
    int32_t Level() const { return m_level; }
    int32_t RangerLevelCap() const;

    // Each level gained brings its energy. Experience is not kept at the top level.
    void AddExp(int32_t amount);
    void SetHead(int32_t headId);

private:
    void Rename(const message::MsgReqSetupRole& request);
    void PushRecord();

    std::string m_name;
    int32_t m_headId = 0;
    int32_t m_level = 0;
    int32_t m_exp = 0;
};

}  // namespace server
