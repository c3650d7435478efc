// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Completion of names in the expression line: two letters typed (or Ctrl+Space anywhere)
// offer the built-ins, the variables and the host's functions that start so, in a list that
// never takes the focus, so typing goes on into the line. Tab or Enter takes the highlighted
// name (a function gets its "("), Escape closes the list.
#include "FunctionCatalogue.h"

#include <vector>

#include <QListWidget>
#include <QObject>
#include <QPointer>

namespace tallybox {

class TCalcPanel;
class TExpressionLine;

class TCompletion : public QObject
{
    Q_OBJECT
public:
    TCompletion(TExpressionLine* line, TCalcPanel* panel);
    ~TCompletion() override;

    // The list, once made (for tests and screen readers): null before the first offer.
    QListWidget* List() const { return list_; }
    bool IsOpen() const;
    // Offers what starts like the word at the caret; force: also for fewer than two letters.
    void Offer(bool force);
    void Close();
    // Takes the highlighted name into the line.
    void Take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Candidate
    {
        QString name;
        QString line;
        bool function;
    };
    std::vector<Candidate> Candidates(const QString& prefix) const;

    TExpressionLine* line_;
    TCalcPanel* panel_;
    QPointer<QListWidget> list_;
    std::vector<TFunctionEntry> builtins_;
    std::vector<Candidate> shown_;
    int wordStart_ = 0;
};

} // namespace tallybox
