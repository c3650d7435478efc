// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The Plot window driven as a user drives it: typing functions and ranges, the wheel, a drag,
// Home, the loan tab, export, and the settings kept for the next start.
#include "calculator/app/Calculator.h"
#include "calculator/plot/LoanChart.h"
#include "calculator/plot/PlotView.h"
#include "calculator/plot/PlotWindow.h"

#include <array>
#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tallybox;
using namespace tallybox::plot;

namespace {

// Converts to std::string so gtest comparisons with string literals and failure messages print
// readable text.
std::string S(const QString& s)
{
    return s.toStdString();
}

class PlotWindowTest : public ::testing::Test
{
protected:
    // The organization and application names choose the store that QSettings() opens by default,
    // so the plot window's remembered fields go to a store used only by this test. Clearing it
    // first makes each test start from the window's defaults, not from fields an earlier test
    // left.
    void SetUp() override
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Tallybox"));
        QCoreApplication::setApplicationName(QStringLiteral("TallyboxPlotTest"));
        QSettings().clear();
    }
    // Clearing again on the way out keeps this test's fields from reaching the next test.
    void TearDown() override { QSettings().clear(); }

    // Passed by address to each TPlotWindow as the source of its evaluation context. Degrees make
    // tan(X) over -180..180 and sin(X) over 0..90 read as angles in degrees.
    static EvalContext Degrees()
    {
        EvalContext c;
        c.AngleUnit = tallybox::Degrees;
        return c;
    }

    // selectAll before the key clicks makes the typing replace what the field holds, such as a
    // remembered or default value, instead of adding to it. A missing field fails the ASSERT,
    // which returns from Type only, and the calling test goes on.
    static void Type(QWidget& w, const char* name, const QString& text)
    {
        auto* e = w.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(e, nullptr) << name;
        e->selectAll();
        QTest::keyClicks(e, text);
    }

    // Waits for the curves of the latest inputs; false when they are not in after 10 s.
    [[nodiscard]] static bool WaitForCurves(TPlotWindow& w)
    {
        QTest::qWait(300); // the typing pause before the curves are sampled again
        // qWaitFor processes events between checks of the predicate, so sampling results queued to
        // the GUI thread are delivered while it waits.
        return QTest::qWaitFor([&w] { return w.View()->IsIdle(); }, 10000);
    }
};

TEST_F(PlotWindowTest, TypedFunctionsArePlottedWithTheirRange)
{
    TPlotWindow w(&PlotWindowTest::Degrees);
    w.show();
    Type(w, "Function1", QStringLiteral("tan(X)"));
    Type(w, "Function2", QStringLiteral("X/100"));
    Type(w, "From", QStringLiteral("-180"));
    Type(w, "To", QStringLiteral("180"));
    ASSERT_TRUE(WaitForCurves(w));
    const PlotPicture& pic = w.View()->Picture();
    // The typed From and To become the picture's X range exactly, and Range compares by value.
    EXPECT_EQ(pic.X, (Range{-180, 180}));
    ASSERT_FALSE(pic.Curves[0].Samples.empty());
    ASSERT_FALSE(pic.Curves[1].Samples.empty());
    // Function3 was never typed, so its curve has no samples.
    EXPECT_TRUE(pic.Curves[2].Samples.empty());
    // One point per pixel column at least.
    EXPECT_GE(pic.Curves[0].Samples.size(), static_cast<std::size_t>(w.View()->width() - 80));
}

TEST_F(PlotWindowTest, UnreadableFunctionIsNamed)
{
    TPlotWindow w(&PlotWindowTest::Degrees);
    w.show();
    // "1+)" closes a bracket that was never opened. The message has to begin with the field's
    // number so the user can tell which function failed.
    Type(w, "Function2", QStringLiteral("1+)"));
    ASSERT_TRUE(WaitForCurves(w));
    auto* message = w.findChild<QLabel*>(QStringLiteral("PlotMessage"));
    EXPECT_TRUE(message->text().startsWith(QStringLiteral("Function 2: Syntax Error")))
        << message->text().toStdString();
}

TEST_F(PlotWindowTest, HoverShowsTheValuesUnderThePointer)
{
    TPlotWindow w(&PlotWindowTest::Degrees);
    // A fixed size keeps the plot area wide, so one pixel column is a small step in X.
    w.resize(700, 600);
    w.show();
    Type(w, "Function1", QStringLiteral("2*X"));
    Type(w, "Function2", QStringLiteral("sqrt(X)"));
    ASSERT_TRUE(WaitForCurves(w));
    TPlotView* v = w.View();
    // Pointer positions are taken relative to the frame's pixel rectangle, not to the whole view.
    const QRectF area = v->CurrentFrame().Pixels();
    // Left of the middle: X is negative, so sqrt has no value there.
    QTest::mouseMove(v, QPoint(static_cast<int>(area.left() + area.width() / 4),
                               static_cast<int>(area.center().y())));
    // The label is read straight after mouseMove, so the readout must update while the move event
    // is handled.
    const QString text = w.findChild<QLabel*>(QStringLiteral("HoverLabel"))->text();
    // The pattern needs a negative X, a negative f1 and the word "none" for f2, because sqrt has
    // no real value for X near -5.
    const QRegularExpression form(QStringLiteral("^X = (-[0-9.]+) +f1 = (-[0-9.]+) +f2 = none$"));
    const QRegularExpressionMatch m = form.match(text);
    ASSERT_TRUE(m.hasMatch()) << text.toStdString();
    const double x = m.captured(1).toDouble(), f1 = m.captured(2).toDouble();
    // If X spans -10..10, the range Home restores below, a quarter of the way across is -10 + 20/4
    // = -5. The tolerance allows for rounding the pointer to a whole pixel.
    EXPECT_NEAR(x, -5, 0.1);
    // The nearest point sampled: within a column of the pointer.
    EXPECT_NEAR(f1, 2 * x, 2 * 20.0 / area.width());
}

TEST_F(PlotWindowTest, WheelZoomsAboutThePointerDragPansHomeResets)
{
    TPlotWindow w(&PlotWindowTest::Degrees);
    w.resize(700, 600);
    w.show();
    ASSERT_TRUE(WaitForCurves(w));
    TPlotView* v = w.View();
    const QRectF area = v->CurrentFrame().Pixels();
    // A point three quarters across is off centre, so a zoom about the centre would move the value
    // under the pointer and fail the check below.
    const QPointF at(area.left() + area.width() * 0.75, area.center().y());
    // A Frame is built from the picture's X range and the Y range it shows, so ToDataX maps the
    // pointer's column to X as it was before the zoom.
    const double xAt = Frame(v->Picture().X, v->Picture().ShownY(), area).ToDataX(at.x());
    // An angle delta of (0, 120) is one notch of the wheel. sendEvent delivers it synchronously,
    // so the picture has changed by the time it returns.
    QWheelEvent wheel(at, v->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(v, &wheel);
    const Range zoomed = v->Picture().X;
    // The starting span is 20, so a smaller span shows that one notch zoomed in.
    EXPECT_LT(zoomed.Span(), 20);
    // The value under the pointer stays under it.
    EXPECT_NEAR(Frame(zoomed, v->Picture().ShownY(), area).ToDataX(at.x()), xAt, 1e-9);

    // A drag of 100 pixels to the left pulls the content along with the pointer, so the range
    // moves right and its Min grows.
    QTest::mousePress(v, Qt::LeftButton, {}, at.toPoint());
    QTest::mouseMove(v, (at - QPointF(100, 0)).toPoint());
    QTest::mouseRelease(v, Qt::LeftButton, {}, (at - QPointF(100, 0)).toPoint());
    EXPECT_GT(v->Picture().X.Min, zoomed.Min);

    // Home reaches the view only while the view has the focus.
    v->setFocus();
    QTest::keyClick(v, Qt::Key_Home);
    EXPECT_EQ(v->Picture().X, (Range{-10, 10}));
    // A Y range with no value means Y is chosen automatically again.
    EXPECT_FALSE(v->Picture().Y.has_value());
}

TEST_F(PlotWindowTest, ClosingCancelsAndDropsTheSampling)
{
    TPlotWindow w(&PlotWindowTest::Degrees);
    w.show();
    ASSERT_TRUE(WaitForCurves(w));
    TPlotView* v = w.View();
    // The spy counts Sampled from the moment the slow function is typed, so any delivery after
    // close would raise the count.
    QSignalSpy sampled(v, &TPlotView::Sampled);
    // Each point builds a long text: the whole curve takes many seconds.
    Type(w, "Function1", QStringLiteral("len(rept(\"ab\",20000000))*0+X"));
    // Waiting until a worker runs makes close land in the middle of sampling, not before the
    // typing pause has ended.
    ASSERT_TRUE(QTest::qWaitFor([v] { return v->WorkersRunning(); }, 5000));
    w.close();
    // close makes the view idle at once, before the workers have actually stopped.
    EXPECT_TRUE(v->IsIdle());
    // The worker stops at its next check, long before the curve would be done ...
    ASSERT_TRUE(QTest::qWaitFor([v] { return !v->WorkersRunning(); }, 5000));
    // ... and what it delivers on its way out is dropped.
    QTest::qWait(100);
    // After close the curve gets no samples and Sampled is never emitted, not even for the
    // worker's last delivery.
    EXPECT_TRUE(v->Picture().Curves[0].Samples.empty());
    EXPECT_EQ(sampled.count(), 0);
}

TEST_F(PlotWindowTest, LoanTabShowsTheScheduleAndExports)
{
    TPlotWindow w(&PlotWindowTest::Degrees);
    w.show();
    w.findChild<QTabWidget*>(QStringLiteral("PlotTabs"))->setCurrentIndex(1);
    // For rate 0.1, 2 periods, present value 1000 and future value 0, the payment is 1000*0.1/(1 -
    // 1.1^-2) = 100/0.17355 = 576.19, shown as -576.19. The first period's interest is 1000*0.1 =
    // 100.
    Type(w, "LoanRate", QStringLiteral("0.1"));
    Type(w, "LoanPeriods", QStringLiteral("2"));
    Type(w, "LoanPresentValue", QStringLiteral("1000"));
    Type(w, "LoanFutureValue", QStringLiteral("0"));
    auto* table = w.findChild<QTableView*>(QStringLiteral("LoanTable"));
    // The table is recomputed after the typing, not during it, so the test polls the first row's
    // interest instead of reading it once.
    ASSERT_TRUE(QTest::qWaitFor(
        [table] {
            return table->model()->index(0, 2).data().toString() == QStringLiteral("-100.00");
        },
        5000))
        << table->model()->index(0, 2).data().toString().toStdString();
    EXPECT_EQ(table->model()->rowCount(), 2);
    // Column 4 is the balance. After the second and last period the loan is paid off, leaving
    // 0.00.
    EXPECT_EQ(table->model()->index(1, 4).data().toString(), QStringLiteral("0.00"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LoanPayment"))->text(),
              QStringLiteral("-576.19"));
    // Type index 1 makes the first period's interest 0 and the payment 576.19/1.1 = 523.81, as
    // when each payment falls at the start of its period.
    w.findChild<QComboBox*>(QStringLiteral("LoanType"))->setCurrentIndex(1);
    // This check reads at once, so a change of type must recompute without waiting.
    EXPECT_EQ(table->model()->index(0, 2).data().toString(), QStringLiteral("0.00"));

    QTemporaryDir dir;
    QString error;
    // ExportTable takes a path and fills error when it fails. A ".csv" name gives comma-separated
    // rows.
    ASSERT_TRUE(w.ExportTable(dir.filePath(QStringLiteral("loan.csv")), error));
    QFile csv(dir.filePath(QStringLiteral("loan.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    // The header, two periods and the Total row make at least four lines. split adds one more,
    // empty, entry when the file ends in a newline.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "Period,Payment,Interest,Principal,Balance");
    // The file keeps the engine's full precision.
    EXPECT_TRUE(lines[1].startsWith("1,-523.809523809524,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[3].startsWith("Total,")) << lines[3].toStdString();

    // The format follows the suffix: the PNG must load as an image and the SVG must parse.
    const QString png = dir.filePath(QStringLiteral("loan.png"));
    ASSERT_TRUE(w.ExportPicture(png, error)) << error.toStdString();
    EXPECT_FALSE(QImage(png).isNull());
    const QString svg = dir.filePath(QStringLiteral("loan.svg"));
    ASSERT_TRUE(w.ExportPicture(svg, error)) << error.toStdString();
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
}

// Money on screen: cents in the locale, and totals that are the sums of the rows shown.
TEST_F(PlotWindowTest, LoanAmountsShowInCentsAndAddUp)
{
    TPlotWindow w(&PlotWindowTest::Degrees);
    w.show();
    w.findChild<QTabWidget*>(QStringLiteral("PlotTabs"))->setCurrentIndex(1);
    auto* table = w.findChild<QTableView*>(QStringLiteral("LoanTable"));
    // With no fields typed, the loan tab's defaults give 36 rows.
    ASSERT_TRUE(QTest::qWaitFor([table] { return table->model()->rowCount() == 36; }, 5000));
    // Each money cell has exactly two decimals, ',' between digit groups and '.' as the point.
    // Stripping the commas and reading the cell in the C locale gives its value.
    const QRegularExpression money(QStringLiteral("^-?[0-9,]+\\.[0-9]{2}$"));
    // Each cell is rounded to whole cents before it is added, so the sums are those of the rows as
    // shown and not of the engine's unrounded values.
    std::array<long long, 3> sums{};
    for (int r = 0; r < 36; ++r) {
        for (int c = 1; c <= 4; ++c) {
            const QString cell = table->model()->index(r, c).data().toString();
            ASSERT_TRUE(money.match(cell).hasMatch())
                << r << "," << c << ": " << cell.toStdString();
            // Columns 1 to 3 are payment, interest and principal. The balance in column 4 is
            // checked only for its form, since balances don't add up to a total.
            if (c <= 3)
                sums[static_cast<std::size_t>(c - 1)] += std::llround(
                    QLocale::c().toDouble(QString(cell).remove(QLatin1Char(','))) * 100);
        }
    }
    const QString totals = w.findChild<QLabel*>(QStringLiteral("LoanTotals"))->text();
    // cents formats in the C locale, so the fixed total below compares the same in any locale. The
    // label itself is compared with the user's QLocale formatting.
    const auto cents = [](long long v) {
        return QLocale::c().toString(static_cast<double>(v) / 100, 'f', 2);
    };
    EXPECT_EQ(totals.toStdString(),
              QStringLiteral("paid %1, interest %2, principal %3")
                  .arg(QLocale().toString(static_cast<double>(sums[0]) / 100, 'f', 2),
                       QLocale().toString(static_cast<double>(sums[1]) / 100, 'f', 2),
                       QLocale().toString(static_cast<double>(sums[2]) / 100, 'f', 2))
                  .toStdString());
    // -10789.56 is the total paid over the 36 default periods.
    EXPECT_EQ(cents(sums[0]).toStdString(), "-10789.56");
}

// At the window's first size the table shows a dozen rows.
TEST_F(PlotWindowTest, TableShowsTwelveRowsAtTheDefaultSize)
{
    TPlotWindow w(&PlotWindowTest::Degrees);
    w.show();
    // Waiting for the window to be exposed lets it reach its first real size before the rows are
    // measured.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.findChild<QTabWidget*>(QStringLiteral("PlotTabs"))->setCurrentIndex(1);
    auto* table = w.findChild<QTableView*>(QStringLiteral("LoanTable"));
    ASSERT_TRUE(QTest::qWaitFor([table] { return table->model()->rowCount() == 36; }, 5000));
    // processEvents lets the table lay out its rows after the model has filled.
    QApplication::processEvents();
    int whole = 0;
    // A row counts only when its top lies inside the viewport and its bottom is not cut off. Rows
    // scrolled out of view fail one of the two tests.
    for (int r = 0; r < table->model()->rowCount(); ++r)
        if (table->rowViewportPosition(r) >= 0 &&
            table->rowViewportPosition(r) + table->rowHeight(r) <= table->viewport()->height())
            ++whole;
    EXPECT_GE(whole, 12) << "window " << w.width() << "x" << w.height();
}

// The automatic range of Y is what the disabled fields show.
TEST_F(PlotWindowTest, DisabledRangeFieldsShowTheAutomaticRange)
{
    TPlotWindow w(&PlotWindowTest::Degrees);
    w.show();
    Type(w, "Function1", QStringLiteral("sin(X)/6"));
    ASSERT_TRUE(WaitForCurves(w));
    // ShownY is the range actually drawn, whether it was set or chosen automatically.
    const Range shown = w.View()->Picture().ShownY();
    // If X spans -10..10 degrees, sin(X)/6 stays within ±sin(10°)/6 = ±0.029, so the span is well
    // under 0.2.
    ASSERT_LT(shown.Span(), 0.2);
    auto* from = w.findChild<QLineEdit*>(QStringLiteral("YFrom"));
    auto* to = w.findChild<QLineEdit*>(QStringLiteral("YTo"));
    // With AutoY ticked, the fields are disabled but still show numbers.
    EXPECT_FALSE(from->isEnabled());
    // A tolerance of 1% of the span lets the fields round the bounds they show.
    EXPECT_NEAR(from->text().toDouble(), shown.Min, shown.Span() / 100) << S(from->text());
    EXPECT_NEAR(to->text().toDouble(), shown.Max, shown.Span() / 100) << S(to->text());
    // Unticked, the fields keep that range: the picture stays.
    w.findChild<QCheckBox*>(QStringLiteral("AutoY"))->setChecked(false);
    ASSERT_TRUE(WaitForCurves(w));
    // Unticking AutoY turns the shown range into a fixed Y, so the picture does not jump.
    ASSERT_TRUE(w.View()->Picture().Y.has_value());
    EXPECT_NEAR(w.View()->Picture().Y->Min, shown.Min, shown.Span() / 100);
}

// The value of X under the pointer reads to a column, however narrow the range.
TEST_F(PlotWindowTest, ReadoutOfXIsAsFineAsAColumn)
{
    TPlotWindow w(&PlotWindowTest::Degrees);
    w.resize(700, 600);
    w.show();
    Type(w, "Function1", QStringLiteral("X"));
    // From 1000 to 1001 makes X span just 1, so one column is 1/width of a unit and the readout
    // needs several decimals.
    Type(w, "From", QStringLiteral("1000"));
    Type(w, "To", QStringLiteral("1001"));
    ASSERT_TRUE(WaitForCurves(w));
    TPlotView* v = w.View();
    const Frame f = v->CurrentFrame();
    const QRectF area = f.Pixels();
    const QPoint at(static_cast<int>(area.left() + area.width() / 3),
                    static_cast<int>(area.center().y()));
    QTest::mouseMove(v, at);
    const QString text = w.findChild<QLabel*>(QStringLiteral("HoverLabel"))->text();
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^X = ([0-9.,]+) ")).match(text);
    ASSERT_TRUE(m.hasMatch()) << S(text);
    const double column = 1.0 / area.width();
    // Half a column is the bound, so the readout must be as fine as the column under the pointer.
    // For an area 600 pixels wide that is 1/600/2 ≈ 0.00083.
    EXPECT_NEAR(QLocale().toDouble(m.captured(1)), f.ToDataX(at.x()), column / 2) << S(text);
}

// The curves follow the calculator's angle unit while the window is open, and the window
// says which unit it uses.
TEST_F(PlotWindowTest, AngleUnitOfTheCalculatorIsFollowed)
{
    TCalculatorDlg calc;
    calc.show();
    // The calculator is put in degrees before the window opens, so the first plot uses degrees.
    calc.CalcPanel1->SetAngleUnit(tallybox::Degrees);
    // Plot1 opens the window, and PlotWindow() returns it afterwards.
    calc.Plot1->trigger();
    TPlotWindow* w = calc.PlotWindow();
    ASSERT_NE(w, nullptr);
    Type(*w, "Function1", QStringLiteral("sin(X)"));
    Type(*w, "From", QStringLiteral("0"));
    Type(*w, "To", QStringLiteral("90"));
    ASSERT_TRUE(WaitForCurves(*w));
    auto* unit = w->findChild<QLabel*>(QStringLiteral("AngleUnit"));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(S(unit->text()), "Degrees (Deg)");
    const auto last = [w] { return w->View()->Picture().Curves[0].Samples.back(); };
    // With X running up to 90 in degrees, the last sample is sin(90°) = 1 exactly.
    EXPECT_DOUBLE_EQ(last().Y, 1);
    // F3, as a user changes the unit in the calculator.
    calc.Radians1->trigger();
    // The curves are sampled again in the background. The wait ends when the last sample equals
    // sin(90 radians) ≈ 0.894.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return w->View()->IsIdle() && !w->View()->Picture().Curves[0].Samples.empty() &&
                   std::fabs(last().Y - std::sin(90.0)) < 1e-12;
        },
        10000))
        << last().Y;
    EXPECT_EQ(S(unit->text()), "Radians (Rad)");
    // The unit label follows a change of unit without waiting for the curves.
    calc.Grads1->trigger();
    EXPECT_EQ(S(unit->text()), "Gradians (Grad)");
}

// Ctrl+E opens the export wherever the focus is, a line edit's too.
TEST_F(PlotWindowTest, CtrlEExportsFromAnywhere)
{
    TPlotWindow w(&PlotWindowTest::Degrees);
    w.show();
    w.activateWindow();
    // The window must be active for the Ctrl+E key click to reach its shortcut.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* tabs = w.findChild<QTabWidget*>(QStringLiteral("PlotTabs"));
    // Each case gives the tab, the widget that gets the focus, and the file name the export dialog
    // should offer.
    const struct
    {
        int tab;
        const char* focus;
        const char* file;
    } cases[] = {{0, "Function1", "plot.png"}, {0, "From", "plot.png"},
                 {0, "PlotView", "plot.png"},  {1, "LoanRate", "loan.png"},
                 {1, "LoanTable", "loan.png"}, {1, "LoanType", "loan.png"}};
    for (const auto& c : cases) {
        // The closed dialog leaves no window active offscreen.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        tabs->setCurrentIndex(c.tab);
        auto* target = w.findChild<QWidget*>(QString::fromLatin1(c.focus));
        ASSERT_NE(target, nullptr) << c.focus;
        target->setFocus();
        QString offered;
        // A single-shot timer with a zero interval fires inside the modal file dialog's event
        // loop, which keyClick enters. It reads the offered name and rejects the dialog so that
        // keyClick can return.
        QTimer look;
        look.setSingleShot(true);
        QObject::connect(&look, &QTimer::timeout, [&offered] {
            // activeModalWidget is null when no dialog opened. offered then stays empty and the
            // check below fails.
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                offered = QFileInfo(d->selectedFiles().value(0)).fileName();
                d->reject();
            }
        });
        look.start(0);
        QTest::keyClick(target, Qt::Key_E, Qt::ControlModifier);
        QApplication::processEvents();
        // The plot tab offers plot.png and the loan tab offers loan.png, whichever widget has the
        // focus.
        EXPECT_EQ(S(offered), c.file) << "focus on " << c.focus;
    }
}

TEST_F(PlotWindowTest, FieldsAreRememberedForTheNextStart)
{
    {
        TPlotWindow w(&PlotWindowTest::Degrees);
        w.show();
        Type(w, "Function3", QStringLiteral("cos(X)"));
        Type(w, "From", QStringLiteral("0"));
        Type(w, "To", QStringLiteral("720"));
        Type(w, "LoanPeriods", QStringLiteral("48"));
        // Unticking AutoY is remembered too.
        w.findChild<QCheckBox*>(QStringLiteral("AutoY"))->setChecked(false);
        // The window is closed and then destroyed as the block ends, so its fields should be saved
        // by then.
        w.close();
    }
    // The second window is never shown, so the fields it holds must have been loaded when it was
    // constructed.
    TPlotWindow again(&PlotWindowTest::Degrees);
    EXPECT_EQ(again.findChild<QLineEdit*>(QStringLiteral("Function3"))->text(),
              QStringLiteral("cos(X)"));
    EXPECT_EQ(again.findChild<QLineEdit*>(QStringLiteral("To"))->text(), QStringLiteral("720"));
    EXPECT_EQ(again.findChild<QLineEdit*>(QStringLiteral("LoanPeriods"))->text(),
              QStringLiteral("48"));
    EXPECT_FALSE(again.findChild<QCheckBox*>(QStringLiteral("AutoY"))->isChecked());
    // The remembered From and To set the picture's X range at construction, before any sampling.
    EXPECT_EQ(again.View()->Picture().X, (Range{0, 720}));
}

TEST_F(PlotWindowTest, ViewPlotOpensTheWindowWithTheCalculatorsSettings)
{
    TCalculatorDlg calc;
    calc.show();
    calc.CalcPanel1->SetAngleUnit(Radians);
    // A variable Y set in the calculator should reach the plot's context as a pair of name and
    // text.
    calc.CalcPanel1->Evaluator()->SetVariable("Y", Variant::FromText("3"));
    EXPECT_EQ(calc.Plot1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    calc.Plot1->trigger();
    TPlotWindow* w = calc.PlotWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Plot"));
    // PlotContext is read after the window has opened and carries the angle unit and the
    // variables.
    const EvalContext c = calc.PlotContext();
    EXPECT_EQ(c.AngleUnit, Radians);
    ASSERT_EQ(c.Variables.size(), 1u);
    EXPECT_EQ(c.Variables[0], (std::pair<std::string, std::string>{"Y", "3"}));
}

} // namespace
