// The registry that owns every manager, and the presenters through which managers reach the screen.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "base/current.h"
#include "base/lookup.h"
#include "common/mgr_tag.h"
#include "model/core/presenter.h"

namespace model {

class ManagerBase;

class Registry : public base::Current<Registry> {
public:
    Registry();
    ~Registry();

    // Gives back the manager that had the tag before, if any.
    std::unique_ptr<ManagerBase> UpdateModel(std::unique_ptr<ManagerBase> manager);
    ManagerBase* FindModel(common::MGR_TAG tag) const;
    // Lets every manager register its message handlers.
    void InitModel();

    template <typename Interface>
    void Plug(std::shared_ptr<Interface> presenter) {
        m_presenters[typeid(Interface)] = std::move(presenter);
    }

    template <typename Interface>
    Interface* FindPresenter() const {
        return static_cast<Interface*>(base::ValueOr(m_presenters, std::type_index(typeid(Interface))).get());
    }

private:
    std::map<common::MGR_TAG, std::unique_ptr<ManagerBase>> s_tModels;
    std::map<std::type_index, std::shared_ptr<void>> m_presenters;
};

// A script error for a manager that start-up has not created yet.
template <typename Manager>
Manager& FindModel() {
    return static_cast<Manager&>(base::Require(Registry::Instance().FindModel(Manager::TAG), "manager"));
}

// A feature's own presenter; null while none is plugged in.
template <typename Interface>
Interface* FindPresenter() {
    return Registry::Instance().FindPresenter<Interface>();
}

inline Presenter& Ui() {
    return base::Require(FindPresenter<Presenter>(), "presenter");
}

}  // namespace model
