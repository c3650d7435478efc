// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The Tallybox window's history and remembered settings.
#include "GuiHelpers.h"
#include "calculator/app/Calculator.h"

#include <memory>
#include <unistd.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>

using namespace tallybox;
using namespace guitest;

namespace {

class HistoryTest : public ::testing::Test
{
protected:
    // The history path lies in a "tallybox" subfolder of the temporary folder, which this fixture
    // does not create itself.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath("tallybox/history");
        Start();
    }
    // Kept apart from SetUp so a test can destroy the window and build another on the same file,
    // to see what was kept. The history file is set before the window is shown.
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
        // Return evaluates the typed text, which is what adds a history entry.
        QTest::keyClick(Edit(panel()), Qt::Key_Escape);
        QTest::keyClicks(Edit(panel()), text);
        QTest::keyClick(Edit(panel()), Qt::Key_Return);
    }
    TCalcPanel& panel() { return *w->CalcPanel1; }
    // The display text of each row in model order, oldest entry first.
    QStringList Items()
    {
        QStringList items;
        const QAbstractItemModel* model = w->HistoryList->model();
        for (int i = 0; i < model->rowCount(); ++i)
            items << model->index(i, 0).data().toString();
        return items;
    }
    // Members are destroyed in reverse order, so the window goes first, then the path, then the
    // temporary folder holding the file.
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
    // The list may not exist before history is first shown, hence the null check.
    EXPECT_TRUE(!w->HistoryList || !w->HistoryList->isVisible());
    const int keypadWidth = w->width();
    w->History1->trigger();
    EXPECT_TRUE(w->HistoryList->isVisible());
    EXPECT_EQ(S(w->HistoryList->accessibleName()), "History");
    // Results follow " = ". Errors follow " : error: " with the engine's message, and are kept in
    // order like any other entry.
    EXPECT_EQ(S(Items().join('|')), "1+2 = 3|2*3 = 6|1/0 : error: Floating point division by zero");
    // Showing the list widens the window past the keypad alone and makes it resizable.
    EXPECT_GT(w->width(), keypadWidth);
    EXPECT_LT(w->minimumWidth(), w->maximumWidth()); // the list can be resized
    Type("5-1");
    EXPECT_EQ(S(Items().last()), "5-1 = 4");

    // A new start reads them back.
    w.reset();
    // A new window on the same file reads the four entries back: three typed before, plus 5-1.
    Start();
    w->History1->trigger();
    EXPECT_EQ(Items().size(), 4);
    EXPECT_EQ(S(Items().first()), "1+2 = 3");
    w->History1->trigger();
    // Hiding the list restores the keypad's width and its fixed size, where the minimum equals the
    // maximum.
    EXPECT_EQ(w->width(), keypadWidth);
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
}

TEST_F(HistoryTest, ActivatingAnEntryPutsItsExpressionBack)
{
    Type("7*6");
    w->History1->trigger();
    Click(panel(), "C");
    // Emits activated directly, as a double click or Enter on the row would, without depending on
    // where the row is drawn.
    emit w->HistoryList->activated(w->HistoryList->model()->index(0, 0));
    // The expression is put back, not the result, and focus returns to the edit line for further
    // typing.
    EXPECT_EQ(S(panel().CalcText()), "7*6");
    EXPECT_EQ(QApplication::focusWidget(), Edit(panel()));
}

TEST_F(HistoryTest, UpAndDownStepThroughEarlierExpressions)
{
    Type("1+1");
    Type("2+2");
    QLineEdit* edit = Edit(panel());
    QTest::keyClick(edit, Qt::Key_Escape);
    // "9" is a draft that has not been evaluated. Up walks back from the newest entry and stays at
    // the oldest. Down past the newest brings the draft back.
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
    // After Down the draft "9" has the caret at 1. Left moves it to 0 instead of browsing the
    // history.
    EXPECT_EQ(edit->cursorPosition(), 0);
}

// Clearing asks first: Cancel (the default) keeps every entry, Clear empties list and file.
TEST_F(HistoryTest, ClearHistoryAsksThenEmptiesTheListAndTheFile)
{
    Type("1+2");
    Type("3+4");
    w->History1->trigger();
    // Builds a callback for one button. The box must count both entries and default to Cancel.
    // Buttons are matched on their text, shortcut '&' included, as in "C&lear".
    const auto answer = [](const char* button) {
        return [button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(S(box->text()), "Clear all 2 entries?");
            EXPECT_EQ(S(box->defaultButton()->text()), "Cancel");
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QLatin1String(button))
                    QTest::mouseClick(b, Qt::LeftButton);
        };
    };
    WithModal(w->ClearHistory1, answer("Cancel"));
    EXPECT_EQ(w->HistoryList->model()->rowCount(), 2);
    WithModal(w->ClearHistory1, answer("C&lear"));
    EXPECT_EQ(w->HistoryList->model()->rowCount(), 0);
    // A new window on the same file finds no entries, so clearing emptied the file too.
    w.reset();
    Start();
    EXPECT_TRUE(w->History().Entries().empty());
}

TEST_F(HistoryTest, KeepsTheNewestThousand)
{
    // Adds entries 0 to 1004. Only the newest thousand remain, both in memory and in the file, so
    // the oldest kept is 5.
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
    // Adds entries 0 to 1001, so 0 and 1 fall off and the list starts at "2 = 2".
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
    // One more entry, an error this time, drops "2", so the first row becomes "3 = 3" and the
    // error row is last.
    w->AddHistoryEntry("1+", "Syntax error", true);
    items = Items();
    EXPECT_EQ(S(items.first()), "3 = 3");
    EXPECT_EQ(S(items.last()), "1+ : error: Syntax error");
    EXPECT_FALSE(shown() == before) << "the rows were not repainted";
    // The painted pixels must equal the viewport's own rendering, so no stale rows remain on
    // screen.
    EXPECT_TRUE(shown() == w->HistoryList->viewport()->grab().toImage());
    w.reset();
    Start();
    w->History1->trigger();
    // After a restart the list shows exactly what was on screen before, so the file kept the same
    // thousand entries.
    EXPECT_EQ(Items(), items);
}

// One well-formed entry per line from "from" to "to", both included, each ending in a newline. For
// example GoodLines(1, 2) gives "1+1" with result "2" and "2+2" with result "4".
QByteArray GoodLines(int from, int to)
{
    QByteArray lines;
    for (int i = from; i <= to; ++i)
        lines += "{\"error\":false,\"expression\":\"" + QByteArray::number(i) + "+" +
                 QByteArray::number(i) + "\",\"result\":\"" + QByteArray::number(2 * i) + "\"}\n";
    return lines;
}

// A fatal assertion here leaves only this helper. The file is flushed and closed when f goes out
// of scope.
void WriteFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    // An empty array when the file cannot be opened, so a missing file compares unequal to any
    // content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct DamagedFile
{
    const char* name;
    QByteArray content;
    int entries; // read from it
    int damaged; // lines skipped
};

class DamagedHistoryFile : public ::testing::TestWithParam<DamagedFile>
{
};

// What can be read is read; the damaged lines are counted and said once, the damaged file is
// kept beside it (once, not at every start), and the file holds what could be read.
TEST_P(DamagedHistoryFile, KeepsWhatCanBeRead)
{
    // Each case writes its bytes as the history file and loads it once, then checks what was kept
    // and what was said.
    const DamagedFile& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("history");
    WriteFile(path, c.content);
    THistory history(path);
    history.Load();
    EXPECT_EQ(static_cast<int>(history.Entries().size()), c.entries);
    // The damaged original is copied byte for byte beside the file, with ".damaged-1" appended.
    const QString kept = path + ".damaged-1";
    EXPECT_EQ(ReadFile(kept), c.content);
    EXPECT_EQ(S(history.TakeNotices().join('|')),
              S(QString("%1 damaged entries were skipped; the file was kept as %2.")
                    .arg(c.damaged)
                    .arg(kept)));
    // TakeNotices hands each notice out once; a second call must find nothing.
    EXPECT_TRUE(history.TakeNotices().isEmpty()) << "said twice";
    // After an Add, a fresh reader finds the readable entries plus the new one, with no notice, so
    // the file now holds only good lines.
    history.Add({"7*7", "49", false});
    THistory again(path);
    again.Load();
    EXPECT_EQ(static_cast<int>(again.Entries().size()), c.entries + 1);
    EXPECT_EQ(S(again.Entries().back().expression), "7*7");
    EXPECT_TRUE(again.TakeNotices().isEmpty());
    // The damaged file, met again at the next start, is not kept a second time.
    WriteFile(path, c.content);
    THistory third(path);
    third.Load();
    EXPECT_FALSE(QFile::exists(path + ".damaged-2"));
    EXPECT_EQ(S(third.TakeNotices().join('|')),
              S(QString("%1 damaged entries were skipped; the file was kept as %2.")
                    .arg(c.damaged)
                    .arg(kept)));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedHistoryFile,
    ::testing::Values(
        DamagedFile{"CutOffLine",
                    GoodLines(1, 10) + "{\"error\":false,\"expression\":\"21+21\",\"res\n" +
                        GoodLines(11, 20),
                    20, 1},
        DamagedFile{"CutOffLineGluedToTheNext",
                    GoodLines(1, 10) + "{\"error\":false,\"expression\":\"21+21\",\"res" +
                        GoodLines(11, 20),
                    20, 1},
        DamagedFile{"BinaryChunk",
                    GoodLines(1, 10) + QByteArray("\x00\xff\xfe\x01\n\x7f\x80\n", 8) +
                        GoodLines(11, 20),
                    20, 2},
        DamagedFile{"NotJson", GoodLines(1, 1) + "this is no history\n", 1, 1},
        DamagedFile{"WrongFields", "{\"expr\":1}\n", 0, 1},
        DamagedFile{"LastLineCutOff", GoodLines(1, 3) + "{\"error\":tr", 3, 1}),
    [](const ::testing::TestParamInfo<DamagedFile>& p) { return std::string(p.param.name); });

// From outside as a user meets it: 20 good lines and a damaged one, then 7*7 =.
TEST_F(HistoryTest, ADamagedLineCostsOnlyItselfAndIsSaidInTheView)
{
    // The first window is destroyed so the damaged file can be written before the next window
    // loads it. The subfolder is created here because nothing has written the file yet.
    w.reset();
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QByteArray content =
        GoodLines(1, 10) + "{\"error\":false,\"expression\":\"21+21\",\"res\n" + GoodLines(11, 20);
    WriteFile(file, content);
    Start();
    Type("7*7");
    w->History1->trigger();
    // 21 rows: the 20 good lines plus 7*7; only the cut line is lost.
    EXPECT_EQ(w->HistoryList->model()->rowCount(), 21);
    THistory onDisk(file);
    onDisk.Load();
    EXPECT_EQ(onDisk.Entries().size(), 21u);
    EXPECT_EQ(ReadFile(file + ".damaged-1"), content);
    auto* notice = w->findChild<QLabel*>("HistoryNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(S(notice->text()),
              S("1 damaged entries were skipped; the file was kept as " + file + ".damaged-1."));
}

// A last line whose newline never came (a crash mid-write) is not glued to the next entry.
TEST(HistoryFile, AppendsOnlyWholeLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("history");
    QByteArray line = GoodLines(1, 1);
    // Dropping the final newline leaves a last line that is complete but unterminated.
    line.chop(1);
    WriteFile(path, line);
    THistory history(path);
    history.Load();
    ASSERT_EQ(history.Entries().size(), 1u);
    history.Add({"2+2", "4", false});
    history.Add({"3+3", "6", false});
    THistory again(path);
    again.Load();
    EXPECT_EQ(again.Entries().size(), 3u);
    EXPECT_TRUE(again.TakeNotices().isEmpty());
    // Three entries read back with no notice, and the file ends with a full line. The first Add
    // had to start on a new line rather than extend the old one.
    EXPECT_TRUE(ReadFile(path).endsWith("}\n"));
}

// A history that cannot be written says so once, in the view; the entries stay listed.
TEST_F(HistoryTest, UnwritableHistoryIsSaidOnceInTheView)
{
    // A plain file named "blocker" stands where a folder is needed, so the history's folder can
    // never be created.
    WriteFile(dir.filePath("blocker"), "a file where the folder should be");
    w->UseHistoryFile(dir.filePath("blocker/tallybox/history"));
    Type("1+1");
    Type("2+2");
    w->History1->trigger();
    Type("3+3");
    // All three entries stay listed, the last one typed while the list was shown.
    EXPECT_EQ(w->HistoryList->model()->rowCount(), 3);
    auto* notice = w->findChild<QLabel*>("HistoryNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(S(notice->text()),
              S("The history cannot be saved in " + dir.filePath("blocker/tallybox/history") +
                "; new entries last until Tallybox closes."));
}

// Another window that writes the file anew does not swallow this one's later entries.
TEST(HistoryFile, AppendsReachAFileAnotherWindowReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("history");
    // Two histories on one path, as two windows would have.
    THistory mine(path);
    THistory other(path);
    mine.Load();
    other.Load();
    mine.Add({QStringLiteral("1+1"), QStringLiteral("2"), false});
    // other rewrites the file empty. mine's next Add must still reach the file, so a fresh reader
    // finds only 2+2.
    other.Clear();
    mine.Add({QStringLiteral("2+2"), QStringLiteral("4"), false});
    THistory again(path);
    again.Load();
    ASSERT_EQ(again.Entries().size(), 1u);
    EXPECT_EQ(S(again.Entries()[0].expression), "2+2");
}

// A file this user cannot read is moved aside, not overwritten by the next entry.
TEST(HistoryFile, UnreadableFileIsKeptAside)
{
    // Permissions do not stop root, so the unreadable case cannot be set up.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    QTemporaryDir dir;
    const QString path = dir.filePath("history");
    WriteFile(path, GoodLines(1, 2));
    // With no permissions at all, Load cannot read the file and must move it aside rather than
    // treat it as empty.
    QFile::setPermissions(path, QFile::Permissions());
    THistory history(path);
    history.Load();
    EXPECT_TRUE(history.Entries().empty());
    EXPECT_EQ(S(history.TakeNotices().join('|')),
              S("The history file could not be read; it was kept as " + path + ".damaged-1."));
    // The Add goes to a new file, while the moved original keeps its two lines. Permissions are
    // given back only so ReadFile can check the copy.
    history.Add({"1+1", "2", false});
    QFile::setPermissions(path + ".damaged-1", QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(ReadFile(path + ".damaged-1"), GoodLines(1, 2));
    THistory again(path);
    again.Load();
    ASSERT_EQ(again.Entries().size(), 1u);
    EXPECT_EQ(S(again.Entries()[0].result), "2");
}

// Expressions typed with a decimal comma in the neutral form and back; strings stay as typed.
struct NeutralCase
{
    const char* name;
    char decimal;
    const char* typed;
    const char* neutral;
};

class NeutralForm : public ::testing::TestWithParam<NeutralCase>
{
};

TEST_P(NeutralForm, ConvertsBothWays)
{
    // Each case must convert to the neutral form and back to exactly the typed text.
    const NeutralCase& c = GetParam();
    const QChar decimal = QLatin1Char(c.decimal);
    EXPECT_EQ(S(ToNeutralExpression(c.typed, decimal)), c.neutral);
    EXPECT_EQ(S(FromNeutralExpression(c.neutral, decimal)), c.typed);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NeutralForm,
    ::testing::Values(NeutralCase{"Number", ',', "1,5*2", "1.5*2"},
                      NeutralCase{"Arguments", ',', "sum(1;2,5;3)", "sum(1,2.5,3)"},
                      NeutralCase{"Strings", ',', "len(\"a,b;c\")&\"1,5\"+0,5",
                                  "len(\"a,b;c\")&\"1,5\"+0.5"},
                      NeutralCase{"DoubledQuotes", ',', "\"x\"\"1,5\"&0,5", "\"x\"\"1,5\"&0.5"},
                      NeutralCase{"PointLocale", '.', "sum(1,2.5)", "sum(1,2.5)"}),
    [](const ::testing::TestParamInfo<NeutralCase>& p) { return std::string(p.param.name); });

// An entry written where the comma is the decimal separator means the same where the point is,
// and the other way round, with its angle unit; older lines load as they were written.
struct LocaleCase
{
    const char* name;
    char writer;
    THistoryEntry written;
    char reader;
    THistoryEntry read;
};

class HistoryLocale : public ::testing::TestWithParam<LocaleCase>
{
};

TEST_P(HistoryLocale, EntriesKeepTheirMeaning)
{
    const LocaleCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("history");
    {
        // The writer lives in its own block, so it is destroyed before the reader opens the same
        // file.
        THistory writer(path, QLatin1Char(c.writer));
        writer.Load();
        writer.Add(c.written);
    }
    THistory reader(path, QLatin1Char(c.reader));
    reader.Load();
    ASSERT_EQ(reader.Entries().size(), 1u);
    const THistoryEntry& e = reader.Entries()[0];
    EXPECT_EQ(S(e.expression), S(c.read.expression));
    EXPECT_EQ(S(e.result), S(c.read.result));
    EXPECT_EQ(e.error, c.read.error);
    EXPECT_EQ(e.angleUnit, c.read.angleUnit);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, HistoryLocale,
    ::testing::Values(LocaleCase{"GermanReadInEnglish",
                                 ',',
                                 {"sum(1;2,5)", "3,5", false, Radians},
                                 '.',
                                 {"sum(1,2.5)", "3.5", false, Radians}},
                      LocaleCase{"EnglishReadInGerman",
                                 '.',
                                 {"sin(0.5)*2", "0.0174532779", false, Gradians},
                                 ',',
                                 {"sin(0,5)*2", "0,0174532779", false, Gradians}},
                      LocaleCase{"TextResultStays",
                                 ',',
                                 {"\"a,b\"&\"\"", "a,b", false, Degrees},
                                 '.',
                                 {"\"a,b\"&\"\"", "a,b", false, Degrees}},
                      LocaleCase{"ErrorMessageStays",
                                 ',',
                                 {"1,5+", "Syntax error. 1.", true, Degrees},
                                 '.',
                                 {"1.5+", "Syntax error. 1.", true, Degrees}},
                      // A point typed where the comma is the decimal separator has no neutral form.
                      LocaleCase{"KeptAsTyped",
                                 ',',
                                 {"1.5", "Illegal", true, Degrees},
                                 ',',
                                 {"1.5", "Illegal", true, Degrees}}),
    [](const ::testing::TestParamInfo<LocaleCase>& p) { return std::string(p.param.name); });

TEST(HistoryFile, OlderLinesLoadAsWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("history");
    // A line with no angle unit field, as older files have.
    WriteFile(path, "{\"error\":false,\"expression\":\"1,5+1\",\"result\":\"2,5\"}\n");
    for (const char decimal : {',', '.'}) {
        THistory history(path, QLatin1Char(decimal));
        history.Load();
        ASSERT_EQ(history.Entries().size(), 1u);
        EXPECT_EQ(S(history.Entries()[0].expression), "1,5+1");
        EXPECT_EQ(S(history.Entries()[0].result), "2,5");
        // Whatever the current separator, such a line loads unchanged and its unit is -1.
        EXPECT_EQ(history.Entries()[0].angleUnit, -1);
    }
}

// An entry brought back is computed as it was: in its angle unit. Its tooltip and what a
// screen reader reads give the whole entry and the unit.
TEST_F(HistoryTest, EntriesKeepTheirAngleUnit)
{
    // The entry is made in radians and the unit is then switched to degrees, so bringing the entry
    // back must restore radians. The long expression makes a long row.
    w->Radians1->trigger();
    Type("sin(1)+1234567890+1234567890+1234567890");
    w->Degrees1->trigger();
    w->History1->trigger();
    const QModelIndex entry = w->HistoryList->model()->index(0, 0);
    const std::string whole = S(entry.data().toString());
    // rfind with position 0 is a starts-with check on the row's text.
    EXPECT_EQ(whole.rfind("sin(1)+1234567890+1234567890+1234567890 = ", 0), 0u) << whole;
    EXPECT_EQ(S(entry.data(Qt::ToolTipRole).toString()), whole + "\nAngle unit: Rad");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w->HistoryList);
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->childCount(), 1);
    EXPECT_EQ(S(list->child(0)->text(QAccessible::Name)), whole);
    EXPECT_EQ(S(list->child(0)->text(QAccessible::Description)), "Angle unit: Rad");
    Click(panel(), "C");
    // Activating the entry sets radians on the panel and checks the menu item. Evaluating it again
    // must give the same result as the first time.
    emit w->HistoryList->activated(entry);
    EXPECT_EQ(panel().AngleUnit(), Radians);
    EXPECT_TRUE(w->Radians1->isChecked());
    QTest::keyClick(Edit(panel()), Qt::Key_Return);
    EXPECT_EQ(S(w->History().Entries().back().result), S(w->History().Entries().front().result));
}

// Tab into the list makes the newest entry current, and shows it.
TEST_F(HistoryTest, TabIntoTheListGoesToTheNewest)
{
    // 60 entries are enough for the list to scroll. scrollToTop moves the newest entry out of view
    // before the list is reached with Tab.
    for (int i = 0; i < 60; ++i)
        w->AddHistoryEntry(QString::number(i), QString::number(i), false);
    w->History1->trigger();
    w->HistoryList->scrollToTop();
    QApplication::setActiveWindow(w.get());
    Edit(panel())->setFocus();
    QWidget* from = QApplication::focusWidget();
    ASSERT_NE(from, nullptr);
    // At most ten Tab presses, so a list that focus never reaches fails instead of looping
    // forever.
    for (int i = 0; i < 10 && QApplication::focusWidget() != w->HistoryList; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->HistoryList);
    const QModelIndex current = w->HistoryList->currentIndex();
    // Row 59, the newest entry, becomes current and is scrolled fully into the viewport.
    EXPECT_EQ(current.row(), 59);
    EXPECT_TRUE(w->HistoryList->viewport()->rect().contains(w->HistoryList->visualRect(current)));
}

class SettingsTest : public HistoryTest
{
protected:
    void SetUp() override
    {
        // Settings are cleared before the window exists, so each test starts with none saved.
        QSettings().clear();
        HistoryTest::SetUp();
        // As the program does: from here on the window keeps its settings.
        w->RestoreSettings();
    }
    // The window is closed before it is destroyed, as on quitting. The new window then restores
    // whatever was saved.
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
    // The offset from the available area's corner keeps the window on screen, so the restored
    // position can be compared exactly.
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
    // A saved position far off every screen must be dropped, leaving the frame overlapping the
    // available area.
    QSettings().setValue("position", QPoint(-20000, -20000));
    w.reset();
    Start();
    w->RestoreSettings();
    const QRect area = w->screen()->availableGeometry();
    EXPECT_TRUE(area.intersects(w->frameGeometry()));
}

// A place and a width saved on a larger screen (or at another scale) keep the whole window on
// the screen it starts on.
struct PlaceCase
{
    const char* name;
    QPoint position;
    int historyWidth;
    bool history;
};

// Combines the settings fixture with GoogleTest's parameter interface, so each PlaceCase runs with
// fresh, cleared settings.
class RestoredPlace : public SettingsTest, public ::testing::WithParamInterface<PlaceCase>
{
};

TEST_P(RestoredPlace, KeepsTheWindowOnItsScreen)
{
    const PlaceCase& c = GetParam();
    const QRect area = w->screen()->availableGeometry();
    w->close();
    w.reset();
    QSettings settings;
    // The position is relative to the area's top-left corner. A history width of 100000 is far
    // wider than any screen.
    settings.setValue("position", area.topLeft() + c.position);
    settings.setValue("historyWidth", c.historyWidth);
    settings.setValue("history", c.history);
    settings.sync();
    Start();
    w->RestoreSettings();
    // Waits until the whole frame lies inside the available area, since the placement may settle
    // only after showing. The failure message prints frame and area.
    ASSERT_TRUE(QTest::qWaitFor([&] { return area.contains(w->frameGeometry()); }))
        << "window at " << w->frameGeometry().x() << "," << w->frameGeometry().y() << " "
        << w->frameGeometry().width() << "x" << w->frameGeometry().height() << " on "
        << area.width() << "x" << area.height();
    ASSERT_EQ(w->History1->isChecked(), c.history);
    if (c.history) {
        ASSERT_NE(w->HistoryList, nullptr);
        // Even when the saved width had to be cut, the list keeps at least 100 pixels.
        EXPECT_GE(w->HistoryList->width(), 100);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, RestoredPlace,
                         ::testing::Values(PlaceCase{"BottomRight", {527, 344}, 220, false},
                                           PlaceCase{"HugeHistoryWidth", {0, 0}, 100000, true},
                                           PlaceCase{"BothAtOnce", {527, 344}, 100000, true},
                                           PlaceCase{"FarBottomRight", {790, 590}, 300, true}),
                         [](const ::testing::TestParamInfo<PlaceCase>& p) {
                             return std::string(p.param.name);
                         });

// The divider between keypad and history follows the pointer: the list grows by what it was
// dragged, the keypad keeps its size, and the width is remembered.
TEST_F(SettingsTest, DividerResizesTheHistoryAndIsRemembered)
{
    w->History1->trigger();
    const QRect area = w->screen()->availableGeometry();
    // The window starts 200 pixels in from the left, leaving room for it to grow when the list
    // widens.
    w->move(area.topLeft() + QPoint(200, 20));
    auto* splitter = w->findChild<QSplitter*>();
    ASSERT_NE(splitter, nullptr);
    ASSERT_EQ(splitter->count(), 2);
    QSplitterHandle* handle = splitter->handle(1);
    ASSERT_TRUE(handle->isVisible());
    const int listWidth = w->HistoryList->width();
    // The remembered (here the default) width, not the smallest one.
    EXPECT_GT(listWidth, 200);
    const int right = w->geometry().right();
    const int keypadWidth = panel().width();
    const QPoint middle = handle->rect().center();
    // Dragging the divider 100 pixels left must widen the list by 100.
    QTest::mousePress(handle, Qt::LeftButton, {}, middle);
    QTest::mouseMove(handle, middle - QPoint(100, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, middle - QPoint(100, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->HistoryList->width() == listWidth + 100; }))
        << w->HistoryList->width() << " px";
    // The window grows to the left. Its right edge, the keypad's width and the divider's place
    // right after the keypad all stay the same.
    EXPECT_EQ(w->geometry().right(), right);
    EXPECT_EQ(panel().width(), keypadWidth);
    EXPECT_EQ(handle->mapTo(w.get(), QPoint()).x(), keypadWidth);
    Restart();
    // The new list width is saved and comes back after a restart.
    EXPECT_EQ(w->HistoryList->width(), listWidth + 100);
}

TEST_F(SettingsTest, DefaultsWithoutSettings)
{
    // SetUp cleared the settings, so restoring again finds none and falls back to the defaults.
    w->RestoreSettings();
    EXPECT_EQ(S(w->windowTitle()), "Tallybox: Extended");
    EXPECT_EQ(panel().AngleUnit(), Degrees);
    EXPECT_FALSE(w->History1->isChecked());
}

} // namespace
