// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Drives the real widgets as a user would: click keys by caption, type, read the display.
#include "calculator/panel/EvalVCLs.h"

#include <functional>
#include <initializer_list>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace guitest {

// Runs check on the modal dialog that the action opens, then closes it.
inline void WithModal(QAction* action, const std::function<void(QWidget*)>& check)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        seen = modal != nullptr;
        if (!modal)
            return;
        check(modal);
        modal->close();
    });
    action->trigger();
    EXPECT_TRUE(seen);
}

// The one visible key of the panel's current layout with this caption.
inline QToolButton* Key(tallybox::TCalcPanel& panel, const QString& caption)
{
    QToolButton* found = nullptr;
    for (auto* b : panel.findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (b->isVisible() && b->text() == caption) {
            EXPECT_EQ(found, nullptr) << "two keys read " << caption.toStdString();
            found = b;
        }
    }
    EXPECT_NE(found, nullptr) << "no key reads " << caption.toStdString();
    return found;
}

inline void Click(tallybox::TCalcPanel& panel, const QString& caption)
{
    if (QToolButton* k = Key(panel, caption))
        QTest::mouseClick(k, Qt::LeftButton);
}

inline void Press(tallybox::TCalcPanel& panel, std::initializer_list<const char*> captions)
{
    for (const char* c : captions)
        Click(panel, QString::fromLatin1(c));
}

inline tallybox::TCalcDisplay* DisplayOf(tallybox::TCalcPanel& panel)
{
    return panel.CalcForm()->Display(panel.CalcStyle());
}
// The display's main line, whole: the expression or the result.
inline QString Shown(tallybox::TCalcPanel& panel)
{
    return DisplayOf(panel)->WholeText();
}
// A control of the panel's keypad by its name: in the panel when its layout is shown, else
// still in the keypad form.
template <class T> T* Named(tallybox::TCalcPanel& panel, const char* name)
{
    if (T* w = panel.findChild<T*>(QLatin1String(name)))
        return w;
    T* w = panel.CalcForm()->findChild<T*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << "no control named " << name;
    return w;
}
// A layout's designed size, taller by the display's two small lines (the keys keep theirs).
inline QSize GrownLayout(QSize designed, const QFont& font = QApplication::font())
{
    return designed + QSize(0, tallybox::TCalcDisplay::HeightFor(font) - 25);
}
inline QLineEdit* Edit(tallybox::TCalcPanel& panel)
{
    return Named<QLineEdit>(panel, "editCalc");
}

inline std::string S(const QString& s)
{
    return s.toStdString();
}

// Every layout, for tests that hold for each, named in the test's name.
inline auto EveryLayout()
{
    using namespace tallybox;
    return ::testing::Values(ccStandard, ccScientific, ccFinancial, ccStatistical, ccExtended);
}
inline std::string LayoutName(const ::testing::TestParamInfo<tallybox::TCalcStyles>& info)
{
    static const char* const names[] = {"Standard", "Scientific", "Financial", "Statistical",
                                        "Extended"};
    return names[info.param];
}

// Every caption in view fits its control: labels that do not wrap, check boxes, combo
// boxes and table headers.
inline void ExpectNothingCut(QWidget* window, const std::string& state)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->wordWrap() || label->text().isEmpty())
            continue;
        EXPECT_LE(label->sizeHint().width(), label->width())
            << state << ": \"" << S(label->text()) << '"';
    }
    for (QCheckBox* box : window->findChildren<QCheckBox*>()) {
        if (box->isVisibleTo(window)) {
            EXPECT_LE(box->sizeHint().width(), box->width()) << state << ": " << S(box->text());
        }
    }
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
        if (box->isVisibleTo(window)) {
            EXPECT_LE(box->sizeHint().width(), box->width()) << state << ": combo box";
        }
    }
    for (QTableView* table : window->findChildren<QTableView*>()) {
        if (!table->isVisibleTo(window))
            continue;
        QHeaderView* head = table->horizontalHeader();
        for (int c = 0; c < head->count(); ++c) {
            const QString text = table->model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_LE(head->fontMetrics().horizontalAdvance(text) + 8, head->sectionSize(c))
                << state << ": " << S(text);
        }
    }
}

} // namespace guitest
