// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// How Shapewright's own widgets present themselves to a screen reader: the calculation
// windows as windows (not as anonymous fillers) and the working line as a label whose text
// can be read whole.
#pragma once

namespace geometry {

// Installs the factory once; every window calls it when it is built.
void InstallAccessibility();

} // namespace geometry
