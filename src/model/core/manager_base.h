// The base of every manager: the keeper of one feature's templates and of the state that the server pushed.
//
//   class GiftManager : public Manager<MGR_TAG::GIFT> {
//       void InitMsgMap() override { HandleSuccess(&GiftManager::OnReceive); }
//       void OnReceive(const MsgAckGift& reply);
//   };
#pragma once

#include "common/localization.h"
#include "common/notify_dispatch.h"
#include "model/core/context.h"
#include "model/core/message_delegate.h"
#include "model/core/registry.h"

namespace model {

using common::MGR_TAG;
using common::NOTIFY_TAG;
using message::MSG_TAG;

// Whether the server refused; if so, the result code's text has been shown as a toast.
inline bool ToastIfRefused(const message::AckMsgBase& reply) {
    if (reply.m_nResult != 0) Ui().PopError(common::GetErrDesc(reply.m_nResult));
    return reply.m_nResult != 0;
}

class ManagerBase : public common::Listener {
public:
    explicit ManagerBase(MGR_TAG tag) : m_nTag(tag) {}
    virtual ~ManagerBase() = default;

    // Called once, when all managers exist.
    virtual void InitMsgMap() {}

    const MGR_TAG m_nTag;

protected:
    // Hears every message of the class. Give `type` for a class that serves several.
    template <typename Self, typename Message>
    void Handle(void (Self::*handler)(const Message&), MSG_TAG type = Message::TYPE) {
        MessageDelegate::Instance().AddMsgHandle<Message>(
            type, [self = static_cast<Self*>(this), handler](const Message& message) { (self->*handler)(message); });
    }

    // Hears only those with result 0; a refusal shows its toast.
    template <typename Self, typename Message>
    void HandleSuccess(void (Self::*handler)(const Message&), MSG_TAG type = Message::TYPE) {
        MessageDelegate::Instance().AddMsgHandle<Message>(
            type, [self = static_cast<Self*>(this), handler](const Message& reply) {
                if (!ToastIfRefused(reply)) (self->*handler)(reply);
            });
    }

    // For a reply whose success changes nothing, because the pushes before it did.
    static void HandleRefusal(MSG_TAG type) {
        MessageDelegate::Instance().AddMsgHandle<message::AckMsgBase>(type, ToastIfRefused);
    }
};

// A manager that `FindModel<>()` finds under its tag.
template <MGR_TAG Tag>
class Manager : public ManagerBase {
public:
    static constexpr MGR_TAG TAG = Tag;

    Manager() : ManagerBase(Tag) {}
};

}  // namespace model
