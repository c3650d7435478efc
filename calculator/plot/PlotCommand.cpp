// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "PlotCommand.h"

#include "PictureExport.h"
#include "PlotPicture.h"
#include "calculator/panel/EngineText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace tallybox::plot {

namespace {

// These option names serve both AddPlotOptions, which registers them, and RunPlotExport, which
// reads them, so the two always use the same keys.
const QString kPlot = QStringLiteral("plot");
const QString kFrom = QStringLiteral("from");
const QString kTo = QStringLiteral("to");
const QString kAngle = QStringLiteral("angle");
const QString kExport = QStringLiteral("export");
const QString kSize = QStringLiteral("size");

// Prints in the local 8-bit encoding and returns 1, so callers can end with `return Fail(...)` as
// the exit status.
int Fail(const QString& message)
{
    std::fprintf(stderr, "tallybox: %s\n", message.toLocal8Bit().constData());
    return 1;
}

// Why a curve that was read has no point to draw: the engine's message at the range's start
// ("1+" is read and fails only when evaluated), or that no value is a number.
QString NothingToDraw(const std::string& expression, double from, const EvalContext& context)
{
    // A fresh evaluator, prepared with the same context as the sampling, is evaluated once at the
    // range's start. An engine message or an exception's text explains the failure; otherwise, for
    // example when the value there is not a number, the generic message is used.
    TccEvalObject ev;
    double y = 0;
    try {
        PrepareEvaluator(ev, context);
        ev.SetExpression(expression);
        if (!ValueAt(ev, from, y) && !ev.LastError().empty())
            return FromEngineText(ev.LastError());
    } catch (const std::exception& e) {
        return FromEngineText(e.what());
    }
    return QCoreApplication::translate("tallybox::plot::PlotCommand",
                                       "no value in the range is a number");
}

} // namespace

void PreparePlotPlatform(int argc, char** argv)
{
    // A platform already set in the environment is left as it is.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    // Scans the raw arguments because the platform is chosen when the application object is built,
    // before any parser exists; the prefix match also catches forms such as "--export=plot.png".
    for (int i = 1; i < argc; ++i) {
        // --plot alone ends with a message, which needs no display either.
        if (std::strncmp(argv[i], "--export", 8) == 0 || std::strncmp(argv[i], "--plot", 6) == 0) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return;
        }
    }
}

// Every option takes a value; --plot may be given repeatedly, and RunPlotExport collects all of
// its values.
void AddPlotOptions(QCommandLineParser& parser)
{
    parser.addOption({kPlot,
                      QCoreApplication::translate("tallybox::plot::PlotCommand",
                                                  "Plot this expression of X (up to three times)."),
                      QCoreApplication::translate("tallybox::plot::PlotCommand", "expression",
                                                  "placeholder of an option")});
    parser.addOption({kFrom,
                      QCoreApplication::translate("tallybox::plot::PlotCommand",
                                                  "The plot's X starts here (default -10)."),
                      QCoreApplication::translate("tallybox::plot::PlotCommand", "number",
                                                  "placeholder of an option")});
    parser.addOption({kTo,
                      QCoreApplication::translate("tallybox::plot::PlotCommand",
                                                  "The plot's X ends here (default 10)."),
                      QCoreApplication::translate("tallybox::plot::PlotCommand", "number",
                                                  "placeholder of an option")});
    parser.addOption({kAngle,
                      QCoreApplication::translate("tallybox::plot::PlotCommand",
                                                  "Angle unit of the plot: deg, rad or grad."),
                      QCoreApplication::translate("tallybox::plot::PlotCommand", "unit",
                                                  "placeholder of an option")});
    parser.addOption(
        {kExport,
         QCoreApplication::translate("tallybox::plot::PlotCommand",
                                     "Write the plot to this .png or .svg file, show no window."),
         QCoreApplication::translate("tallybox::plot::PlotCommand", "file",
                                     "placeholder of an option")});
    parser.addOption(
        {kSize,
         QCoreApplication::translate("tallybox::plot::PlotCommand",
                                     "Size of the exported picture (default 800x600)."),
         QCoreApplication::translate("tallybox::plot::PlotCommand", "WxH",
                                     "placeholder of an option")});
}

// Checks run in order (export and plot options, count, X range, angle, size), then every curve is
// sampled and checked, and only then is the file written, so any failure leaves no file behind.
std::optional<int> RunPlotExport(const QCommandLineParser& parser)
{
    if (!parser.isSet(kExport)) {
        if (parser.isSet(kPlot))
            return Fail(QCoreApplication::translate("tallybox::plot::PlotCommand",
                                                    "--plot needs --export FILE.png or FILE.svg"));
        return std::nullopt;
    }
    const QStringList expressions = parser.values(kPlot);
    if (expressions.isEmpty())
        return Fail(QCoreApplication::translate("tallybox::plot::PlotCommand",
                                                "--export needs at least one --plot EXPRESSION"));
    // More than kCurveCount expressions fail rather than being dropped, since the picture holds a
    // fixed number of curves.
    if (expressions.size() > kCurveCount)
        return Fail(QCoreApplication::translate("tallybox::plot::PlotCommand",
                                                "at most %1 expressions can be plotted")
                        .arg(kCurveCount));
    // X starts at the Range defaults {-10, 10}; --from and --to overwrite only the ends they give.
    PlotPicture picture;
    if (parser.isSet(kFrom) && !ReadUserNumber(parser.value(kFrom), picture.X.Min))
        return Fail(
            QCoreApplication::translate("tallybox::plot::PlotCommand", "--from: not a number: %1")
                .arg(parser.value(kFrom)));
    if (parser.isSet(kTo) && !ReadUserNumber(parser.value(kTo), picture.X.Max))
        return Fail(
            QCoreApplication::translate("tallybox::plot::PlotCommand", "--to: not a number: %1")
                .arg(parser.value(kTo)));
    // Checked after both ends are read, so "--from 20" alone fails against the default 10; a NaN
    // end also fails because the comparison is false.
    if (!(picture.X.Max > picture.X.Min))
        return Fail(QCoreApplication::translate("tallybox::plot::PlotCommand",
                                                "--from must be below --to"));
    EvalContext context;
    // An unset --angle reads as empty and keeps the context's default unit; lowercasing makes
    // "RAD" work, and the error message shows the lowercased text.
    const QString angle = parser.value(kAngle).toLower();
    if (angle == QStringLiteral("rad"))
        context.AngleUnit = Radians;
    else if (angle == QStringLiteral("grad"))
        context.AngleUnit = Gradians;
    else if (parser.isSet(kAngle) && angle != QStringLiteral("deg"))
        return Fail(QCoreApplication::translate("tallybox::plot::PlotCommand",
                                                "--angle: use deg, rad or grad, not %1")
                        .arg(angle));
    // The engine's decimal separator follows the system locale's decimal point.
    if (QLocale::system().decimalPoint() == QStringLiteral(","))
        context.Format.DecimalSeparator = ',';
    QSize size(800, 600);
    if (parser.isSet(kSize)) {
        // One to five digits on each side of x or X, for example "1024x768"; bounds are checked
        // after matching, so "99999x80" and "100x79" both fail.
        static const QRegularExpression form(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
        const auto m = form.match(parser.value(kSize));
        if (m.hasMatch())
            size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
        if (!m.hasMatch() || size.width() < 100 || size.height() < 80 || size.width() > 10000 ||
            size.height() > 10000)
            return Fail(QCoreApplication::translate(
                            "tallybox::plot::PlotCommand",
                            "--size: WIDTHxHEIGHT from 100x80 to 10000x10000, not %1")
                            .arg(parser.value(kSize)));
    }
    // One sample per pixel column of the widest plot area for this size: 800 wide minus the 64 and
    // 14 pixel margins gives 722 columns.
    const int columns = static_cast<int>(PlotArea(QRectF(QPointF(), QSizeF(size))).width());
    // Sampling here is never cancelled, so every curve is sampled over the whole range.
    const std::atomic<bool> never{false};
    for (qsizetype i = 0; i < expressions.size(); ++i) {
        const auto idx = static_cast<std::size_t>(i);
        picture.Expressions[idx] = expressions[i];
        picture.Curves[idx] = SampleCurve(ToEngineText(expressions[i]), picture.X.Min,
                                          picture.X.Max, columns, context, never);
        // An expression the engine cannot read ends the export with the engine's message.
        if (picture.Curves[idx].Status == SampleStatus::Unreadable)
            return Fail(QStringLiteral("%1: %2").arg(expressions[i],
                                                     FromEngineText(picture.Curves[idx].Error)));
        const auto& samples = picture.Curves[idx].Samples;
        // An expression that was read but has no good sample would draw nothing, so NothingToDraw
        // supplies a reason instead.
        if (std::none_of(samples.begin(), samples.end(), [](const Sample& s) { return s.Ok; }))
            return Fail(QStringLiteral("%1: %2").arg(
                expressions[i],
                NothingToDraw(ToEngineText(expressions[i]), picture.X.Min, context)));
    }
    QString error;
    // The lambda holds `picture` by reference, which is safe only because ExportPicture calls it
    // before returning.
    if (!ExportPicture(
            parser.value(kExport), size,
            [&picture](QPainter& p, const QRectF& r) { DrawPlot(p, r, picture); }, error))
        return Fail(error);
    return 0;
}

} // namespace tallybox::plot
