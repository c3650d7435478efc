// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "Variant.h"

#include "NumberText.h"

namespace tallybox {

std::string Variant::ToText(const NumberFormat& fmt) const
{
    switch (kind_) {
    case Kind::Empty:
    case Kind::Null:
    case Kind::Other:
        return {};
    case Kind::Boolean:
        // Boolean keeps its flag in int_, so any nonzero value prints True; the words are fixed
        // and do not follow fmt.
        return int_ ? "True" : "False";
    case Kind::Byte:
    case Kind::Int16:
    case Kind::Int32:
        return std::to_string(int_);
    case Kind::Single:
    case Kind::Double:
    case Kind::Currency:
    case Kind::Date:
        // Date prints through its stored double, so a date shows as its plain day count and not as
        // a calendar date.
        return FloatToText15(double_, fmt.DecimalSeparator);
    case Kind::Text:
        return text_;
    }
    return {};
}

} // namespace tallybox
