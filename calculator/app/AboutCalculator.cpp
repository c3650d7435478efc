// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "AboutCalculator.h"

#include "ProjectVersion.h"
#include "calculator/panel/AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QSysInfo>
#include <QTextDocument>

namespace tallybox {

namespace {

// Gives TAboutText to assistive tools as static, read-only text rather than as an editable field.
class AboutTextAccessible : public QAccessibleWidget
{
public:
    explicit AboutTextAccessible(TAboutText* text)
        : QAccessibleWidget(text, QAccessible::StaticText)
    {}
    QString text(QAccessible::Text t) const override
    {
        // The accessible name is the memo's whole plain text; every other text kind comes from the
        // base widget's answer.
        if (t == QAccessible::Name)
            return static_cast<const TAboutText*>(object())->toPlainText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Read-only is set on top of whatever state the base widget reports.
        s.readOnly = true;
        return s;
    }
};

} // namespace

TAboutText::TAboutText(QWidget* parent)
    : QPlainTextEdit(parent)
{
    InstallAccessibleFactory<TAboutText, AboutTextAccessible>();
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About Tallybox"));
    // All children are placed by fixed coordinates inside this size: Panel2 ends at x 184+209 =
    // 393 and both panels at y 16+185 = 201, leaving a margin within 407 by 217.
    setFixedSize(407, 217);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(16, 16, 153, 185);
    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(16, 16, 121, 153);
    // The picture is stretched to the label's 121 by 153, whatever its own size.
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/tallybox/tallybox.png")));
    ProgramIcon->setAccessibleName(QStringLiteral("Tallybox"));

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setGeometry(184, 16, 209, 185);
    Memo1 = new TAboutText(Panel2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(24, 13, 169, 124);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    // With no focus and no scroll bar, the memo cannot be tabbed into or scrolled, so all its
    // lines must fit the box.
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Five lines, the system's name among them, fit the designed box without scrolling.
    Memo1->document()->setDocumentMargin(2);
    QPalette pal = Memo1->palette();
    // The memo's background takes the button colour so it blends into the raised panel instead of
    // looking like an input field.
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    Memo1->setPalette(pal);
    Memo1->setPlainText(QStringLiteral("Tallybox %1\n%2\n%3\n%4, Qt %5\n%6")
                            .arg(QStringLiteral(PROJECT_VERSION_STRING),
                                 tr("Expression calculator"), tr("© 2026 The Tallybox authors"),
                                 tr("MIT License"), QString::fromLatin1(qVersion()),
                                 QSysInfo::prettyProductName()));
    // What a screen reader says as the box opens.
    setAccessibleDescription(Memo1->toPlainText());

    OKButton = new QPushButton(tr("OK"), Panel2);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(71, 145, 75, 25);
    // As the default button, Enter in the dialog presses OK.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace tallybox
