// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Driving the real Shapewright windows as a user would: menu picks, clicks, typing,
// and reading what the window shows.
#pragma once

#include "MainForm.h"

#include <initializer_list>
#include <string>
#include <utility>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace geometry::test {

inline std::string Str(const QString& text)
{
    return text.toStdString();
}

template <typename T> T* Find(QWidget* window, const char* name)
{
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << "no control " << name << " in " << Str(window->objectName());
    return child;
}

inline void Click(QWidget* window, const char* name)
{
    auto* button = Find<QAbstractButton>(window, name);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

inline void Type(QWidget* window, const char* name, const char* text)
{
    auto* box = Find<QLineEdit>(window, name);
    ASSERT_NE(box, nullptr);
    box->clear();
    QTest::keyClicks(box, QString::fromUtf8(text));
}

inline void TypeAll(QWidget* window,
                    std::initializer_list<std::pair<const char*, const char*>> boxes)
{
    for (const auto& [name, text] : boxes) {
        Type(window, name, text);
    }
}

inline std::string BoxText(QWidget* window, const char* name)
{
    return Str(Find<QLineEdit>(window, name)->text());
}

// The Alt letter of a caption, or 0 when it has none.
inline QChar Mnemonic(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] != QLatin1Char('&')) {
                return caption[i + 1].toUpper();
            }
            ++i;
        }
    }
    return {};
}

// What the user reads: the caption without its Alt marker.
inline std::string Shown(QString caption)
{
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return Str(caption);
}

inline std::string LabelText(QWidget* window, const char* name)
{
    return Shown(Find<QLabel>(window, name)->text());
}

inline std::string AnswerText(QWidget* window)
{
    return Str(Find<QLineEdit>(window, "Answer")->text());
}

inline std::string WorkingText(QWidget* window)
{
    return Str(Find<QLabel>(window, "Working")->toolTip());
}

inline bool Visible(QWidget* window, const char* name)
{
    return Find<QWidget>(window, name)->isVisibleTo(window);
}

inline bool Enabled(QWidget* window, const char* name)
{
    return Find<QWidget>(window, name)->isEnabled();
}

inline void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The text of the message box open on the window, which is then dismissed; empty if none.
inline std::string TakeMessage(QWidget* window)
{
    auto* box = window->findChild<QMessageBox*>();
    if (box == nullptr) {
        return {};
    }
    const std::string text = Str(box->text());
    box->close();
    FlushDeletes();
    return text;
}

inline QWidget* TopLevel(const char* name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name)) {
            return widget;
        }
    }
    return nullptr;
}

// Each test starts Shapewright afresh.
class ShapewrightTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QSettings().clear(); // each test starts without remembered units
        main_->show();
    }

    void TearDown() override
    {
        delete main_.data();
        FlushDeletes();
    }

    void Pick(const char* menuItem)
    {
        auto* action = main_->findChild<QAction*>(QString::fromLatin1(menuItem));
        ASSERT_NE(action, nullptr) << menuItem;
        action->trigger();
    }

    // Picks the menu item and returns the window it shows.
    QWidget* Open(const char* menuItem, const char* window)
    {
        Pick(menuItem);
        QWidget* shown = TopLevel(window);
        EXPECT_NE(shown, nullptr) << window;
        return shown;
    }

    QPointer<TMain> main_ = new TMain();
};

} // namespace geometry::test
