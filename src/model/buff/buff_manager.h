// The owner of the buff templates and of the factory that battles make their buffs with. It hears no message.
#pragma once

#include "model/core/manager_base.h"
#include "rules/buff/buff_factory.h"

namespace model {

class BuffManager : public Manager<MGR_TAG::BUFF>, public rules::BuffFactory {
public:
    BuffManager() : BuffFactory(rules::LoadBuffTemplates(ContentDir())) {}
};

}  // namespace model
