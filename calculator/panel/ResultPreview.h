// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The result while typing: each request is evaluated on a worker thread by an evaluator of its
// own, and a newer request cancels the one under way, so the keys never wait for it.
#include "engine/EvalObject.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>

namespace tallybox {

// What a preview evaluation takes from the panel's evaluator.
struct TPreviewRequest
{
    std::string expression;
    TAngleTypes angleUnit = Degrees;
    TBoolStyles boolStyle = ccBoolean;
    NumberFormat format;
    std::vector<std::pair<std::string, std::string>> variables;
};

class TResultPreview : public QObject
{
    Q_OBJECT
public:
    explicit TResultPreview(QObject* parent = nullptr);
    ~TResultPreview() override;

    // Replaces any request not yet finished; Ready follows unless a newer request comes first.
    void Request(TPreviewRequest request);
    // Drops what is pending and under way.
    void Cancel();

signals:
    // The value as text, or nothing when the expression does not evaluate.
    void Ready(const QString& expression, const QString& value);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<TPreviewRequest> pending_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    unsigned long generation_ = 0;
    bool stop_ = false;
    std::thread worker_;
};

} // namespace tallybox
