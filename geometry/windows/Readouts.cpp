// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The Answer box and the working line.
#include "Readouts.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionFrame>

namespace geometry {

namespace {

// Room the field keeps between its frame and the text, on both sides together.
constexpr int kTextMargin = 8;

} // namespace

TAnswerBox::TAnswerBox(QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("Answer"));
    setAccessibleName(tr("Answer"));
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    setPalette(palette);
    QFont font = this->font();
    font.setPointSizeF(designPointSize_);
    font.setStretch(QFont::Unstretched);
    setFont(font);
}

void TAnswerBox::ShowAnswer(const QString& text)
{
    setText(text);
    setCursorPosition(0);
    FitFont();
}

void TAnswerBox::CopyAll() const
{
    if (!text().isEmpty()) {
        QApplication::clipboard()->setText(text());
    }
}

void TAnswerBox::FitFont()
{
    QFont font = this->font();
    font.setPointSizeF(designPointSize_);
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int room =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width() - kTextMargin;
    // Half a point at a time down to a floor that stays legible; the box is wide enough for
    // every answer well above it.
    while (font.pointSizeF() > 5 && QFontMetrics(font).horizontalAdvance(text()) > room) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    setFont(font);
}

void TAnswerBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    selectAll();
    event->accept();
}

void TAnswerBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopyAll();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TAnswerBox::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    FitFont();
}

void TAnswerBox::contextMenuEvent(QContextMenuEvent* event)
{
    // Not exec(): the window goes on handling events while the menu is open.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("AnswerMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(tr("Copy"), this, &TAnswerBox::CopyAll);
    copy->setEnabled(!text().isEmpty());
    menu->popup(event->globalPos());
}

TWorkingLine::TWorkingLine(QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("Working"));
    //: The line that shows how the answer was worked out.
    setAccessibleName(tr("Working"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus); // Tab reaches it, to select with the keyboard
}

void TWorkingLine::ShowWorking(const QString& text)
{
    whole_ = text;
    setToolTip(text);
    setText(text);
    FitFont();
}

void TWorkingLine::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    FitFont();
}

// Half a point at a time from the window's face until the wrapped text fits the height.
void TWorkingLine::FitFont()
{
    QFont font = parentWidget() != nullptr ? parentWidget()->font() : QFont();
    const QRect room = contentsRect();
    const auto needed = [&] {
        return QFontMetrics(font)
            .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, whole_)
            .height();
    };
    while (font.pointSizeF() > 5 && needed() > room.height()) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    setFont(font);
}

} // namespace geometry
