// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// tallybox_manpages: writes the manual pages made from the program's tables, at build time.
//   tallybox_manpages functions VERSION OUT   tallybox-functions(7)
//   tallybox_manpages eval IN OUT             tallybox-eval(1), its operators' line filled
#include "cli/FunctionHelp.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

bool Write(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view what = argc == 4 ? argv[1] : "";
    if (what == "functions")
        return Write(argv[3], tallybox::cli::FunctionsManPage(argv[2])) ? 0 : 1;
    if (what == "eval") {
        std::ifstream in(argv[2], std::ios::binary);
        std::stringstream page;
        page << in.rdbuf();
        std::string text = page.str();
        constexpr std::string_view kMark = ".\\\" The operators, made from their table.\n";
        const auto at = text.find(kMark);
        if (!in || at == std::string::npos) {
            std::cerr << "tallybox_manpages: no operators' line in " << argv[2] << "\n";
            return 1;
        }
        text.replace(at, kMark.size(), tallybox::cli::OperatorsRoff());
        return Write(argv[3], text) ? 0 : 1;
    }
    std::cerr << "usage: tallybox_manpages functions VERSION OUT | eval IN OUT\n";
    return 2;
}
