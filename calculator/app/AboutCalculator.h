// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// TAboutBox: the program's picture, its name, copyright, license and platform, and an OK
// button.
#include <QDialog>
#include <QPlainTextEdit>

class QFrame;
class QLabel;
class QPushButton;

namespace tallybox {

// The box's text: shown as a borderless memo, read by a screen reader as the dialog's text
// (a label), not as an edit field.
class TAboutText : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TAboutText(QWidget* parent = nullptr);
};

class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QFrame* Panel2 = nullptr;
    TAboutText* Memo1 = nullptr;
    QPushButton* OKButton = nullptr;
};

} // namespace tallybox
