// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Help > Language: the languages Shapewright speaks, each by its own name; the choice is kept
// in the settings and used from the next start.
#include <QDialog>

class QComboBox;

namespace geometry {

class TLanguageDlg : public QDialog
{
    Q_OBJECT
public:
    // The languages with a translation in the folders, and the user's own as the first choice.
    explicit TLanguageDlg(const QStringList& folders, QWidget* parent = nullptr);

    QComboBox* LanguageBox = nullptr;

    // Keeps the chosen language (an empty string: the user's languages) and closes.
    void accept() override;
};

} // namespace geometry
