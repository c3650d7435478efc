// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "ResultPreview.h"

#include "EngineText.h"

#include <QMetaObject>
#include <QPointer>

namespace tallybox {

// Starts with a flag that is not set, so the worker has one to copy even before any request
// cancels.
TResultPreview::TResultPreview(QObject* parent)
    : QObject(parent)
    , cancel_(std::make_shared<std::atomic<bool>>(false))
{}

TResultPreview::~TResultPreview()
{
    {
        std::lock_guard lock(mutex_);
        // Setting stop_ and the running evaluation's flag lets the worker leave its wait or its
        // evaluation. The notify comes after the lock is released, and join waits for the thread
        // to end.
        stop_ = true;
        pending_.reset();
        cancel_->store(true);
    }
    wake_.notify_one();
    if (worker_.joinable())
        worker_.join();
}

void TResultPreview::Request(TPreviewRequest request)
{
    {
        std::lock_guard lock(mutex_);
        // The old flag is set for an evaluation still using it, and the new request gets a fresh
        // flag, so cancelling one request never cancels the next.
        cancel_->store(true);
        cancel_ = std::make_shared<std::atomic<bool>>(false);
        pending_ = std::move(request);
        ++generation_;
    }
    // Started with the first request, not with the panel: a window that is never typed into
    // starts no thread.
    if (!worker_.joinable())
        worker_ = std::thread([this] { Run(); });
    wake_.notify_one();
}

void TResultPreview::Cancel()
{
    std::lock_guard lock(mutex_);
    cancel_->store(true);
    pending_.reset();
    // Bumping the generation also drops a result already queued for delivery.
    ++generation_;
}

void TResultPreview::Run()
{
    for (;;) {
        TPreviewRequest request;
        std::shared_ptr<std::atomic<bool>> cancel;
        unsigned long generation = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || pending_.has_value(); });
            if (stop_)
                return;
            request = std::move(*pending_);
            pending_.reset();
            // The flag and generation are taken under the same lock as the request, so all three
            // belong together.
            cancel = cancel_;
            generation = generation_;
        }
        QString value;
        try {
            TccEvalObject ev;
            ev.ErrorException = true;
            ev.CancelFlag = cancel.get();
            ev.AngleUnit = request.angleUnit;
            ev.BoolStyle = request.boolStyle;
            ev.Format = request.format;
            // A host's own functions may touch its windows: they run only on "=".
            ev.OnUserFunction = [](TccEvalObject*, const std::string&, const Variant&, Variant&) {
                throw EngineError("no preview", 0);
            };
            for (const auto& [name, text] : request.variables)
                ev.SetVariable(name, Variant::FromText(text));
            ev.SetExpression(request.expression);
            value = FromEngineText(ev.EvaluateText());
        } catch (...) {
            // Any failure, a host function's refusal included, gives an empty value.
            value.clear();
        }
        if (cancel->load())
            continue;
        const QString expression = FromEngineText(request.expression);
        QMetaObject::invokeMethod(
            this,
            [this, generation, expression, value] {
                {
                    std::lock_guard lock(mutex_);
                    // This check runs again on the object's thread. If a result of generation 3
                    // arrives after a new Request has made the generation 4, it is discarded.
                    if (generation != generation_)
                        return;
                }
                emit Ready(expression, value);
            },
            Qt::QueuedConnection);
    }
}

} // namespace tallybox
