// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The Plot window driven as a user drives it: typing functions and ranges, the wheel, a drag,
// Home, the loan tab, export, and the settings kept for the next start.
#include "calculator/app/Calculator.h"
#include "calculator/plot/LoanChart.h"
#include "calculator/plot/PlotView.h"
#include "calculator/plot/PlotWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace tallybox;
using namespace tallybox::plot;

namespace {

class PlotWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Tallybox"));
        QCoreApplication::setApplicationName(QStringLiteral("TallyboxPlotTest"));
        QSettings().clear();
    }
    void TearDown() override { QSettings().clear(); }

    static EvalContext Degrees()
    {
        EvalContext c;
        c.AngleUnit = tallybox::Degrees;
        return c;
    }

    static void Type(QWidget& w, const char* name, const QString& text)
    {
        auto* e = w.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(e, nullptr) << name;
        e->selectAll();
        QTest::keyClicks(e, text);
    }

    // Waits for the curves of the latest inputs.
    static void WaitForCurves(TPlotWindow& w)
    {
        QTest::qWait(300); // the typing pause before the curves are sampled again
        QTRY_VERIFY_WITH_TIMEOUT(w.View()->IsIdle(), 10000);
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
    WaitForCurves(w);
    const PlotPicture& pic = w.View()->Picture();
    EXPECT_EQ(pic.X, (Range{-180, 180}));
    ASSERT_FALSE(pic.Curves[0].Samples.empty());
    ASSERT_FALSE(pic.Curves[1].Samples.empty());
    EXPECT_TRUE(pic.Curves[2].Samples.empty());
    // One point per pixel column at least.
    EXPECT_GE(pic.Curves[0].Samples.size(), static_cast<std::size_t>(w.View()->width() - 80));
}

TEST_F(PlotWindowTest, UnreadableFunctionIsNamed)
{
    TPlotWindow w(&PlotWindowTest::Degrees);
    w.show();
    Type(w, "Function2", QStringLiteral("1+)"));
    WaitForCurves(w);
    auto* message = w.findChild<QLabel*>(QStringLiteral("PlotMessage"));
    EXPECT_TRUE(message->text().startsWith(QStringLiteral("Function 2: Syntax Error")))
        << message->text().toStdString();
}

TEST_F(PlotWindowTest, HoverShowsTheValuesUnderThePointer)
{
    TPlotWindow w(&PlotWindowTest::Degrees);
    w.resize(700, 600);
    w.show();
    Type(w, "Function1", QStringLiteral("2*X"));
    Type(w, "Function2", QStringLiteral("sqrt(X)"));
    WaitForCurves(w);
    TPlotView* v = w.View();
    const QRectF area = PlotArea(QRectF(v->rect()));
    // Left of the middle: X is negative, so sqrt has no value there.
    QTest::mouseMove(v, QPoint(static_cast<int>(area.left() + area.width() / 4),
                               static_cast<int>(area.center().y())));
    const QString text = w.findChild<QLabel*>(QStringLiteral("HoverLabel"))->text();
    const QRegularExpression form(QStringLiteral("^X = (-[0-9.]+) +f1 = (-[0-9.]+) +f2 = none$"));
    const QRegularExpressionMatch m = form.match(text);
    ASSERT_TRUE(m.hasMatch()) << text.toStdString();
    const double x = m.captured(1).toDouble(), f1 = m.captured(2).toDouble();
    EXPECT_NEAR(x, -5, 0.1);
    // The nearest point sampled: within a column of the pointer.
    EXPECT_NEAR(f1, 2 * x, 2 * 20.0 / area.width());
}

TEST_F(PlotWindowTest, WheelZoomsAboutThePointerDragPansHomeResets)
{
    TPlotWindow w(&PlotWindowTest::Degrees);
    w.resize(700, 600);
    w.show();
    WaitForCurves(w);
    TPlotView* v = w.View();
    const QRectF area = PlotArea(QRectF(v->rect()));
    const QPointF at(area.left() + area.width() * 0.75, area.center().y());
    const double xAt = Frame(v->Picture().X, v->Picture().ShownY(), area).ToDataX(at.x());
    QWheelEvent wheel(at, v->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(v, &wheel);
    const Range zoomed = v->Picture().X;
    EXPECT_LT(zoomed.Span(), 20);
    // The value under the pointer stays under it.
    EXPECT_NEAR(Frame(zoomed, v->Picture().ShownY(), area).ToDataX(at.x()), xAt, 1e-9);

    QTest::mousePress(v, Qt::LeftButton, {}, at.toPoint());
    QTest::mouseMove(v, (at - QPointF(100, 0)).toPoint());
    QTest::mouseRelease(v, Qt::LeftButton, {}, (at - QPointF(100, 0)).toPoint());
    EXPECT_GT(v->Picture().X.Min, zoomed.Min);

    v->setFocus();
    QTest::keyClick(v, Qt::Key_Home);
    EXPECT_EQ(v->Picture().X, (Range{-10, 10}));
    EXPECT_FALSE(v->Picture().Y.has_value());
}

TEST_F(PlotWindowTest, ClosingCancelsAndDropsTheSampling)
{
    TPlotWindow w(&PlotWindowTest::Degrees);
    w.show();
    Type(w, "Function1", QStringLiteral("len(rept(\"ab\",4000000))*0+X"));
    QTest::qWait(300);
    w.close();
    // The worker stops at its next check, and its results are dropped.
    QTRY_VERIFY_WITH_TIMEOUT(w.View()->IsIdle(), 1000);
}

TEST_F(PlotWindowTest, LoanTabShowsTheScheduleAndExports)
{
    TPlotWindow w(&PlotWindowTest::Degrees);
    w.show();
    w.findChild<QTabWidget*>(QStringLiteral("PlotTabs"))->setCurrentIndex(1);
    Type(w, "LoanRate", QStringLiteral("0.1"));
    Type(w, "LoanPeriods", QStringLiteral("2"));
    Type(w, "LoanPresentValue", QStringLiteral("1000"));
    Type(w, "LoanFutureValue", QStringLiteral("0"));
    auto* table = w.findChild<QTableView*>(QStringLiteral("LoanTable"));
    QTRY_COMPARE_WITH_TIMEOUT(table->model()->rowCount(), 2, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(table->model()->index(0, 2).data().toString(), QStringLiteral("-100"),
                              5000);
    EXPECT_EQ(table->model()->index(1, 4).data().toString(), QStringLiteral("0"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LoanPayment"))->text(),
              QStringLiteral("-576.190476190476"));
    w.findChild<QComboBox*>(QStringLiteral("LoanType"))->setCurrentIndex(1);
    EXPECT_EQ(table->model()->index(0, 2).data().toString(), QStringLiteral("0"));

    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(w.ExportTable(dir.filePath(QStringLiteral("loan.csv")), error));
    QFile csv(dir.filePath(QStringLiteral("loan.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "Period,Payment,Interest,Principal,Balance");
    EXPECT_TRUE(lines[3].startsWith("Total,")) << lines[3].toStdString();

    const QString png = dir.filePath(QStringLiteral("loan.png"));
    ASSERT_TRUE(w.ExportPicture(png, error)) << error.toStdString();
    EXPECT_FALSE(QImage(png).isNull());
    const QString svg = dir.filePath(QStringLiteral("loan.svg"));
    ASSERT_TRUE(w.ExportPicture(svg, error)) << error.toStdString();
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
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
        w.findChild<QCheckBox*>(QStringLiteral("AutoY"))->setChecked(false);
        w.close();
    }
    TPlotWindow again(&PlotWindowTest::Degrees);
    EXPECT_EQ(again.findChild<QLineEdit*>(QStringLiteral("Function3"))->text(),
              QStringLiteral("cos(X)"));
    EXPECT_EQ(again.findChild<QLineEdit*>(QStringLiteral("To"))->text(), QStringLiteral("720"));
    EXPECT_EQ(again.findChild<QLineEdit*>(QStringLiteral("LoanPeriods"))->text(),
              QStringLiteral("48"));
    EXPECT_FALSE(again.findChild<QCheckBox*>(QStringLiteral("AutoY"))->isChecked());
    EXPECT_EQ(again.View()->Picture().X, (Range{0, 720}));
}

TEST_F(PlotWindowTest, ViewPlotOpensTheWindowWithTheCalculatorsSettings)
{
    TCalculatorDlg calc;
    calc.show();
    calc.CalcPanel1->SetAngleUnit(Radians);
    calc.CalcPanel1->Evaluator()->SetVariable("Y", Variant::FromText("3"));
    EXPECT_EQ(calc.Plot1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    calc.Plot1->trigger();
    TPlotWindow* w = calc.PlotWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Plot"));
    const EvalContext c = calc.PlotContext();
    EXPECT_EQ(c.AngleUnit, Radians);
    ASSERT_EQ(c.Variables.size(), 1u);
    EXPECT_EQ(c.Variables[0], (std::pair<std::string, std::string>{"Y", "3"}));
}

} // namespace
