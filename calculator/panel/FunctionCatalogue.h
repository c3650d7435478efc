// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The built-ins as completion and the Functions view show them, read from the engine's table
// of built-ins (the one place a built-in is described) and written in the user's number form.
#include <vector>

#include <QString>

namespace tallybox {

struct TFunctionEntry
{
    QString name;     // "pmt"
    QString family;   // "Financial"; "Host" for a host's own function
    QString callForm; // "pmt(rate; nper; pv; fv; type)" in the user's form
    QString summary;  // its first sentence
    QString example;  // "pmt(0,01; 12; 1000; 0; 0)", empty for a host's function
};

// Every built-in, in the table's order; decimal and separator are the user's.
std::vector<TFunctionEntry> BuiltinEntries(QChar decimal, QChar separator);
// The summary's first sentence, with the help's {{expression}} marks taken off.
QString FirstSentence(const QString& summary);
// How an entry reads to a screen reader and in lists: "pmt(rate; nper; pv; fv; type): Payment
// per period."
QString EntryLine(const QString& callForm, const QString& summary);
inline QString EntryLine(const TFunctionEntry& entry)
{
    return EntryLine(entry.callForm, entry.summary);
}

} // namespace tallybox
