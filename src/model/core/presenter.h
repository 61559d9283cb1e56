// What any manager may put on screen or ask about the screen. The view floor implements it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "common/notify_tag.h"
#include "common/params.h"

namespace model {

// One row of a reward popup.
struct PopupItemInfo {
    std::string m_name;
    std::optional<base::Color> m_cor1;  // fill
    std::optional<base::Color> m_cor2;  // stroke
    std::optional<int32_t> m_itmeid;    // an item template or, failing that, a currency type
};

// The question whether to spend an amount of a currency.
struct GoldQuestion {
    std::string m_text = "提示！";
    std::function<void()> m_onConfirm;
    double m_amount = 0;
    std::optional<int32_t> m_quality;
    int32_t m_currencyType = 2;
};

class Presenter {
public:
    virtual ~Presenter() = default;

    virtual void PopError(const std::string& text) = 0;
    virtual void PopConfirm(const std::string& text, std::function<void()> onConfirm, bool reconnect) = 0;
    virtual void PopGoldConfirm(GoldQuestion question) = 0;
    virtual void StartWaiting() = 0;
    virtual void StopWaiting() = 0;

    // Queues one reward popup for every three rows, so none for an empty list.
    virtual void PushRewards(const std::vector<PopupItemInfo>& rows) = 0;
    virtual void PushText(const std::string& text) = 0;

    virtual void AddReturnView(common::NOTIFY_TAG openType, common::Params params) = 0;
    virtual void OpenReturnView() = 0;
    virtual void PopReturnView() = 0;
    // The class name of the current screen.
    virtual std::string CurrentScreen() const = 0;
};

}  // namespace model
