// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Gives every widget of class W the accessible interface A (constructed from a W*). Called
// from W's constructor: the factory is installed once, by the first widget made.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1String>
#include <QObject>

namespace tallybox {

template <class W, class A> void InstallAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString& className, QObject* object) -> QAccessibleInterface* {
                if (className == QLatin1String(W::staticMetaObject.className()) && object &&
                    object->isWidgetType())
                    return new A(static_cast<W*>(object));
                return nullptr;
            });
        return true;
    }();
    (void)installed;
}

// A widget that groups controls: a screen reader hears a group, not a window of its own.
class GroupAccessible : public QAccessibleWidget
{
public:
    explicit GroupAccessible(QWidget* w)
        : QAccessibleWidget(w, QAccessible::Grouping)
    {}
};

} // namespace tallybox
