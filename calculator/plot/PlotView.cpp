// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "PlotView.h"

#include "calculator/panel/EngineText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

namespace tallybox::plot {

namespace {

// Significant digits of the values under the pointer.
constexpr int kValueDigits = 10;

} // namespace

// Starts with the home X range so a frame exists before Configure; the 100 ms single-shot timer
// lets curves already delivered show while a slower one is still being sampled.
TPlotView::TPlotView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlotView"));
    setAccessibleName(tr("Function plot"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(240, 160);
    picture_.X = homeX_;
    partialPaint_ = new QTimer(this);
    partialPaint_->setSingleShot(true);
    partialPaint_->setInterval(100);
    connect(partialPaint_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

// The cancel flag goes up first so each worker returns at its next check; each thread is waited
// for before it is deleted, as a QThread must not be destroyed while it runs.
TPlotView::~TPlotView()
{
    CancelAll();
    for (QThread* t : threads_) {
        t->wait();
        delete t;
    }
}

// Old curves are cleared so none from other expressions shows in the new frame; GoHome then sets
// both ranges and starts sampling.
void TPlotView::Configure(const EvalContext& context,
                          const std::array<QString, kCurveCount>& expressions, Range x,
                          std::optional<Range> y)
{
    context_ = context;
    picture_.Expressions = expressions;
    picture_.Curves = {};
    homeX_ = x;
    homeY_ = y;
    GoHome();
}

void TPlotView::SetContext(const EvalContext& context)
{
    context_ = context;
    Resample();
}

void TPlotView::Stop()
{
    CancelAll();
    // A new generation makes Accept drop results still queued from the cancelled workers, and no
    // Sampled follows for them.
    ++generation_;
    running_ = 0;
}

bool TPlotView::WorkersRunning() const
{
    return std::any_of(threads_.begin(), threads_.end(),
                       [](const QThread* t) { return !t->isFinished(); });
}

void TPlotView::GoHome()
{
    picture_.X = homeX_;
    picture_.Y = homeY_;
    Resample();
}

void TPlotView::CancelAll()
{
    // cancel_ is null before the first Resample. Each request gets a flag of its own, so raising
    // this one stops only the workers that share it.
    if (cancel_)
        cancel_->store(true);
}

// Old workers are cancelled and their generation retired before a fresh flag replaces cancel_, so
// neither their late results nor the new flag can mix with the new request.
void TPlotView::Resample()
{
    CancelAll();
    ++generation_;
    update();
    // Finished threads are gone; the rest stop at their next check.
    std::erase_if(threads_, [](QThread* t) {
        if (!t->isFinished())
            return false;
        t->wait();
        delete t;
        return true;
    });
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    // One sample per pixel column of the plot area: an area 600.7 px wide gives 600 columns, never
    // fewer than 2.
    const int columns = std::max(2, static_cast<int>(PlotArea(QRectF(rect())).width()));
    sampledWidth_ = width();
    running_ = 0;
    for (int i = 0; i < kCurveCount; ++i) {
        const auto idx = static_cast<std::size_t>(i);
        // Until its new samples are in, a curve shows the ones it has, in the new frame.
        const std::string expr = ToEngineText(picture_.Expressions[idx]);
        // A blank curve starts no thread; with all of them blank, running_ stays 0 and Sampled is
        // emitted below at once.
        if (expr.find_first_not_of(' ') == std::string::npos) {
            picture_.Curves[idx] = {};
            continue;
        }
        ++running_;
        const Range x = picture_.X;
        const unsigned gen = generation_;
        // The worker gets copies of the expression, range and context, plus its own share of the
        // flag, which outlives a later replacement of cancel_.
        QThread* t = QThread::create([this, i, gen, expr, x, columns, ctx = context_,
                                      cancel = cancel_] {
            CurveSamples s = SampleCurve(expr, x.Min, x.Max, columns, ctx, *cancel);
            // Delivered on the window's thread; dropped if the window is gone by then.
            QMetaObject::invokeMethod(
                this, [this, i, gen, s = std::move(s)]() mutable { Accept(i, gen, std::move(s)); },
                Qt::QueuedConnection);
        });
        threads_.push_back(t);
        t->start();
    }
    if (running_ == 0)
        emit Sampled();
}

void TPlotView::Accept(int index, unsigned generation, CurveSamples samples)
{
    // Results of an earlier request can arrive after a new one started; only the current
    // generation is kept.
    if (generation != generation_)
        return;
    if (samples.Status == SampleStatus::Unreadable)
        emit CurveUnreadable(index, QString::fromStdString(samples.Error));
    picture_.Curves[static_cast<std::size_t>(index)] = std::move(samples);
    // One paint when every curve is in; a slow curve lets the others show after a moment.
    if (--running_ == 0) {
        partialPaint_->stop();
        update();
        emit Sampled();
    } else if (!partialPaint_->isActive()) {
        partialPaint_->start();
    }
}

Frame TPlotView::CurrentFrame() const
{
    return LayOutAxes(QRectF(rect()), picture_.X, picture_.ShownY(), QFontMetricsF(font())).Plot;
}

void TPlotView::Render(QPainter& painter, const QRectF& rect) const
{
    DrawPlot(painter, rect, picture_);
}

void TPlotView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    DrawPlot(p, QRectF(rect()), picture_);
}

void TPlotView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (width() != sampledWidth_)
        Resample();
}

void TPlotView::wheelEvent(QWheelEvent* event)
{
    const Frame f = CurrentFrame();
    const QPointF pos = event->position();
    // One notch (120) up gives 0.85, one down about 1.18, and half a notch from a fine wheel about
    // 0.92.
    const double factor = std::pow(0.85, event->angleDelta().y() / 120.0);
    picture_.X = ZoomAbout(picture_.X, f.ToDataX(pos.x()), factor);
    // Zooming Y from the frame's range turns an automatic Y range into a fixed one.
    picture_.Y = ZoomAbout(f.Y(), f.ToDataY(pos.y()), factor);
    Resample();
    event->accept();
}

void TPlotView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    dragging_ = true;
    dragFrom_ = event->position();
    dragX_ = picture_.X;
    dragY_ = picture_.ShownY();
    setCursor(Qt::ClosedHandCursor);
}

void TPlotView::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_) {
        const QRectF a = CurrentFrame().Pixels();
        const QPointF d = event->position() - dragFrom_;
        // With an area 600 px wide and an X span of 20, dragging 30 px right gives dx = -1, so the
        // curve follows the pointer. Y has the opposite sign because pixels grow downward.
        const double dx = -d.x() / a.width() * dragX_.Span();
        const double dy = d.y() / a.height() * dragY_.Span();
        picture_.X = Range{dragX_.Min + dx, dragX_.Max + dx};
        picture_.Y = Range{dragY_.Min + dy, dragY_.Max + dy};
        Resample();
    }
    UpdateHover(event->position());
}

void TPlotView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        unsetCursor();
    }
    QWidget::mouseReleaseEvent(event);
}

void TPlotView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Home) {
        GoHome();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TPlotView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    hover_.clear();
    emit HoverChanged(hover_);
}

void TPlotView::UpdateHover(QPointF pos)
{
    const Frame f = CurrentFrame();
    if (!f.Pixels().contains(pos)) {
        hover_.clear();
        emit HoverChanged(hover_);
        return;
    }
    const double x = f.ToDataX(pos.x());
    // Half a column either side counts as under the pointer.
    const double tolerance = f.X().Span() / std::max(1.0, f.Pixels().width());
    const QLocale locale;
    // X as finely as the values, and at least finely enough to tell two columns apart.
    const auto exponent = [](double v) { return static_cast<int>(std::floor(std::log10(v))); };
    // The smallest positive double keeps log10 away from zero when the span is zero.
    const double column = std::max(tolerance, std::numeric_limits<double>::min());
    // An X span of 20 over 600 px gives a column of about 0.033 (exponent -2). At x = 1e6 this
    // asks 6 + 2 + 2 = 10 digits; a column of 0.001 would ask 11. The result is kept between
    // kValueDigits and 17.
    const int digits = std::clamp(exponent(std::max(std::fabs(x), column)) - exponent(column) + 2,
                                  kValueDigits, 17);
    QStringList parts{tr("X = %1").arg(locale.toString(x, 'g', digits))};
    for (int i = 0; i < kCurveCount; ++i) {
        const auto& samples = picture_.Curves[static_cast<std::size_t>(i)].Samples;
        if (samples.empty())
            continue;
        // Samples are ordered by X, which lower_bound needs; it finds the first sample at or after
        // x.
        auto it = std::lower_bound(samples.begin(), samples.end(), x,
                                   [](const Sample& s, double v) { return s.X < v; });
        // Steps back to the left neighbour when that one is strictly nearer, or when x is past the
        // last sample; a tie keeps the right one.
        if (it == samples.end() || (it != samples.begin() && x - (it - 1)->X < it->X - x))
            --it;
        //: f1, f2, f3: the curves of Function 1, 2, 3
        if (std::fabs(it->X - x) > tolerance || !it->Ok)
            parts << tr("f%1 = none").arg(i + 1);
        else
            parts << tr("f%1 = %2").arg(i + 1).arg(locale.toString(it->Y, 'g', kValueDigits));
    }
    hover_ = parts.join(QStringLiteral("    "));
    emit HoverChanged(hover_);
}

} // namespace tallybox::plot
