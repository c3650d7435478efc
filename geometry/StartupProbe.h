// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Start-up measurement: with STARTUP_PROBE=1 in the environment the program prints when its
// main window was first shown and painted, and its resident memory then, and exits.
#pragma once

class QWidget;

namespace geometry {

void InstallStartupProbe(QWidget* window);

} // namespace geometry
