// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// tallybox --plot EXPR [--plot EXPR]... [--from A --to B] [--angle deg|rad|grad]
//          --export FILE.png|FILE.svg [--size WxH]
// draws the plot into the file without showing a window.
#include <optional>

class QCommandLineParser;

namespace tallybox::plot {

// Before the application object exists: an export shows no window, so it runs on Qt's
// offscreen platform, with or without a display.
void PreparePlotPlatform(int argc, char** argv);

void AddPlotOptions(QCommandLineParser& parser);

// The exit status of an export (0, or 1 with "tallybox: MESSAGE" on stderr); nothing when
// the command line asks for no export.
std::optional<int> RunPlotExport(const QCommandLineParser& parser);

} // namespace tallybox::plot
