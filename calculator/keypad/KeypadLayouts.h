// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The five keypad layouts as data: the keypad form builds its keys from these tables and the
// help generator has them printed (tallybox_tables). No Qt here, so the help build needs none.
#include <array>
#include <span>
#include <string_view>

namespace tallybox::keypad {

enum class Colour
{
    Blue,
    Red,
    Purple,
    Maroon,
    Black,
    Navy
};

enum class Action
{
    Append,            // append the key's text
    DecimalPoint,      // show and append the decimal separator of the regional settings
    ArgumentSeparator, // show and append the separator between arguments
    Function,          // append the current caption and "(" (the caption follows Inv and Hyp)
    Clear,
    Back,
    Equals,
    SqrtNow,
    InverseNow,
    PlusMinus,
    StoreX,
    StoreY,
    StoreZ
};

struct Key
{
    std::string_view caption;
    Action action;
    std::string_view text; // what Append appends
    Colour colour;
    std::string_view description; // tooltip and accessible name
};

struct Row
{
    int columns; // the row is a grid of this many equal cells
    int first;   // cell of the first key
    std::span<const Key> keys;
};

// A check box or radio button in a box.
struct Toggle
{
    std::string_view name;
    std::string_view caption;
    std::string_view description;
};

enum class BoxKind
{
    Modifiers, // check boxes Inv (and Hyp)
    Angle      // radio buttons Deg, Rad, Grad
};

// The boxes share the row above the keys; they do not sit on the key grid.
struct Box
{
    BoxKind kind;
    std::string_view name;
    int x, width;             // pixels inside the layout
    int inset;                // pixels from the box's left edge to its first toggle
    int first, span, columns; // its place in the key grid, for the help's drawing
    std::span<const Toggle> toggles;
};

// Everything about a layout is said here once: the window's View menu, its title, the settings
// and the command line all read it.
struct Layout
{
    std::string_view name;        // as the title shows it, and the settings key
    std::string_view menuCaption; // the View menu's item, with its mnemonic
    std::string_view word;        // what `tallybox --layout` takes
    int menuPosition;             // the View menu lists the layouts in this order
    std::string_view panel, display, keyPrefix;
    int width, height;
    std::span<const Box> boxes;
    std::span<const Row> rows;
};

inline constexpr int LayoutCount = 5;

// Indexed by the panel's style: Standard, Scientific, Financial, Statistical, Extended.
const std::array<Layout, LayoutCount>& Layouts();

std::string_view ActionName(Action action);
std::string_view ColourName(Colour colour); // "#rrggbb"

} // namespace tallybox::keypad
