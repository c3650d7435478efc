// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// THistory: the evaluations of the Tallybox window, newest last, kept in a file of the user's
// data folder (one JSON object a line, so adding an entry appends one line).
#include <deque>

#include <QString>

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
    // The file could not be read as a history: the next change writes it anew.
    bool rewrite_ = false;
};

} // namespace tallybox
