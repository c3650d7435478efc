// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// What a calculation window shows of its result: the Answer box, which always shows the whole
// answer and copies it whole, and the one-line working under it.
#pragma once

#include <QLabel>
#include <QLineEdit>

namespace geometry {

// A read-only field: a screen reader finds it by its name "Answer" and reads its text. The
// font shrinks from its design size as far as the whole answer needs, so nothing is cut.
// A double-click selects all of it; Ctrl+C and the context menu's "Copy" copy all of it.
class TAnswerBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TAnswerBox(QWidget* parent);

    void ShowAnswer(const QString& text);
    void CopyAll() const;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void FitFont();

    double designPointSize_ = 13.5;
};

// The working line, named "Working": it wraps over the lines it has room for and shrinks its
// font as far as the whole text needs, so nothing is cut; it can be selected and copied, and
// its whole text is also in its tooltip and for a screen reader.
class TWorkingLine : public QLabel
{
    Q_OBJECT

public:
    explicit TWorkingLine(QWidget* parent);

    void ShowWorking(const QString& text);
    [[nodiscard]] const QString& Whole() const { return whole_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitFont();

    QString whole_;
};

} // namespace geometry
