// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "FunctionCatalogue.h"

#include "EngineText.h"
#include "functions/Builtins.h"

namespace tallybox {

QString FirstSentence(const QString& summary)
{
    QString s = summary;
    s.remove(QStringLiteral("{{"));
    s.remove(QStringLiteral("}}"));
    // The first full stop that ends a sentence (not the point of "0.5").
    for (qsizetype i = 0; i + 1 < s.size(); ++i)
        if (s.at(i) == u'.' && s.at(i + 1) == u' ')
            return s.left(i + 1);
    return s;
}

QString EntryLine(const QString& callForm, const QString& summary)
{
    return summary.isEmpty() ? callForm : callForm + QStringLiteral(": ") + summary;
}

std::vector<TFunctionEntry> BuiltinEntries(QChar decimal, QChar separator)
{
    std::vector<TFunctionEntry> out;
    for (const BuiltinRow& row : BuiltinTable()) {
        TFunctionEntry e;
        e.name = FromEngineText(row.name);
        e.family = FromEngineText(FamilyName(row.family));
        const std::string_view forms = row.forms;
        const std::string_view first = forms.substr(0, forms.find('\n'));
        e.callForm = ConvertSeparators(FromEngineText(first), u'.', u',', decimal, separator);
        // Only the numbers of the prose change; its commas are words' commas.
        e.summary = FirstSentence(
            ConvertSeparators(FromEngineText(row.summary), u'.', QChar(), decimal, QChar()));
        e.example = ConvertSeparators(FromEngineText(row.example), u'.', u',', decimal, separator);
        out.push_back(std::move(e));
    }
    return out;
}

} // namespace tallybox
