// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The Tallybox window's history and remembered settings.
#include "GuiHelpers.h"
#include "calculator/app/Calculator.h"

#include <memory>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QListView>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

using namespace tallybox;
using namespace guitest;

namespace {

class HistoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath("tallybox/history");
        Start();
    }
    void Start()
    {
        w = std::make_unique<TCalculatorDlg>();
        w->UseHistoryFile(file);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    // A new expression: Esc clears the last result first.
    void Type(const char* text)
    {
        QTest::keyClick(Edit(panel()), Qt::Key_Escape);
        QTest::keyClicks(Edit(panel()), text);
        QTest::keyClick(Edit(panel()), Qt::Key_Return);
    }
    TCalcPanel& panel() { return *w->CalcPanel1; }
    QStringList Items()
    {
        QStringList items;
        const QAbstractItemModel* model = w->HistoryList->model();
        for (int i = 0; i < model->rowCount(); ++i)
            items << model->index(i, 0).data().toString();
        return items;
    }
    QTemporaryDir dir;
    QString file;
    std::unique_ptr<TCalculatorDlg> w;
};

TEST_F(HistoryTest, EvaluationsAreListedNewestLastAndKept)
{
    Type("1+2");
    Type("2*3");
    Type("1/0");
    Press(panel(), {"4", "1/X"}); // no "=": not an entry
    EXPECT_TRUE(!w->HistoryList || !w->HistoryList->isVisible());
    const int keypadWidth = w->width();
    w->History1->trigger();
    EXPECT_TRUE(w->HistoryList->isVisible());
    EXPECT_EQ(S(w->HistoryList->accessibleName()), "History");
    EXPECT_EQ(S(Items().join('|')), "1+2 = 3|2*3 = 6|1/0 : error: Floating point division by zero");
    EXPECT_GT(w->width(), keypadWidth);
    EXPECT_LT(w->minimumWidth(), w->maximumWidth()); // the list can be resized
    Type("5-1");
    EXPECT_EQ(S(Items().last()), "5-1 = 4");

    // A new start reads them back.
    w.reset();
    Start();
    w->History1->trigger();
    EXPECT_EQ(Items().size(), 4);
    EXPECT_EQ(S(Items().first()), "1+2 = 3");
    w->History1->trigger();
    EXPECT_EQ(w->width(), keypadWidth);
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
}

TEST_F(HistoryTest, ActivatingAnEntryPutsItsExpressionBack)
{
    Type("7*6");
    w->History1->trigger();
    Click(panel(), "C");
    emit w->HistoryList->activated(w->HistoryList->model()->index(0, 0));
    EXPECT_EQ(S(panel().CalcText()), "7*6");
    EXPECT_EQ(QApplication::focusWidget(), Edit(panel()));
}

TEST_F(HistoryTest, UpAndDownStepThroughEarlierExpressions)
{
    Type("1+1");
    Type("2+2");
    QLineEdit* edit = Edit(panel());
    QTest::keyClick(edit, Qt::Key_Escape);
    QTest::keyClicks(edit, "9");
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(S(edit->text()), "2+2");
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(S(edit->text()), "1+1");
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(S(edit->text()), "1+1");
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(S(edit->text()), "2+2");
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(S(edit->text()), "9");
    // Left and Right still move the caret.
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_EQ(edit->cursorPosition(), 0);
}

TEST_F(HistoryTest, ClearHistoryEmptiesTheListAndTheFile)
{
    Type("1+2");
    w->History1->trigger();
    w->ClearHistory1->trigger();
    EXPECT_EQ(w->HistoryList->model()->rowCount(), 0);
    w.reset();
    Start();
    EXPECT_TRUE(w->History().Entries().empty());
}

TEST_F(HistoryTest, KeepsTheNewestThousand)
{
    for (int i = 0; i < THistory::MaxEntries + 5; ++i)
        w->AddHistoryEntry(QString::number(i), QString::number(i), false);
    EXPECT_EQ(w->History().Entries().size(), 1000u);
    w.reset();
    Start();
    ASSERT_EQ(w->History().Entries().size(), 1000u);
    EXPECT_EQ(S(w->History().Entries().front().expression), "5");
    EXPECT_EQ(S(w->History().Entries().back().expression), "1004");
}

// A full list moves up by one for each new entry, and shows what the file keeps.
TEST_F(HistoryTest, FullListMovesUpByOne)
{
    w->History1->trigger();
    for (int i = 0; i < THistory::MaxEntries + 2; ++i)
        w->AddHistoryEntry(QString::number(i), QString::number(i), false);
    QStringList items = Items();
    ASSERT_EQ(items.size(), THistory::MaxEntries);
    EXPECT_EQ(S(items.first()), "2 = 2");
    EXPECT_EQ(S(items.last()), "1001 = 1001");
    // What the screen shows, not a fresh rendering: the rows must have been repainted.
    const auto shown = [this] {
        QApplication::processEvents();
        QListView* list = w->HistoryList;
        const QRect rows(list->viewport()->mapTo(w.get(), QPoint()), list->viewport()->size());
        return w->screen()->grabWindow(w->winId()).copy(rows).toImage();
    };
    const QImage before = shown();
    w->AddHistoryEntry("1+", "Syntax error", true);
    items = Items();
    EXPECT_EQ(S(items.first()), "3 = 3");
    EXPECT_EQ(S(items.last()), "1+ : error: Syntax error");
    EXPECT_FALSE(shown() == before) << "the rows were not repainted";
    EXPECT_TRUE(shown() == w->HistoryList->viewport()->grab().toImage());
    w.reset();
    Start();
    w->History1->trigger();
    EXPECT_EQ(Items(), items);
}

struct BadFile
{
    const char* name;
    QByteArray content;
    QFile::Permissions permissions;
};

class BadHistoryFile : public ::testing::TestWithParam<BadFile>
{
};

// A damaged or unreadable file is ignored (with a note on stderr), never a crash, and the
// next entry starts a sound file.
TEST_P(BadHistoryFile, IsIgnored)
{
    if (GetParam().permissions == QFile::Permissions() && geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    QTemporaryDir dir;
    const QString path = dir.filePath("history");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(GetParam().content);
    }
    QFile::setPermissions(path, GetParam().permissions);
    THistory history(path);
    history.Load();
    EXPECT_TRUE(history.Entries().empty());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    history.Add({QStringLiteral("1+1"), QStringLiteral("2"), false});
    THistory again(path);
    again.Load();
    ASSERT_EQ(again.Entries().size(), 1u);
    EXPECT_EQ(S(again.Entries()[0].result), "2");
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadHistoryFile,
    ::testing::Values(
        BadFile{"NotJson", "{\"expression\":\"1\",\"result\":\"1\"}\nthis is no history\n",
                QFile::ReadOwner | QFile::WriteOwner},
        BadFile{"WrongFields", "{\"expr\":1}\n", QFile::ReadOwner | QFile::WriteOwner},
        BadFile{"Binary", QByteArray("\x00\xff\xfe\x01", 4), QFile::ReadOwner | QFile::WriteOwner},
        BadFile{"Unreadable", "{\"expression\":\"1\",\"result\":\"1\",\"error\":false}\n",
                QFile::Permissions()}),
    [](const ::testing::TestParamInfo<BadFile>& p) { return std::string(p.param.name); });

// Another window that writes the file anew does not swallow this one's later entries.
TEST(HistoryFile, AppendsReachAFileAnotherWindowReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("history");
    THistory mine(path);
    THistory other(path);
    mine.Load();
    other.Load();
    mine.Add({QStringLiteral("1+1"), QStringLiteral("2"), false});
    other.Clear();
    mine.Add({QStringLiteral("2+2"), QStringLiteral("4"), false});
    THistory again(path);
    again.Load();
    ASSERT_EQ(again.Entries().size(), 1u);
    EXPECT_EQ(S(again.Entries()[0].expression), "2+2");
}

class SettingsTest : public HistoryTest
{
protected:
    void SetUp() override
    {
        QSettings().clear();
        HistoryTest::SetUp();
        // As the program does: from here on the window keeps its settings.
        w->RestoreSettings();
    }
    void Restart()
    {
        w->close();
        w.reset();
        Start();
        w->RestoreSettings();
    }
};

TEST_F(SettingsTest, LayoutUnitHistoryAndPlaceAreRestored)
{
    w->Scientific->trigger();
    w->Radians1->trigger();
    w->History1->trigger();
    const QRect area = w->screen()->availableGeometry();
    w->move(area.topLeft() + QPoint(40, 30));
    const QPoint placed = w->pos();
    Restart();
    EXPECT_EQ(S(w->windowTitle()), "Tallybox: Scientific");
    EXPECT_EQ(panel().CalcStyle(), ccScientific);
    EXPECT_EQ(panel().AngleUnit(), Radians);
    EXPECT_TRUE(w->History1->isChecked());
    EXPECT_TRUE(w->HistoryList->isVisible());
    EXPECT_EQ(w->pos(), placed);
}

TEST_F(SettingsTest, PositionOffEveryScreenIsIgnored)
{
    QSettings().setValue("position", QPoint(-20000, -20000));
    w.reset();
    Start();
    w->RestoreSettings();
    const QRect area = w->screen()->availableGeometry();
    EXPECT_TRUE(area.intersects(w->frameGeometry()));
}

TEST_F(SettingsTest, DefaultsWithoutSettings)
{
    w->RestoreSettings();
    EXPECT_EQ(S(w->windowTitle()), "Tallybox: Extended");
    EXPECT_EQ(panel().AngleUnit(), Degrees);
    EXPECT_FALSE(w->History1->isChecked());
}

} // namespace
