// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Accessible interfaces of Shapewright's own widgets.
#include "Accessibility.h"

#include "Readouts.h"

#include <QAccessibleWidget>

namespace geometry {

namespace {

// A label has no text interface of its own, and its name here is "Working", so the text
// that it shows is offered through one.
class TWorkingAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    // The widget is presented with the StaticText role.
    explicit TWorkingAccessible(TWorkingLine* line)
        : QAccessibleWidget(line, QAccessible::StaticText)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            // Handing out the text interface lets a screen reader read the line through text
            // queries.
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            // Only the Description text comes from Whole(). The name and the other texts come from
            // the base class.
            return Whole();
        }
        return QAccessibleWidget::text(t);
    }

    // The line is read-only. It has no selection, the cursor sits at 0, and the setters do
    // nothing.
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        // The text between two offsets is cut from the full text, with mid clipping out-of-range
        // ends.
        return Whole().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Whole().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        // No attributes are given, and the single run covers the whole text.
        return {};
    }

private:
    // This cast depends on Factory creating this interface only for TWorkingLine widgets.
    [[nodiscard]] QString Whole() const { return static_cast<TWorkingLine*>(widget())->Whole(); }
};

QAccessibleInterface* Factory(const QString& key, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    // Widgets are matched by their class-name key. Any other widget gets nullptr, which leaves the
    // choice to Qt's other factories.
    if (key == QLatin1String("geometry::TWorkingLine")) {
        return new TWorkingAccessible(static_cast<TWorkingLine*>(widget));
    }
    if (key == QLatin1String("geometry::TShapeForm") ||
        key == QLatin1String("geometry::TTrigBasic") ||
        key == QLatin1String("geometry::TTrigIsComing")) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    // A function-local static runs this lambda once, even if every window calls
    // InstallAccessibility.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

} // namespace geometry
