// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Small pieces every Shapewright window uses: twips, the answer label, numbers in the
// user's locale, pictures and the error message box.
#pragma once

#include "NumberText.h"
#include "PictureList.h"

#include <functional>
#include <optional>
#include <span>

#include <QDir>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace geometry {

// A rectangle in twips: left, top, width, height.
struct TTwips
{
    int left;
    int top;
    int width;
    int height;
};

enum class TBorder
{
    FixedSingle,
    Sizable
};

// Places a top-level window: its frame's top-left corner at the position, and the size as its
// client area, because the controls' own rectangles fill the whole given height.
void PlaceWindow(QWidget* window, TTwips rect, TBorder border);

// Places a control inside its parent.
void Place(QWidget* control, TTwips rect);

// A label with the given name and caption, placed at rect.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, TTwips rect);

// A push button that Enter and keypad Enter press while it has the focus (no window here has
// a default button that Enter in another control would press).
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, TTwips rect);

// The caption with an Alt letter: its first letter (of the last word first, where asked) that
// is not among the taken letters, which then holds it too. A caption with no free letter stays
// as it is.
[[nodiscard]] QString WithMnemonic(const QString& caption, QString& taken,
                                   bool lastWordFirst = false);

// The caption as read, without its Alt marker.
[[nodiscard]] QString WithoutMnemonic(QString caption);

// Ctrl+C anywhere in the window runs copy, except in an input box with selected text, which
// copies its selection as usual.
void InstallCopy(QWidget* window, std::span<QLineEdit* const> inputs,
                 const std::function<void()>& copy);

// A caption longer than its control (a translation can be) is set in a narrower face, then a
// smaller one, until it fits; a caption that fits keeps the window's face.
void FitCaption(QLabel* label);
void FitCaption(QPushButton* button);
void FitCaption(QComboBox* chooser); // its widest item

// Reads the text in the user's locale: blanks around it, a sign, grouping in groups of three
// and an exponent are accepted. Infinity and NaN are not numbers here.
[[nodiscard]] TReadNumber ReadLocaleNumber(const QString& text);

// The answer texts in the user's locale.
[[nodiscard]] QString ShowGeneral(double value);
[[nodiscard]] QString ShowFixed(double value, int decimals);

// The folders a picture is looked for in, in order: the current directory first, then beside
// the program in programDir (the build tree), then ../share/shapewright/ from it (installed).
[[nodiscard]] QStringList PictureFolders(const QDir& programDir);

// Shows the picture in the picture box with its legend (a line for each letter) as the box's
// description: the user's own bitmap of the picture's file name where a readable one lies in
// a picture folder, or else the picture drawn at the screen's pixel ratio.
void LoadPicture(QLabel* pictureBox, TPicture picture, const QStringList& legend);
void ClearPicture(QLabel* pictureBox);

// GO's reading of the input boxes. An empty box counts as zero and shows it; a box that
// is not a number, or out of range, is reported on the window by its name, and gives nothing.
void FillEmptyWithZero(QLineEdit* box);
[[nodiscard]] std::optional<double> ReadBox(QWidget* window, const QLineEdit* box,
                                            const QString& boxName);

// True when the result can be shown; otherwise the window says it is out of range.
[[nodiscard]] bool CheckResult(QWidget* window, double result);

// A message box on top of the window, modal to that window only and never blocking the
// caller, so the window's values stay as they are and nothing waits on a nested event loop.
void ShowMessage(QWidget* window, const QString& text);

} // namespace geometry
