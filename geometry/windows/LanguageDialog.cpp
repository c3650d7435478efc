// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "LanguageDialog.h"

#include "Language.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace geometry {

// The first entry stands for the user's own languages and carries an empty string as its data.
// Every code from AvailableLanguages follows it, shown by its own name, while the code itself
// stays in the item's data.
TLanguageDlg::TLanguageDlg(const QStringList& folders, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("LanguageDlg"));
    setWindowTitle(tr("Language"));
    LanguageBox = new QComboBox(this);
    LanguageBox->setObjectName(QStringLiteral("LanguageBox"));
    LanguageBox->addItem(tr("The system's language"), QString());
    for (const QString& code : AvailableLanguages(folders)) {
        LanguageBox->addItem(LanguageName(code), code);
    }
    // findData gives -1 for a saved code that is no longer listed, and std::max turns that into
    // index 0, the user's languages. An empty saved code matches the first item's empty data.
    LanguageBox->setCurrentIndex(std::max(0, LanguageBox->findData(SavedLanguage(folders))));
    auto* label = new QLabel(tr("&Language of the windows and the help:"), this);
    label->setBuddy(LanguageBox);
    // Every text is made once, at the start: a new language needs a new start.
    auto* note =
        new QLabel(tr("Shapewright speaks the chosen language from its next start."), this);
    note->setObjectName(QStringLiteral("LanguageNote"));
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TLanguageDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TLanguageDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(LanguageBox);
    layout->addWidget(note);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TLanguageDlg::accept()
{
    // The data of the current item is saved, not its shown name. The first item therefore saves an
    // empty string. The save happens before QDialog::accept closes the dialog.
    SaveLanguage(LanguageBox->currentData().toString());
    QDialog::accept();
}

} // namespace geometry
