// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// TPlotView: the function plot on screen. Each curve is sampled on a thread of its own, with
// an evaluator of its own; new inputs, a new window onto the curves or closing cancel the
// sampling under way. The wheel zooms about the pointer, dragging pans, Home goes back.
#include "PlotPicture.h"

#include <atomic>
#include <memory>
#include <vector>

#include <QPoint>
#include <QWidget>

class QThread;
class QTimer;

namespace tallybox::plot {

class TPlotView : public QWidget
{
    Q_OBJECT
public:
    explicit TPlotView(QWidget* parent = nullptr);
    ~TPlotView() override;

    // The curves, the calculator's settings for them and the home window (the range of X
    // and, if given, of Y), which is then shown.
    void Configure(const EvalContext& context, const std::array<QString, kCurveCount>& expressions,
                   Range x, std::optional<Range> y);
    void GoHome();
    // The calculator's settings changed (its angle unit, say): the curves are sampled again in
    // the window shown.
    void SetContext(const EvalContext& context);
    const EvalContext& Context() const { return context_; }
    // Cancels the sampling under way; its results are dropped.
    void Stop();

    const PlotPicture& Picture() const { return picture_; }
    // No sampling under way.
    bool IsIdle() const { return running_ == 0; }
    // A worker thread has not returned yet (a cancelled one returns at its next check).
    bool WorkersRunning() const;
    void Render(QPainter& painter, const QRectF& rect) const;
    // Data to pixels and back as the view draws the picture now.
    Frame CurrentFrame() const;

signals:
    void Sampled(); // every curve of the latest request is in
    void HoverChanged(const QString& text);
    void CurveUnreadable(int index, const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Resample();
    void CancelAll();
    void Accept(int index, unsigned generation, CurveSamples samples);
    void UpdateHover(QPointF pos);

    PlotPicture picture_;
    EvalContext context_;
    Range homeX_;
    std::optional<Range> homeY_;
    unsigned generation_ = 0;
    int running_ = 0;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::vector<QThread*> threads_;
    QString hover_;
    bool dragging_ = false;
    QPointF dragFrom_;
    Range dragX_, dragY_;
    int sampledWidth_ = -1;
    QTimer* partialPaint_ = nullptr;
};

} // namespace tallybox::plot
