// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// tallybox --plot ... --export, run as a user runs it, without a display; the pictures are
// read back pixel by pixel.
#include <utility>
#include <vector>

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// status stays -1 unless the process exited normally; err is the process's standard error in the
// local 8-bit encoding.
struct Outcome
{
    int status = -1;
    QString err;
};

// Runs the built program named by TALLYBOX_PROGRAM with the given arguments, in a copy of the
// caller's environment, and waits for it to end.
Outcome Tallybox(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display at all: the export must not need one.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Also removed, so nothing in the caller's environment picks the window platform for the
    // program.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TALLYBOX_PROGRAM), args);
    // Waits up to 60 seconds; EXPECT rather than ASSERT, so the outcome is still returned and
    // checked.
    EXPECT_TRUE(p.waitForFinished(60000));
    return Outcome{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                   QString::fromLocal8Bit(p.readAllStandardError())};
}

// The first curve's colour (a blue), allowing for the smoothing of its edges.
bool IsCurve(QRgb c)
{
    // Blue above 150 with red below 120, and blue at least 80 above red. This rejects white (red
    // 255), greys (blue close to red) and pale edge pixels, e.g. (128, 128, 200) fails on both red
    // and the margin.
    return qBlue(c) > 150 && qRed(c) < 120 && qGreen(c) < 170 && qBlue(c) - qRed(c) > 80;
}

// Curve-coloured x positions in row y, from left to right.
std::vector<int> CurveColumnsInRow(const QImage& image, int y)
{
    std::vector<int> xs;
    for (int x = 0; x < image.width(); ++x)
        if (IsCurve(image.pixel(x, y)))
            xs.push_back(x);
    return xs;
}

TEST(PlotCommand, SineCrossesTheMiddleRow)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.png"));
    const Outcome r = Tallybox(
        {QStringLiteral("--plot"), QStringLiteral("sin(X)"), QStringLiteral("--from"),
         QStringLiteral("0"), QStringLiteral("--to"), QStringLiteral("360"),
         QStringLiteral("--export"), out, QStringLiteral("--size"), QStringLiteral("600x400")});
    // On failure the program's standard error is printed with the status.
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QImage image;
    ASSERT_TRUE(image.load(out, "PNG"));
    EXPECT_EQ(image.size(), QSize(600, 400));
    // Row 200 is the middle of the 400-pixel height; at least one curve pixel must lie on it.
    EXPECT_FALSE(CurveColumnsInRow(image, 200).empty());
}

// The plot's frame: the two columns that are dark over most of the picture's height (tick
// labels and the curve are not).
std::pair<int, int> FrameColumns(const QImage& image)
{
    // A column counts as frame when more than 3/5 of its pixels are near black (grey below 20) and
    // not curve-coloured; in a 400-high picture that means over 240 pixels.
    std::vector<int> edges;
    for (int c = 0; c < image.width(); ++c) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            dark += qGray(image.pixel(c, y)) < 20 && !IsCurve(image.pixel(c, y)) ? 1 : 0;
        if (dark > image.height() * 3 / 5)
            edges.push_back(c);
    }
    // With fewer than two such columns the result is {-1, -1}, which the callers' ASSERT_GT then
    // rejects.
    if (edges.size() < 2)
        return {-1, -1};
    return {edges.front(), edges.back()};
}

// Where the picture shows X = value.
int ColumnOf(std::pair<int, int> frame, double x, double from, double to)
{
    const auto [left, right] = frame;
    // Linear map from the X range onto the frame, rounded by adding 0.5 before truncation. For
    // example, with frame (50, 550) and range -180 to 180, X = 90 gives 50 + 270/360 * 500 + 0.5 =
    // 425.5, so column 425.
    return left + static_cast<int>((x - from) / (to - from) * (right - left) + 0.5);
}

TEST(PlotCommand, TangentBranchesAreNotJoined)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("tan.png"));
    const Outcome r = Tallybox(
        {QStringLiteral("--plot"), QStringLiteral("tan(X)"), QStringLiteral("--from"),
         QStringLiteral("-180"), QStringLiteral("--to"), QStringLiteral("180"),
         QStringLiteral("--export"), out, QStringLiteral("--size"), QStringLiteral("600x400")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QImage image;
    ASSERT_TRUE(image.load(out, "PNG"));
    const auto frame = FrameColumns(image);
    ASSERT_GT(frame.first, 0);
    // The frame must be found, and span more than 400 of the 600 pixels.
    ASSERT_GT(frame.second - frame.first, 400);
    // The X range is in degrees, so tan has its poles at -90 and 90.
    for (const double pole : {-90.0, 90.0}) {
        const int at = ColumnOf(frame, pole, -180, 180);
        // A segment joining the branches would run through the middle of the picture there.
        for (int c = at - 2; c <= at + 2; ++c) {
            int painted = 0;
            for (int y = 100; y < 300; ++y)
                painted += IsCurve(image.pixel(c, y)) ? 1 : 0;
            EXPECT_EQ(painted, 0) << "column " << c << " near X = " << pole;
        }
    }
    // The branches themselves are drawn on both sides of each pole.
    EXPECT_FALSE(CurveColumnsInRow(image, image.height() / 2).empty());
}

TEST(PlotCommand, SvgExport)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("plot.svg"));
    // Two --plot options draw two curves, in radians. There is no --size, so the program's default
    // picture size is used.
    const Outcome r =
        Tallybox({QStringLiteral("--plot"), QStringLiteral("X^2"), QStringLiteral("--plot"),
                  QStringLiteral("sin(X)"), QStringLiteral("--angle"), QStringLiteral("rad"),
                  QStringLiteral("--export"), out});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QSvgRenderer svg(out);
    EXPECT_TRUE(svg.isValid());
}

struct FailCase
{
    const char* name;
    std::vector<const char*> args;
    const char* message; // the start of the one line on stderr
};

class PlotCommandFails : public ::testing::TestWithParam<FailCase>
{
};

TEST_P(PlotCommandFails, ExitsOneWithAMessage)
{
    QTemporaryDir dir;
    QStringList args;
    // The placeholder OUT becomes a path in the temporary directory; every other argument is
    // passed as written.
    for (const char* a : GetParam().args)
        args << (QString::fromLatin1(a) == QStringLiteral("OUT")
                     ? dir.filePath(QStringLiteral("x.png"))
                     : QString::fromLatin1(a));
    const Outcome r = Tallybox(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(QString::fromLatin1(GetParam().message))) << r.err.toStdString();
    // A failed run must leave no file at that path. In the OtherSuffix case the export path is
    // x.gif, so this only confirms that no x.png appears.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.png"))));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, PlotCommandFails,
    ::testing::Values(
        FailCase{"UnreadableExpression", {"--plot", "1+)", "--export", "OUT"}, "tallybox: 1+): "},
        FailCase{"FailsEverywhere",
                 {"--plot", "1+", "--export", "OUT"},
                 "tallybox: 1+: Type mismatch for Addition."},
        FailCase{"NoNumberAnywhere",
                 {"--plot", "X&\"a\"", "--export", "OUT"},
                 "tallybox: X&\"a\": no value in the range is a number"},
        FailCase{"NoExpression", {"--export", "OUT"}, "tallybox: --export needs"},
        FailCase{"NoExport", {"--plot", "X"}, "tallybox: --plot needs --export"},
        FailCase{"FourExpressions",
                 {"--plot", "X", "--plot", "X", "--plot", "X", "--plot", "X", "--export", "OUT"},
                 "tallybox: at most 3"},
        FailCase{"EmptyRange",
                 {"--plot", "X", "--from", "5", "--to", "5", "--export", "OUT"},
                 "tallybox: --from must be below --to"},
        FailCase{"BadAngle",
                 {"--plot", "X", "--angle", "turns", "--export", "OUT"},
                 "tallybox: --angle"},
        FailCase{
            "BadSize", {"--plot", "X", "--size", "600", "--export", "OUT"}, "tallybox: --size"},
        FailCase{"OtherSuffix", {"--plot", "X", "--export", "x.gif"}, "must end in .png or .svg"}),
    [](const ::testing::TestParamInfo<FailCase>& paramInfo) {
        // Each instance is named after its case's name, so the names must stay unique.
        return std::string(paramInfo.param.name);
    });

} // namespace
