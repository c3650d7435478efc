// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Shapewright's version: the project's one version number, given by the build.
#pragma once

#include <QString>

namespace geometry {

[[nodiscard]] inline QString ShapewrightVersion()
{
    return QStringLiteral(SHAPEWRIGHT_VERSION);
}

} // namespace geometry
