// What any manager may put on screen or ask about the screen. The view floor implements it.
#pragma once

#include <memory>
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

// A dialog on show, which the one who opened it may take away before it is answered.
class ShownDialog {
public:
    virtual ~ShownDialog() = default;
    // False once it is answered or taken away.
    virtual bool IsShown() const = 0;
    virtual void Close() = 0;
};

class Presenter {
public:
    virtual ~Presenter() = default;

    virtual void PopError(const std::string& text) = 0;
    // `reconnect` leaves one button, and stops play until it is answered: such a dialog lies above the guides.
    virtual std::shared_ptr<ShownDialog> PopConfirm(const std::string& text, std::function<void()> onConfirm,
                                                    bool reconnect) = 0;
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
