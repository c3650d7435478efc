// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The plot's parts without the window: sampling with gaps, cancelling, the loan schedule
// against the built-ins, and the exported files.
#include "calculator/plot/LoanSchedule.h"
#include "calculator/plot/PictureExport.h"
#include "calculator/plot/PlotPicture.h"
#include "calculator/plot/PlotSampler.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tallybox;
using namespace tallybox::plot;

namespace {

// Converts to std::string, so gtest can compare and print it.
std::string S(const QString& s)
{
    return s.toStdString();
}

// A fresh context with only the angle unit set. The flag stays false, so sampling runs to the end.
CurveSamples Sample(const std::string& expr, double from, double to, int columns,
                    TAngleTypes unit = Degrees)
{
    EvalContext ctx;
    ctx.AngleUnit = unit;
    const std::atomic<bool> never{false};
    return SampleCurve(expr, from, to, columns, ctx, never);
}

// Two good samples next to each other on both sides of x: a line would be drawn across x.
bool JoinedAcross(const CurveSamples& c, double x)
{
    // Only pairs of consecutive good samples that lie strictly on either side of x count. A good
    // sample exactly at x splits the pair, so it is not taken as a join.
    for (std::size_t i = 1; i < c.Samples.size(); ++i) {
        const auto& a = c.Samples[i - 1];
        const auto& b = c.Samples[i];
        if (a.Ok && b.Ok && a.X < x && b.X > x)
            return true;
    }
    return false;
}

// Samples whose evaluation failed.
std::size_t Gaps(const CurveSamples& c)
{
    return static_cast<std::size_t>(
        std::count_if(c.Samples.begin(), c.Samples.end(), [](const auto& s) { return !s.Ok; }));
}

struct GapCase
{
    const char* name;
    const char* expression;
    double from, to;
    int columns;
    TAngleTypes unit;
    // The X where the curve breaks; no segment may cross it.
    double breakAt;
};

class PlotGapTest : public ::testing::TestWithParam<GapCase>
{
};

TEST_P(PlotGapTest, NoSegmentAcrossTheBreak)
{
    const GapCase& c = GetParam();
    const CurveSamples s = Sample(c.expression, c.from, c.to, c.columns, c.unit);
    // Done is required first, so a cancelled or unreadable result does not pass as gap-free.
    ASSERT_EQ(s.Status, SampleStatus::Done);
    EXPECT_FALSE(JoinedAcross(s, c.breakAt));
    // Both branches are there.
    EXPECT_TRUE(std::any_of(s.Samples.begin(), s.Samples.end(),
                            [&](const auto& p) { return p.Ok && p.X < c.breakAt; }));
    EXPECT_TRUE(std::any_of(s.Samples.begin(), s.Samples.end(),
                            [&](const auto& p) { return p.Ok && p.X > c.breakAt; }));
}

// The column counts differ in whether a sample can land on the break. Over -1 to 1, 101 columns
// sampled end to end are 0.02 apart, putting the 51st on 0, while 100 columns fall either side.
// Likewise 181 columns over 0 to 180 step by 1 to 90. 1.5707963267949 is pi/2, where tan breaks in
// radians.
INSTANTIATE_TEST_SUITE_P(
    Poles, PlotGapTest,
    ::testing::Values(GapCase{"TanAt90Degrees", "tan(X)", -180, 180, 600, Degrees, 90},
                      GapCase{"TanAtMinus90Degrees", "tan(X)", -180, 180, 600, Degrees, -90},
                      GapCase{"TanPoleHitExactly", "tan(X)", 0, 180, 181, Degrees, 90},
                      GapCase{"TanRadians", "tan(X)", 0, 3, 300, Radians, 1.5707963267949},
                      GapCase{"ReciprocalBetweenColumns", "1/X", -1, 1, 100, Degrees, 0},
                      GapCase{"ReciprocalAtAColumn", "1/X", -1, 1, 101, Degrees, 0},
                      GapCase{"StepOfRound", "round(X,0)", 0, 1, 100, Degrees, 0.5}),
    [](const ::testing::TestParamInfo<GapCase>& paramInfo) {
        return std::string(paramInfo.param.name);
    });

struct SmoothCase
{
    const char* name;
    const char* expression;
};

class ContinuousCurve : public ::testing::TestWithParam<SmoothCase>
{
};

TEST_P(ContinuousCurve, HasNoGaps)
{
    // Over -5 to 5 in radians. The steep arc tangent must not be taken for a break; exp(5) is
    // about 148.4 and is still drawn.
    const CurveSamples s = Sample(GetParam().expression, -5, 5, 400, Radians);
    ASSERT_EQ(s.Status, SampleStatus::Done);
    EXPECT_EQ(Gaps(s), 0u);
    // At least, not exactly: more samples than columns are allowed.
    EXPECT_GE(s.Samples.size(), 400u);
}

INSTANTIATE_TEST_SUITE_P(Curves, ContinuousCurve,
                         ::testing::Values(SmoothCase{"XItself", "X"}, SmoothCase{"Sine", "sin(X)"},
                                           SmoothCase{"Cubic", "X^3-X"},
                                           SmoothCase{"SteepArcTangent", "atan(1000*X)"},
                                           SmoothCase{"Exponential", "exp(X)"}),
                         [](const ::testing::TestParamInfo<SmoothCase>& p) {
                             return std::string(p.param.name);
                         });

TEST(PlotSampling, FailingPointsAreGaps)
{
    // sqrt of a negative number fails; a text has no place on the axis.
    const CurveSamples root = Sample("sqrt(X)", -1, 1, 201);
    ASSERT_GE(root.Samples.size(), 201u);
    // Each sample is good exactly when X >= 0, including sqrt(0).
    for (const auto& p : root.Samples)
        EXPECT_EQ(p.Ok, p.X >= 0) << p.X;
    const CurveSamples text = Sample("\"a\"&X", -1, 1, 10);
    // Every one of the 10 points fails, and a curve that never succeeds gets exactly its 10
    // columns.
    EXPECT_EQ(Gaps(text), 10u);
    EXPECT_EQ(text.Samples.size(), 10u);
}

TEST(PlotSampling, UnreadableExpressionSaysWhy)
{
    const CurveSamples s = Sample("1+)", 0, 1, 10);
    EXPECT_EQ(s.Status, SampleStatus::Unreadable);
    // An expression that cannot be read yields a reason and no samples at all.
    EXPECT_FALSE(s.Error.empty());
    EXPECT_TRUE(s.Samples.empty());
}

TEST(PlotSampling, CalculatorSettingsAndVariablesApply)
{
    EvalContext ctx;
    ctx.AngleUnit = Degrees;
    ctx.Variables = {{"Y", "2"}, {"Z", "3"}};
    const std::atomic<bool> never{false};
    // In degrees sin(90) is 1, and two columns over 0 to 1 are sampled at X = 0 and X = 1: 2*0+3+1
    // = 4 and 2*1+3+1 = 6.
    const CurveSamples s = SampleCurve("Y*X+Z+sin(90)", 0, 1, 2, ctx, never);
    ASSERT_EQ(s.Samples.size(), 2u);
    EXPECT_DOUBLE_EQ(s.Samples[0].Y, 4);
    EXPECT_DOUBLE_EQ(s.Samples[1].Y, 6);
}

TEST(PlotSampling, CancelStopsTheWorker)
{
    // Each point builds a long text: slow enough to cancel in the middle.
    const std::string slow = "len(rept(\"ab\",4000000))*0+X";
    EvalContext ctx;
    std::atomic<bool> cancel{false};
    std::atomic<std::size_t> evaluations{0};
    CurveSamples result;
    std::thread worker([&] { result = SampleCurve(slow, 0, 1, 2000, ctx, cancel, &evaluations); });
    while (evaluations.load() < 2)
        std::this_thread::yield();
    // Cancels only once two evaluations have been counted, so the worker is mid-run.
    cancel = true;
    const std::size_t atCancel = evaluations.load();
    worker.join();
    EXPECT_EQ(result.Status, SampleStatus::Cancelled);
    // At most the evaluation under way when the flag was set.
    EXPECT_LE(evaluations.load(), atCancel + 1);
    EXPECT_LT(evaluations.load(), 2000u);
}

// ---- Loan schedule ----

std::string Engine(const std::string& expression)
{
    // ErrorException makes a failing expression throw instead of returning, which
    // BuiltInsRefuseAZeroRate relies on.
    TccEvalObject ev;
    ev.ErrorException = true;
    ev.SetExpression(expression);
    return ev.EvaluateText();
}

struct LoanCase
{
    const char* name;
    const char* rate;
    int periods;
    const char* pv;
    const char* fv;
    // 0 for payments at the end of each period, 1 for payments at the start.
    int type;
};

class LoanTableTest : public ::testing::TestWithParam<LoanCase>
{
};

TEST_P(LoanTableTest, AgreesWithTheBuiltIns)
{
    const LoanCase& c = GetParam();
    const LoanSchedule s =
        ComputeLoan(LoanInputs{c.rate, std::to_string(c.periods), c.pv, c.fv, c.type}, {});
    ASSERT_TRUE(s.Error.empty()) << s.Error;
    ASSERT_EQ(s.Rows.size(), static_cast<std::size_t>(c.periods));
    // For TwoPeriods the tail is ",2,1000,0,0)", making "pmt(0.1,2,1000,0,0)" and, for period 1,
    // "ipmt(0.1,1,2,1000,0,0)".
    const std::string tail = "," + std::to_string(c.periods) + "," + c.pv + "," + c.fv + "," +
                             std::to_string(c.type) + ")";
    // Exact string equality, so the schedule must write each amount in the same text the evaluator
    // gives.
    EXPECT_EQ(s.Payment, Engine(std::string("pmt(") + c.rate + tail));
    for (const LoanRow& r : s.Rows) {
        const std::string args = std::string(c.rate) + "," + std::to_string(r.Period) + tail;
        EXPECT_EQ(r.Interest, Engine("ipmt(" + args)) << "period " << r.Period;
        EXPECT_EQ(r.Principal, Engine("ppmt(" + args)) << "period " << r.Period;
        EXPECT_EQ(r.Payment, s.Payment);
    }
    // What is left after the last payment is the future value owed.
    const double last = std::stod(s.Rows.back().Balance);
    // The tolerance is 1e-6 times |pv|, but never below 1e-6: 0.01 for 10000. With fv -1000 the
    // last balance must be near 1000.
    EXPECT_NEAR(last, -std::stod(c.fv), 1e-6 * std::max(1.0, std::fabs(std::stod(c.pv))));
}

INSTANTIATE_TEST_SUITE_P(Loans, LoanTableTest,
                         ::testing::Values(LoanCase{"TwoPeriods", "0.1", 2, "1000", "0", 0},
                                           LoanCase{"MonthlyPaidInAdvance", "0.05/12", 36, "10000",
                                                    "0", 1},
                                           LoanCase{"WithBalloon", "0.07", 10, "5000", "-1000", 0}),
                         [](const ::testing::TestParamInfo<LoanCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

TEST(LoanSchedule, KnownValues)
{
    const LoanSchedule s = ComputeLoan(LoanInputs{"0.1", "2", "1000", "0", 0}, {});
    ASSERT_EQ(s.Rows.size(), 2u);
    // Ten percent of 1000 is paid as interest in the first period, with a negative sign; the loan
    // is cleared after the second.
    EXPECT_EQ(s.Rows[0].Interest, "-100");
    EXPECT_EQ(s.Rows[1].Balance, "0");
    EXPECT_EQ(s.TotalPrincipal, "-1000");
}

// Each amount shown is the exact one rounded to cents, and the totals are the sums of those.
TEST(LoanSchedule, CentsAddUp)
{
    const LoanSchedule s = ComputeLoan(LoanInputs{"0.05/12", "36", "10000", "0", 0}, {});
    ASSERT_EQ(s.Rows.size(), 36u);
    LoanCents sum;
    for (const LoanRow& r : s.Rows) {
        const std::pair<double, const std::string*> amounts[] = {{r.Cents.Payment, &r.Payment},
                                                                 {r.Cents.Interest, &r.Interest},
                                                                 {r.Cents.Principal, &r.Principal},
                                                                 {r.Cents.Balance, &r.Balance}};
        for (const auto& [cents, exact] : amounts) {
            // Each cent value is a whole number of cents within 1e-6, and at most half a cent
            // (plus 1e-9) from the exact text.
            EXPECT_NEAR(cents * 100, std::round(cents * 100), 1e-6) << *exact;
            EXPECT_LE(std::fabs(cents - std::stod(*exact)), 0.005 + 1e-9) << *exact;
        }
        sum.Payment += r.Cents.Payment;
        sum.Interest += r.Cents.Interest;
        sum.Principal += r.Cents.Principal;
    }
    // The totals are sums of the rounded row values, not rounded exact totals.
    EXPECT_NEAR(s.TotalCents.Payment, sum.Payment, 1e-6);
    EXPECT_NEAR(s.TotalCents.Interest, sum.Interest, 1e-6);
    EXPECT_NEAR(s.TotalCents.Principal, sum.Principal, 1e-6);
    EXPECT_DOUBLE_EQ(s.Rows[0].Cents.Payment, -299.71);
    // 10000 * 0.05 / 12 = 41.666..., so -41.67.
    EXPECT_DOUBLE_EQ(s.Rows[0].Cents.Interest, -41.67);
}

TEST(LoanSchedule, BuiltInsRefuseAZeroRate)
{
    EXPECT_THROW(Engine("ipmt(0,1,12,1200,0,0)"), EngineError);
}

class ZeroRateLoan : public ::testing::TestWithParam<int>
{
};

// The built-ins refuse a rate of 0; the schedule is the plain one, and says so, whether
// payments fall at the end (type 0) or the start (type 1) of each period.
TEST_P(ZeroRateLoan, HasNoInterest)
{
    // 1200 over 12 periods is a payment of 100; the balance steps from 1200 to 1100, and to 0
    // after the twelfth.
    const LoanSchedule s = ComputeLoan(LoanInputs{"0", "12", "1200", "0", GetParam()}, {});
    ASSERT_TRUE(s.Error.empty()) << s.Error;
    // A non-empty Note tells the user that the plain schedule was used.
    EXPECT_FALSE(s.Note.empty());
    EXPECT_EQ(s.Payment, "-100");
    ASSERT_EQ(s.Rows.size(), 12u);
    EXPECT_EQ(s.Rows[0].Interest, "0");
    EXPECT_EQ(s.Rows[0].Principal, "-100");
    EXPECT_EQ(s.Rows[0].Balance, "1100");
    EXPECT_EQ(s.Rows[11].Balance, "0");
    EXPECT_EQ(s.TotalInterest, "0");
}

INSTANTIATE_TEST_SUITE_P(PaymentTimes, ZeroRateLoan, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return std::string(p.param == 0 ? "AtPeriodEnd" : "AtPeriodStart");
                         });

TEST(LoanSchedule, BadInputsNameTheField)
{
    // rfind(x, 0) returns 0 only when Error begins with x, so each message must start with the
    // field's name. Both a fractional and a zero period count are refused.
    EXPECT_EQ(ComputeLoan(LoanInputs{"0.1", "2.5", "1000", "0", 0}, {}).Error.rfind("Periods", 0),
              0u);
    EXPECT_EQ(ComputeLoan(LoanInputs{"0.1", "0", "1000", "0", 0}, {}).Error.rfind("Periods", 0),
              0u);
    EXPECT_EQ(ComputeLoan(LoanInputs{"0.1+", "2", "1000", "0", 0}, {}).Error.rfind("Rate", 0), 0u);
    EXPECT_TRUE(ComputeLoan(LoanInputs{"0.1", "2", "1000", "0", 0}, {}).Error.empty());
}

// ---- Export ----

PlotPicture SinePicture()
{
    // Only the first curve and its expression are set; the Y range is left as the picture's
    // default.
    PlotPicture pic;
    pic.X = Range{0, 360};
    pic.Expressions[0] = QStringLiteral("sin(X)");
    pic.Curves[0] = Sample("sin(X)", 0, 360, 500);
    return pic;
}

TEST(PlotExport, WritesPngAndSvg)
{
    QTemporaryDir dir;
    const PlotPicture pic = SinePicture();
    const DrawFunction draw = [&pic](QPainter& p, const QRectF& r) { DrawPlot(p, r, pic); };
    QString error;
    const QString png = dir.filePath(QStringLiteral("plot.png"));
    ASSERT_TRUE(ExportPicture(png, QSize(640, 480), draw, error)) << error.toStdString();
    QImage image;
    ASSERT_TRUE(image.load(png, "PNG"));
    EXPECT_EQ(image.size(), QSize(640, 480));

    const QString svg = dir.filePath(QStringLiteral("plot.svg"));
    ASSERT_TRUE(ExportPicture(svg, QSize(640, 480), draw, error)) << error.toStdString();
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    // The SVG's view box matches the requested pixel size.
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 640, 480));
}

TEST(PlotExport, RefusesOtherSuffixesAndUnwritablePlaces)
{
    const PlotPicture pic = SinePicture();
    const DrawFunction draw = [&pic](QPainter& p, const QRectF& r) { DrawPlot(p, r, pic); };
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(
        ExportPicture(dir.filePath(QStringLiteral("plot.jpg")), QSize(100, 100), draw, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("plot.jpg"))));
    error.clear();
    // A path in a directory that does not exist is refused too.
    EXPECT_FALSE(ExportPicture(dir.filePath(QStringLiteral("no/such/plot.png")), QSize(100, 100),
                               draw, error));
    EXPECT_FALSE(error.isEmpty());
}

// ---- Axes: ticks, labels and the room for them ----

struct LabelCase
{
    const char* name;
    Range range;
    QLocale::Language language;
    // Joined with '|' and compared as one string, so a failure shows the whole row of labels.
    std::vector<const char*> labels;
};

class TickLabelTest : public ::testing::TestWithParam<LabelCase>
{
};

TEST_P(TickLabelTest, OneNotationNoTwoAlike)
{
    const LabelCase& c = GetParam();
    const QLocale locale(c.language,
                         c.language == QLocale::German ? QLocale::Germany : QLocale::UnitedStates);
    QStringList expected;
    for (const char* l : c.labels)
        expected << QString::fromUtf8(l);
    // The 4 is a target rather than a count: TicksAreRound expects five ticks for -10 to 10 and
    // four for 0 to 360.
    EXPECT_EQ(S(TickLabels(NiceTicks(c.range, 4), locale).join(QLatin1Char('|'))),
              S(expected.join(QLatin1Char('|'))));
}

INSTANTIATE_TEST_SUITE_P(
    Axes, TickLabelTest,
    ::testing::Values(
        // 1000000+X: no "1e+06" beside "999,990".
        LabelCase{"MillionPlusX",
                  {999990, 1000010},
                  QLocale::English,
                  {"999,990", "999,995", "1,000,000", "1,000,005", "1,000,010"}},
        // A large constant: no run of equal "4e+07".
        LabelCase{"LargeConstant",
                  {3.6e7, 4.4e7},
                  QLocale::English,
                  {"3.6E+07", "3.8E+07", "4.0E+07", "4.2E+07", "4.4E+07"}},
        LabelCase{"Small", {0, 0.0001}, QLocale::English, {"0", "0.00005", "0.00010"}},
        LabelCase{"GermanDecimals", {-1, 1}, QLocale::German, {"-1,0", "-0,5", "0", "0,5", "1,0"}},
        LabelCase{"GermanGroups",
                  {0, 20000},
                  QLocale::German,
                  {"0", "5.000", "10.000", "15.000", "20.000"}}),
    [](const ::testing::TestParamInfo<LabelCase>& p) { return std::string(p.param.name); });

// Zoomed in below what the doubles can tell apart: the ticks and labels still differ.
TEST(PlotAxes, TicksBeyondTheResolutionStayApart)
{
    // Near 1e17 doubles are 16 apart, so 1e17+64 leaves five values and 1e17+2 rounds to 1e17
    // itself; the last range straddles 0 at the smallest scale.
    for (const Range r : {Range{1e17, 1e17 + 64}, Range{1e17, 1e17 + 2}, Range{-1e-300, 1e-300}}) {
        const std::vector<double> ticks = NiceTicks(r, 10);
        // adjacent_find with greater_equal finds the first pair that does not strictly rise, so
        // the ticks must be strictly increasing.
        EXPECT_TRUE(std::adjacent_find(ticks.begin(), ticks.end(), std::greater_equal<>()) ==
                    ticks.end())
            << r.Min;
        const QStringList labels = TickLabels(ticks, QLocale::c());
        // The labels are printed in the C locale and must all differ.
        EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size()) << r.Min;
    }
}

// Every label lies inside the picture: the left margin grows for long y labels and the outer
// x labels keep inside the edges.
TEST(PlotAxes, LabelsFitThePicture)
{
    const QFont font;
    const QFontMetricsF fm(font);
    const QRectF rect(0, 0, 500, 300);
    for (const auto& [x, y] : {std::pair{Range{-10, 10}, Range{999990, 1000010}},
                               std::pair{Range{1e9, 1e9 + 7}, Range{-1e-7, 3e-7}},
                               std::pair{Range{-123456, 987654}, Range{-1, 1}}}) {
        // A 500x300 picture with the default font, and three pairs of X and Y ranges.
        const AxesLayout a = LayOutAxes(rect, x, y, fm);
        const QRectF& area = a.Plot.Pixels();
        ASSERT_FALSE(a.YLabels.isEmpty());
        ASSERT_FALSE(a.XLabels.isEmpty());
        for (const QString& t : a.YLabels)
            EXPECT_LE(fm.horizontalAdvance(t) + 5, area.left() - rect.left()) << S(t);
        const double first =
            a.Plot.ToPixelX(a.Xs.front()) - fm.horizontalAdvance(a.XLabels.front()) / 2;
        const double last =
            a.Plot.ToPixelX(a.Xs.back()) + fm.horizontalAdvance(a.XLabels.back()) / 2;
        EXPECT_GE(first, rect.left()) << S(a.XLabels.front());
        EXPECT_LE(last, rect.right()) << S(a.XLabels.back());
        // Neighbouring x labels do not touch.
        for (std::size_t i = 1; i < a.Xs.size(); ++i)
            EXPECT_GE(a.Plot.ToPixelX(a.Xs[i]) - a.Plot.ToPixelX(a.Xs[i - 1]),
                      (fm.horizontalAdvance(a.XLabels[static_cast<qsizetype>(i)]) +
                       fm.horizontalAdvance(a.XLabels[static_cast<qsizetype>(i - 1)])) /
                          2)
                << S(a.XLabels[static_cast<qsizetype>(i)]);
    }
}

// The first curve's colour (a blue), allowing for the smoothing of its edges.
bool IsCurve(QRgb c)
{
    // Blue above 150 with red below 120, and blue at least 80 above red; white, greys and pale
    // edge pixels fail.
    return qBlue(c) > 150 && qRed(c) < 120 && qGreen(c) < 170 && qBlue(c) - qRed(c) > 80;
}

// Curve pixels in the margins above and below the plot area, where the labels are.
int CurveInMargins(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Only the top 8 and bottom 20 rows are scanned; for a height of 300, rows 0 to 7 and 280
        // to 299.
        if (y >= 8 && y < image.height() - 20)
            continue;
        for (int x = 0; x < image.width(); ++x)
            n += IsCurve(image.pixel(x, y)) ? 1 : 0;
    }
    return n;
}

// 1/X runs far past the frame near 0: the PNG and the SVG alike cut it at the frame.
TEST(PlotExport, CurvesStayInsideTheFrame)
{
    PlotPicture pic;
    pic.X = Range{-1, 1};
    // Y is fixed to -5..5, so 1/X near 0 runs far beyond it and must be cut off.
    pic.Y = Range{-5, 5};
    pic.Curves[0] = Sample("1/X", -1, 1, 400);
    const DrawFunction draw = [&pic](QPainter& p, const QRectF& r) { DrawPlot(p, r, pic); };
    QTemporaryDir dir;
    QString error;
    const QString png = dir.filePath(QStringLiteral("plot.png"));
    const QString svg = dir.filePath(QStringLiteral("plot.svg"));
    ASSERT_TRUE(ExportPicture(png, QSize(400, 300), draw, error)) << S(error);
    ASSERT_TRUE(ExportPicture(svg, QSize(400, 300), draw, error)) << S(error);
    QImage fromPng(png);
    // The SVG is rendered onto a white image of the same size, so the same pixel tests apply to
    // both.
    QImage fromSvg(400, 300, QImage::Format_ARGB32);
    fromSvg.fill(Qt::white);
    QPainter p(&fromSvg);
    QSvgRenderer(svg).render(&p);
    p.end();
    ASSERT_FALSE(fromPng.isNull());
    // The curve is there in both ...
    const auto painted = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += IsCurve(image.pixel(x, y)) ? 1 : 0;
        return n;
    };
    EXPECT_GT(painted(fromPng), 200);
    EXPECT_GT(painted(fromSvg), 200);
    // ... and in neither's margins.
    EXPECT_EQ(CurveInMargins(fromPng), 0);
    EXPECT_EQ(CurveInMargins(fromSvg), 0);
}

// A long expression in the legend ends inside the frame.
TEST(PlotExport, LongLegendStaysInsideTheFrame)
{
    PlotPicture pic = SinePicture();
    // Appending 0* followed by two hundred 7s leaves the value unchanged but makes the legend text
    // long.
    pic.Expressions[0] = QStringLiteral("sin(X)+0*") + QString(200, QLatin1Char('7'));
    const QImage image =
        RenderImage(QSize(400, 300), [&pic](QPainter& p, const QRectF& r) { DrawPlot(p, r, pic); });
    // The plot area is recomputed with the picture's ranges and the default font. The rows just
    // under its top edge, from two pixels right of the frame to the image edge, must hold no dark
    // pixel.
    const QRectF area =
        LayOutAxes(QRectF(image.rect()), pic.X, pic.ShownY(), QFontMetricsF(QFont())).Plot.Pixels();
    int outside = 0;
    for (int y = static_cast<int>(area.top()) + 1; y < static_cast<int>(area.top()) + 20; ++y)
        for (int x = static_cast<int>(area.right()) + 2; x < image.width(); ++x)
            outside += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_EQ(outside, 0);
}

TEST(PlotAxes, TicksAreRound)
{
    EXPECT_EQ(NiceTicks(Range{-10, 10}, 4), (std::vector<double>{-10, -5, 0, 5, 10}));
    EXPECT_EQ(NiceTicks(Range{0, 360}, 4), (std::vector<double>{0, 100, 200, 300}));
    // An empty range has no ticks.
    EXPECT_TRUE(NiceTicks(Range{1, 1}, 4).empty());
    // The expected ends are those of keeping 2 fixed and halving the distance to it: 0 becomes 1
    // and 10 becomes 6.
    const Range z = ZoomAbout(Range{0, 10}, 2, 0.5);
    EXPECT_DOUBLE_EQ(z.Min, 1);
    EXPECT_DOUBLE_EQ(z.Max, 6);
}

} // namespace
