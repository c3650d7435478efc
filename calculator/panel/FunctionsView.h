// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// TFunctionsView: every built-in, grouped by family, with a filter; each with its call form,
// summary, example and the example's value as the engine computes it, all from the built-in
// table. A host panel's own functions come under "Host". Enter or a double-click chooses one.
#include "EvalVCLs.h"

#include <QWidget>

class QLineEdit;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTreeView;

namespace tallybox {

class TFunctionsView : public QWidget
{
    Q_OBJECT
public:
    // The panel gives the number form, the angle unit and the host's functions.
    explicit TFunctionsView(TCalcPanel* panel, QWidget* parent = nullptr);

    QLineEdit* Filter() const { return filter_; }
    QTreeView* Tree() const { return tree_; }
    // The names shown now (after the filter), for tests and a screen reader's count.
    QStringList ShownNames() const;
    // Fills the list again (the host's functions or the angle unit changed).
    void Reload();

signals:
    void FunctionChosen(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose(const QModelIndex& index);

    TCalcPanel* panel_;
    QLineEdit* filter_ = nullptr;
    QTreeView* tree_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    QSortFilterProxyModel* proxy_ = nullptr;
};

} // namespace tallybox
