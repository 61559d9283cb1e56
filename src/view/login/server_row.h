// One row of the server list.
#pragma once

#include <array>

#include "model/connect/server_info.h"
#include "view/core/prelude.h"

namespace view::login {

struct VSvrNode {
    // `onTap` gets the slot, 1 or 2. The current server's button is marked and cannot be tapped.
    static NodePtr create(const std::array<ServerInfo, 2>& servers, const std::optional<std::string>& header,
                          int64_t currentId, const std::function<void(int slot)>& onTap);
};

}  // namespace view::login
