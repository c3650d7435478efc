// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The TrigIsComing notice.
#include "TrigIsComing.h"

#include "Accessibility.h"
#include "FormParts.h"

#include <QLabel>
#include <QPushButton>

namespace geometry {

TTrigIsComing::TTrigIsComing(QWidget* parent)
    : QWidget(parent)
{
    InstallAccessibility();
    setObjectName(QStringLiteral("TrigIsComing"));
    setWindowTitle(tr("Trigonometry (The Works)"));
    PlaceWindow(this, {2730, 3945, 6540, 2685}, TBorder::FixedSingle);

    QLabel* notice = MakeLabel(this, "Label1",
                               tr("This section is not available yet.\n\n"
                                  "It will solve any triangle from the sides and "
                                  "angles you know of it."),
                               {240, 240, 6015, 1455});
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignCenter);
    // A label paints its Window colour only with auto fill on. Setting both colours keeps the text
    // black on white whatever the theme.
    notice->setAutoFillBackground(true);
    QPalette palette = notice->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    notice->setPalette(palette);
    QFont font = notice->font();
    font.setPointSizeF(9.75);
    font.setBold(true);
    font.setStretch(QFont::Unstretched);
    notice->setFont(font);

    // A fresh taken string, since OK is the only caption here that gets a mnemonic.
    QString taken;
    QPushButton* ok = MakeButton(this, QStringLiteral("Command1"), WithMnemonic(tr("OK"), taken),
                                 {2520, 1920, 1575, 495});
    // Hiding keeps the notice alive, so it can be shown again.
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
}

} // namespace geometry
