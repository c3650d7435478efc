// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Small pieces every Shapewright window uses.
#include "FormParts.h"

#include "DrawingKit.h"
#include "Drawings.h"
#include "NumberText.h"

#include <cmath>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

namespace geometry {

namespace {

// A twip is 1/1440 inch, so at 96 pixels per inch a pixel is 15 twips; every layout rectangle here
// is divided by this.
constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel by adding half a pixel before the integer division: 112 twips gives
// 119 / 15 = 7, and 113 gives 120 / 15 = 8.
int Pixels(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

std::string DecimalSeparator()
{
    return QLocale::system().decimalPoint().toStdString();
}

// A long input is quoted by its start, so the message stays small.
QString Elided(const QString& text)
{
    // At most 40 UTF-16 units are kept: a 41-unit input becomes its first 40 and an ellipsis, and
    // a 40-unit one is returned whole.
    constexpr qsizetype kShown = 40;
    if (text.size() <= kShown) {
        return text;
    }
    return text.left(kShown) + QStringLiteral("…");
}

} // namespace

namespace {

// Lets Ctrl+C through to the window's shortcut when the box has nothing selected.
class TCopyThrough : public QObject
{
public:
    using QObject::QObject;

protected:
    // A line edit claims Ctrl+C through ShortcutOverride, which would keep the window's QShortcut
    // from firing. For Ctrl+C in a box with no selection, the event is ignored and filtered out,
    // so the box never claims it and the window shortcut runs. Every other event, and any box with
    // a selection, passes through untouched.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (event->type() != QEvent::ShortcutOverride || box == nullptr || box->hasSelectedText() ||
            !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            return false;
        }
        event->ignore();
        return true;
    }
};

bool IsAsciiLetter(QChar ch)
{
    return (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) ||
           (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'));
}

} // namespace

// Only the plain caption is scanned, so a marker the caption already had is dropped before a new
// one is chosen. Letters compare upper-cased, so taken holds upper-case letters. With taken "S"
// and lastWordFirst, "Surface Area" is tried from index 8 and becomes "Surface &Area", and taken
// becomes "SA".
QString WithMnemonic(const QString& caption, QString& taken, bool lastWordFirst)
{
    const QString plain = WithoutMnemonic(caption);
    QList<qsizetype> order;
    const qsizetype lastWord = lastWordFirst ? plain.lastIndexOf(QLatin1Char(' ')) + 1 : 0;
    for (qsizetype i = lastWord; i < plain.size(); ++i) {
        order.append(i);
    }
    for (qsizetype i = 0; i < lastWord; ++i) {
        order.append(i);
    }
    for (const qsizetype i : order) {
        const QChar letter = plain[i].toUpper();
        if (IsAsciiLetter(letter) && !taken.contains(letter)) {
            taken.append(letter);
            QString marked = plain;
            marked.replace(QLatin1Char('&'), QStringLiteral("&&"));
            // Every '&' before i was doubled.
            const qsizetype at = i + plain.left(i).count(QLatin1Char('&'));
            // For plain "A&B Cd" and i = 4, one '&' lies before it, so the marker goes at 5: "A&&B
            // &Cd".
            return marked.insert(at, QLatin1Char('&'));
        }
    }
    // With no free letter the caption is returned as given, with any marker it had, and taken is
    // left unchanged.
    return caption;
}

QString WithoutMnemonic(QString caption)
{
    // Doubled ampersands are parked as \x01 so the removal of single markers leaves them alone,
    // then each comes back as one '&': "Save && &Quit" reads "Save & Quit".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption;
}

void InstallCopy(QWidget* window, std::span<QLineEdit* const> inputs,
                 const std::function<void()>& copy)
{
    // With Qt::WindowShortcut, Ctrl+C fires while the focus is anywhere in the window. The
    // shortcut and the filter are children of the window, which owns them, and the connection ends
    // with it. One filter serves every box, and null entries are skipped.
    auto* shortcut = new QShortcut(QKeySequence::Copy, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, copy);
    auto* through = new TCopyThrough(window);
    for (QLineEdit* box : inputs) {
        if (box != nullptr) {
            box->installEventFilter(through);
        }
    }
}

void PlaceWindow(QWidget* window, TTwips rect, TBorder border)
{
    // The twip layouts were drawn for a narrow 8-point face; a slightly condensed 8-point
    // face keeps every caption inside its control.
    QFont font = window->font();
    font.setPointSizeF(8);
    font.setStretch(85);
    window->setFont(font);
    window->move(Pixels(rect.left), Pixels(rect.top));
    const QSize size(Pixels(rect.width), Pixels(rect.height));
    if (border == TBorder::Sizable) {
        window->resize(size);
        return;
    }
    window->setFixedSize(size);
    // These flags leave out the minimize and maximize buttons. setWindowFlags hides a widget that
    // is already shown, so this must run before the window is shown.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void Place(QWidget* control, TTwips rect)
{
    control->setGeometry(Pixels(rect.left), Pixels(rect.top), Pixels(rect.width),
                         Pixels(rect.height));
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, TTwips rect)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    Place(label, rect);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, TTwips rect)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Enter and keypad Enter press the button that has the focus.
    button->setAutoDefault(true);
    Place(button, rect);
    return button;
}

namespace {

// The control first goes back to the inherited font, so a second fit after a caption change starts
// again from the full face. The stretch then drops by 5, to no lower than 70, and only after that
// the size drops by 0.5 points, to no lower than 6. From PlaceWindow's 85 percent at 8 points,
// that is 80, 75, 70, then 7.5, 7, 6.5, 6. A caption that still does not fit keeps the smallest
// face.
template <typename Fits> void Shrink(QWidget* control, Fits fits)
{
    control->setFont(QFont()); // the window's face
    QFont font = control->font();
    while (!fits() && font.stretch() > 70) {
        font.setStretch(font.stretch() - 5);
        control->setFont(font);
    }
    while (!fits() && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        control->setFont(font);
    }
}

} // namespace

void FitCaption(QLabel* label)
{
    Shrink(label, [label] { return label->sizeHint().width() <= label->width(); });
}

void FitCaption(QPushButton* button)
{
    // The frame and its margin take a few pixels of the button.
    constexpr int kFrame = 6;
    Shrink(button, [button] {
        // The text is measured without its '&', which is not drawn, and the frame allowance is
        // added.
        return button->fontMetrics().horizontalAdvance(WithoutMnemonic(button->text())) + kFrame <=
               button->width();
    });
}

void FitCaption(QComboBox* chooser)
{
    // The size hint holds the widest item, the arrow and the frame.
    Shrink(chooser, [chooser] { return chooser->sizeHint().width() <= chooser->width(); });
}

TReadNumber ReadLocaleNumber(const QString& text)
{
    const QLocale locale = QLocale::system();
    return ReadNumber(text.toStdString(), locale.decimalPoint().toStdString(),
                      locale.groupSeparator().toStdString());
}

QString ShowGeneral(double value)
{
    return QString::fromStdString(FormatGeneral15(value, DecimalSeparator()));
}

QString ShowFixed(double value, int decimals)
{
    return QString::fromStdString(FormatFixed(value, decimals, DecimalSeparator()));
}

// A program in /opt/sw/bin looks in the current directory, then in /opt/sw/bin, then in
// /opt/sw/share/shapewright, with cleanPath removing the "..".
QStringList PictureFolders(const QDir& programDir)
{
    return {QDir::currentPath(), programDir.path(),
            QDir::cleanPath(programDir.filePath(QStringLiteral("../share/shapewright")))};
}

void ClearPicture(QLabel* pictureBox)
{
    pictureBox->clear();
    pictureBox->setAccessibleDescription(QString());
}

void LoadPicture(QLabel* pictureBox, TPicture picture, const QStringList& legend)
{
    ClearPicture(pictureBox);
    pictureBox->setAccessibleDescription(legend.join(QStringLiteral(", ")));
    const QString name = QString::fromLatin1(PictureInfo(picture).file);
    // A copy that cannot be read does not hide a good one further on, nor the drawing.
    for (const QString& folder : PictureFolders(QDir(QCoreApplication::applicationDirPath()))) {
        const QFileInfo file(QDir(folder), name);
        if (!file.isFile()) {
            continue;
        }
        const QPixmap pixmap(file.filePath());
        if (!pixmap.isNull()) {
            pictureBox->setPixmap(pixmap);
            return;
        }
    }
    // The drawing is made at the box's pixel ratio. At 2 the pixmap has twice the pixels each way,
    // and the ratio set on it keeps its shown size at kWidth by kHeight.
    const qreal ratio = pictureBox->devicePixelRatioF();
    QPixmap drawn(QSize(pictures::kWidth, pictures::kHeight) * ratio);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    pictures::DrawPicture(painter, picture, legend);
    painter.end();
    pictureBox->setPixmap(drawn);
}

void FillEmptyWithZero(QLineEdit* box)
{
    // Only a box with no text at all is filled; a box of blanks is left for ReadBox to read.
    if (box->text().isEmpty()) {
        box->setText(QStringLiteral("0"));
    }
}

std::optional<double> ReadBox(QWidget* window, const QLineEdit* box, const QString& boxName)
{
    // Out of range is checked first and reported on its own. Otherwise a missing value is reported
    // with the box's elided text, and the empty optional is returned. Both messages open without
    // waiting, so the caller gets nullopt while the message is still showing.
    const TReadNumber read = ReadLocaleNumber(box->text());
    if (read.outOfRange) {
        ShowMessage(window, QCoreApplication::translate("geometry::Messages",
                                                        "The number in box %1 is out of range.")
                                .arg(boxName));
        return std::nullopt;
    }
    if (!read.value) {
        ShowMessage(window, QCoreApplication::translate("geometry::Messages",
                                                        "Box %1 does not hold a number:\n\"%2\"")
                                .arg(boxName, Elided(box->text())));
    }
    return read.value;
}

bool CheckResult(QWidget* window, double result)
{
    if (std::isfinite(result)) {
        return true;
    }
    ShowMessage(window,
                QCoreApplication::translate("geometry::Messages", "The result is out of range."));
    return false;
}

void ShowMessage(QWidget* window, const QString& text)
{
    // The message takes the window's title and is owned by the window. WA_DeleteOnClose deletes it
    // once it is dismissed, so repeated messages do not pile up as children.
    auto* box =
        new QMessageBox(QMessageBox::Warning, window->windowTitle(), text, QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace geometry
