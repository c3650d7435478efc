// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The legend of a picture as one line.
#include "PictureList.h"

#include <string_view>

namespace geometry {

std::string PictureDescription(TPicture id)
{
    std::string out;
    std::string_view rest = PictureInfo(id).legend;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::size_t text = line.find_first_not_of(' ');
        if (!out.empty()) {
            out += text == 0 ? ", " : " ";
        }
        line.remove_prefix(text == std::string_view::npos ? line.size() : text);
        out += line;
    }
    return out;
}

} // namespace geometry
