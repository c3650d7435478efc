// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The engine's texts are single bytes (Latin-1); the windows speak QString.
#include <string>

#include <QString>

namespace tallybox::plot {

inline QString FromEngineText(const std::string& s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string ToEngineText(const QString& s)
{
    return s.toLatin1().toStdString();
}

} // namespace tallybox::plot
