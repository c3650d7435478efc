// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The one bridge between the engine's texts and the windows: the engine speaks single bytes
// (Latin-1) and its own number format, the windows QString and QLocale. The panel, the plot
// window and the plot command all cross here, so a text reads the same way everywhere.
#include "engine/NumberFormat.h"

#include <string>
#include <string_view>

#include <QLocale>
#include <QRegularExpression>
#include <QString>

namespace tallybox {

// Texts cross between Qt and the engine as Latin-1.
inline std::string ToEngineText(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline QString FromEngineText(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

namespace bridge {

// One Latin-1 character for a separator; spaces outside Latin-1 (narrow no-break space)
// become the no-break space, anything else the fallback.
inline char Latin1Char(const QString& s, char fallback)
{
    if (s.size() != 1)
        return fallback;
    const QChar c = s.at(0);
    if (c.unicode() < 256)
        return static_cast<char>(c.unicode());
    if (c.isSpace())
        return '\xA0';
    return fallback;
}

inline bool IsLatin1(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() > 255)
            return false;
    return true;
}

} // namespace bridge

// Fills an evaluator's number format from the system's regional settings.
inline void ApplySystemLocale(NumberFormat& format)
{
    const QLocale loc = QLocale::system();
    // The C locale knows no currency: keep the engine's defaults then.
    if (loc.language() == QLocale::C)
        return;
    format.DecimalSeparator = bridge::Latin1Char(loc.decimalPoint(), '.');
    format.CurrencyDecimalSeparator.assign(1, format.DecimalSeparator);
    const char group = bridge::Latin1Char(loc.groupSeparator(), 0);
    format.ThousandSeparator.clear();
    if (group != 0 && group != format.DecimalSeparator)
        format.ThousandSeparator.assign(1, group);

    QString symbol = loc.currencySymbol(QLocale::CurrencySymbol);
    if (!bridge::IsLatin1(symbol))
        symbol = loc.currencySymbol(QLocale::CurrencyIsoCode);
    if (symbol.isEmpty() || !bridge::IsLatin1(symbol))
        return;
    format.CurrencySymbol = ToEngineText(symbol);

    // Qt gives no direct access to the placement rules: read them off a sample amount.
    const QString plus = loc.toCurrencyString(1.5, symbol);
    const QString minus = loc.toCurrencyString(-1.5, symbol);
    const qsizetype at = plus.indexOf(symbol);
    if (at < 0)
        return;
    format.SymbolBefore = at == 0 || (at > 0 && !plus.at(0).isDigit());
    const QString dec = loc.decimalPoint();
    const qsizetype decAt = plus.indexOf(dec);
    int decimals = 0;
    if (decAt >= 0)
        for (qsizetype i = decAt + dec.size(); i < plus.size() && plus.at(i).isDigit(); ++i)
            ++decimals;
    format.CurrencyDecimals = decimals;
    const QChar next =
        format.SymbolBefore
            ? (at + symbol.size() < plus.size() ? plus.at(at + symbol.size()) : QChar())
            : (at > 0 ? plus.at(at - 1) : QChar());
    format.SymbolSeparatedBySpace = next.isSpace();
    format.NegativeInParentheses = minus.startsWith(u'(');
}

// A number grouped the way the locale groups it ("1.234,5" in German: a group separator only
// between groups of three after a first group of one to three) without its group separators;
// any other text as it is. Where the locale groups with a blank (French: the narrow no-break
// space), any blank groups, as people type a space and other programs copy a no-break space.
inline QString Ungrouped(const QString& text, const QLocale& locale)
{
    const QString group = locale.groupSeparator();
    if (group.isEmpty())
        return text;
    const bool blank = group.size() == 1 && group.at(0).isSpace();
    const QString groupPattern =
        blank ? QStringLiteral("[ \\x{00A0}\\x{202F}]") : QRegularExpression::escape(group);
    const QRegularExpression grouped(
        QStringLiteral("^[-+]?\\d{1,3}(%1\\d{3})+(%2\\d+)?$")
            .arg(groupPattern, QRegularExpression::escape(locale.decimalPoint())));
    if (!grouped.match(text).hasMatch())
        return text;
    QString out = text;
    if (blank)
        out.removeIf([](QChar c) { return c.isSpace(); });
    else
        out.remove(group);
    return out;
}

// A number the user typed into a field: in the user's locale, or else with a decimal point.
// A group separator counts only between groups of three after a first group of one to
// three ("1.500" in German is 1500); anywhere else it is no group, so "1.5" is never read as
// 15 where the point groups thousands, nor "1,5" as 15 where the comma does.
inline bool ReadUserNumber(const QString& text, double& value)
{
    QLocale user;
    user.setNumberOptions(user.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    value = user.toDouble(Ungrouped(text.trimmed(), user), &ok);
    if (ok)
        return true;
    QLocale c = QLocale::c();
    c.setNumberOptions(c.numberOptions() | QLocale::RejectGroupSeparator);
    value = c.toDouble(text.trimmed(), &ok);
    return ok;
}

// An expression written with the decimal point and "," between arguments, in the form the
// user's locale reads (decimal, separator), and back. Strings in quotes stay as they are.
inline QString ConvertSeparators(const QString& text, QChar fromDecimal, QChar fromSeparator,
                                 QChar toDecimal, QChar toSeparator)
{
    if (fromDecimal == toDecimal && fromSeparator == toSeparator)
        return text;
    QString out;
    out.reserve(text.size());
    bool inString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"')
            inString = !inString;
        if (inString) {
            out += c;
            continue;
        }
        // A decimal separator stands before a digit; "1,5" in a comma locale is one number.
        const bool digitNext = i + 1 < text.size() && text.at(i + 1).isDigit();
        if (c == fromDecimal && digitNext && (i == 0 || !text.at(i - 1).isLetter()))
            out += toDecimal;
        else if (c == fromSeparator)
            out += toSeparator;
        else
            out += c;
    }
    return out;
}

} // namespace tallybox
