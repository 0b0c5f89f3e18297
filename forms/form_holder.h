#pragma once

#include "forms/form.h"

#include <QPointer>

#include <functional>

namespace ampelle {

// Holds a window that is created on first use and forgotten when it is
// unloaded, so the next use builds it afresh. The holder deletes a window
// that is still alive when the holder itself goes.
template <typename F> class FormHolder {
public:
    using Factory = std::function<F *()>;

    explicit FormHolder(Factory factory)
        : m_factory(std::move(factory))
    {}
    FormHolder(const FormHolder &) = delete;
    FormHolder &operator=(const FormHolder &) = delete;
    ~FormHolder() { delete m_form.data(); }

    // The window, created and loaded (hidden) if it does not exist.
    F *get()
    {
        if (!exists()) {
            m_form = m_factory();
            m_form->Load();
        }
        return m_form.data();
    }

    // The window if it is loaded, without creating it.
    F *existing() const { return exists() ? m_form.data() : nullptr; }
    bool exists() const { return m_form && !m_form->isUnloaded(); }

    F *operator->() { return get(); }

private:
    Factory m_factory;
    QPointer<F> m_form;
};

} // namespace ampelle
