// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// THistory: the evaluations of the Tallybox window, newest last, kept in a file of the user's
// data folder (one JSON object a line, so adding an entry appends one line).
//
// The file holds numbers with a decimal point and "," between arguments whatever the user's
// locale, with the angle unit of each entry, so an entry means the same in every language;
// in memory the entries are in the user's form, as typed and shown.
#include <deque>
#include <functional>
#include <memory>

#include <QAbstractListModel>
#include <QColor>
#include <QListView>
#include <QSplitter>
#include <QString>
#include <QStringList>

class QFile;
class QLabel;

class QPalette;

namespace tallybox {

// A failed entry's colour, readable on the palette's face.
QColor HistoryErrorColour(const QPalette& palette);

struct THistoryEntry
{
    QString expression;
    QString result;
    bool error = false;
    // The TAngleTypes value the entry was computed in; -1 where the file did not record it.
    int angleUnit = -1;
};

// An expression typed where decimal is the decimal separator, in the locale-neutral form
// (decimal point, "," between arguments), and back. Text in double quotes is left alone.
QString ToNeutralExpression(const QString& text, QChar decimal);
QString FromNeutralExpression(const QString& text, QChar decimal);

class THistory
{
public:
    static constexpr int MaxEntries = 1000;

    // An empty path keeps the history in memory only. decimal: the decimal separator the
    // user types and reads.
    explicit THistory(QString path = QString(), QChar decimal = u'.');
    THistory(THistory&&) noexcept;
    THistory& operator=(THistory&&) noexcept;
    ~THistory();
    // $XDG_DATA_HOME/tallybox/history (by default ~/.local/share/tallybox/history).
    static QString DefaultPath();

    // Reads the file. Damaged lines are skipped and counted; the damaged file is kept beside
    // it as history.damaged-N and the file is written anew with what could be read.
    void Load();
    void Add(THistoryEntry entry);
    void Clear();

    const std::deque<THistoryEntry>& Entries() const { return entries_; }
    // What the user should read once (damaged lines skipped, the file not writable), in
    // the user's language; each is handed out once.
    QStringList TakeNotices();

private:
    void Rewrite();
    bool AppendLine(const THistoryEntry& entry);
    QByteArray Line(const THistoryEntry& entry) const;
    bool ReadLine(const QByteArray& line);
    QString KeepDamaged();
    void WriteFailed();

    QString path_;
    QChar decimal_;
    std::deque<THistoryEntry> entries_;
    int linesInFile_ = 0;
    // Kept open between entries: adding one costs a write, not an open and a close.
    std::unique_ptr<QFile> appendFile_;
    // The file could not be read as a history: the next change writes it anew.
    bool rewrite_ = false;
    bool writeFailedSaid_ = false;
    QStringList notices_;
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
        ResultRole,
        AngleUnitRole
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
// Reached with Tab, its current row is the newest entry, scrolled into view.
class THistoryView : public QListView
{
public:
    explicit THistoryView(QWidget* parent = nullptr);

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void focusInEvent(QFocusEvent* event) override;
};

// The history beside the keypad: the list, with a line above it for what the user must
// know about the history file. Its splitter's first part stands for the keypad, which keeps
// its size: dragging the divider calls Dragged with the divider's wanted global x.
class THistoryPane : public QSplitter
{
public:
    explicit THistoryPane(QWidget* parent = nullptr);

    THistoryView* List() const { return list_; }
    QLabel* Notice() const { return notice_; }
    void AddNotices(const QStringList& notices);
    // The width the keypad keeps on the left.
    void SetKeypadWidth(int width);
    std::function<void(int globalX)> Dragged;

protected:
    QSplitterHandle* createHandle() override;

private:
    QWidget* keypad_ = nullptr;
    QLabel* notice_ = nullptr;
    THistoryView* list_ = nullptr;
};

} // namespace tallybox
