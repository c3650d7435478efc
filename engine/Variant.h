// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
#include "NumberFormat.h"

#include <cstdint>
#include <string>

namespace tallybox {

// A tagged value: the result of Evaluate and the values crossing the user-function event.
class Variant
{
public:
    enum class Kind
    {
        Empty,
        Null,
        Boolean,
        Byte,
        Int16,
        Int32,
        Single,
        Double,
        Currency,
        Text,
        Date,
        Other
    };

    Variant() = default;
    static Variant Null()
    {
        Variant v;
        v.kind_ = Kind::Null;
        return v;
    }
    static Variant FromBool(bool b)
    {
        Variant v;
        v.kind_ = Kind::Boolean;
        v.int_ = b;
        return v;
    }
    static Variant FromByte(std::uint8_t i)
    {
        Variant v;
        v.kind_ = Kind::Byte;
        v.int_ = i;
        return v;
    }
    static Variant FromInt16(std::int16_t i)
    {
        Variant v;
        v.kind_ = Kind::Int16;
        v.int_ = i;
        return v;
    }
    static Variant FromInt(std::int32_t i)
    {
        Variant v;
        v.kind_ = Kind::Int32;
        v.int_ = i;
        return v;
    }
    static Variant FromSingle(float d)
    {
        Variant v;
        v.kind_ = Kind::Single;
        v.double_ = d;
        return v;
    }
    static Variant FromDouble(double d)
    {
        Variant v;
        v.kind_ = Kind::Double;
        v.double_ = d;
        return v;
    }
    // Currency is a fixed-point amount with four decimals, held here as its double value.
    static Variant FromCurrency(double d)
    {
        Variant v;
        v.kind_ = Kind::Currency;
        v.double_ = d;
        return v;
    }
    static Variant FromText(std::string s)
    {
        Variant v;
        v.kind_ = Kind::Text;
        v.text_ = std::move(s);
        return v;
    }
    // A date is days since 1899-12-30, as spreadsheets count them.
    static Variant FromDate(double days)
    {
        Variant v;
        v.kind_ = Kind::Date;
        v.double_ = days;
        return v;
    }
    static Variant Other()
    {
        Variant v;
        v.kind_ = Kind::Other;
        return v;
    }

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsEmpty() const { return kind_ == Kind::Empty; }
    bool IsInteger() const
    {
        return kind_ == Kind::Byte || kind_ == Kind::Int16 || kind_ == Kind::Int32;
    }
    bool IsFloat() const
    {
        return kind_ == Kind::Single || kind_ == Kind::Double || kind_ == Kind::Currency;
    }

    bool AsBool() const { return int_ != 0; }
    std::int32_t AsInt() const { return static_cast<std::int32_t>(int_); }
    double AsDouble() const
    {
        return IsInteger() || kind_ == Kind::Boolean ? static_cast<double>(int_) : double_;
    }
    const std::string& AsText() const { return text_; }

    // The standard text form: numbers in the engine's notation with the given decimal
    // separator, booleans as True/False, Empty and Null as the empty text.
    std::string ToText(const NumberFormat& fmt = {}) const;

    bool operator==(const Variant& o) const
    {
        return kind_ == o.kind_ && int_ == o.int_ && double_ == o.double_ && text_ == o.text_;
    }

private:
    Kind kind_ = Kind::Empty;
    std::int64_t int_ = 0;
    double double_ = 0;
    std::string text_;
};

} // namespace tallybox
