// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// THistory: the evaluations of the Tallybox window, newest last, kept in a file of the user's
// data folder (one JSON object a line, so adding an entry appends one line).
#include <deque>
#include <memory>

#include <QAbstractListModel>
#include <QListView>
#include <QString>

class QFile;

namespace tallybox {

struct THistoryEntry
{
    QString expression;
    QString result;
    bool error = false;
};

class THistory
{
public:
    static constexpr int MaxEntries = 1000;

    // An empty path keeps the history in memory only.
    explicit THistory(QString path = QString());
    THistory(THistory&&) noexcept;
    THistory& operator=(THistory&&) noexcept;
    ~THistory();
    // $XDG_DATA_HOME/tallybox/history (by default ~/.local/share/tallybox/history).
    static QString DefaultPath();

    // Reads the file; a corrupt or unreadable one is ignored with a note on stderr.
    void Load();
    void Add(THistoryEntry entry);
    void Clear();

    const std::deque<THistoryEntry>& Entries() const { return entries_; }
    const QString& Path() const { return path_; }

private:
    void Rewrite();
    bool AppendLine(const THistoryEntry& entry);

    QString path_;
    std::deque<THistoryEntry> entries_;
    int linesInFile_ = 0;
    // Kept open between entries: adding one costs a write, not an open and a close.
    std::unique_ptr<QFile> appendFile_;
    // The file could not be read as a history: the next change writes it anew.
    bool rewrite_ = false;
};

// The history as a list view shows it, one row an entry, newest last. Adding to a full
// history moves every row up by one: that is one change of the rows, not a removal and an
// insertion, so THistoryView only repaints.
class THistoryModel : public QAbstractListModel
{
public:
    enum Role
    {
        ExpressionRole = Qt::UserRole,
        ResultRole
    };

    explicit THistoryModel(THistory& history, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void Add(THistoryEntry entry);
    void Clear();
    // The history was read anew.
    void Reload();

private:
    THistory& history_;
};

// The list of the history. Its rows all have one height, so a change of their texts needs a
// repaint, not the new layout of a thousand rows (and of the scroll bars) QListView makes.
class THistoryView : public QListView
{
public:
    explicit THistoryView(QWidget* parent = nullptr);

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
};

} // namespace tallybox
