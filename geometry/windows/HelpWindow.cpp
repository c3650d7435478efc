// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The help window.
#include "HelpWindow.h"

#include "DrawingKit.h"
#include "Drawings.h"
#include "ShapeForm.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace geometry {

namespace {

// Pictures are drawn at twice their size, so they stay sharp on a scaled screen too.
constexpr int kPictureRatio = 2;

// The QPointer becomes null when the window is deleted, as happens on close through
// WA_DeleteOnClose, so ShowHelp then builds a new one.
QPointer<THelpWindow> g_help;

QString Paragraph(const QString& text)
{
    // The text goes in unescaped, so a paragraph's own markup, such as the link line, is kept;
    // headings escape their text instead.
    return QStringLiteral("<p>%1</p>").arg(text);
}

// %2 fills both the opening and the closing tag: Heading("units", 2, "Units") gives <h2><a
// name="units">Units</a></h2>, which is the name ShowSection searches for.
QString Heading(const char* anchor, int level, const QString& text)
{
    // The anchor holds the heading's text: an empty one would be dropped.
    return QStringLiteral("<h%2><a name=\"%1\">%3</a></h%2>")
        .arg(QLatin1String(anchor))
        .arg(level)
        .arg(text.toHtmlEscaped());
}

// "Shapewright - Area of Circle" reads "Area of Circle" under the window's own heading.
QString WithoutProgramName(const QString& caption)
{
    const qsizetype dash = caption.indexOf(QStringLiteral(" - "));
    // Only the first " - " is cut, skipping its three characters; a caption without one is used
    // whole.
    return dash < 0 ? caption : caption.mid(dash + 3);
}

} // namespace

// The page is built before setHtml, because building it draws each picture into pictures_. After
// the images are added as resources the list is cleared. The whole document is then marked dirty,
// so it lays out again and fetches the images its img tags named before they existed.
THelpWindow::THelpWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(tr("Shapewright Help"));
    resize(620, 640);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpText"));
    browser_->setAccessibleName(tr("Shapewright Help"));
    // Links to "#Area" and the like scroll within this page.
    browser_->setOpenLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    const QString page = Page();
    browser_->setHtml(page);
    // Setting the page clears the document's resources: the pictures go in after it.
    for (const auto& [url, image] : pictures_) {
        browser_->document()->addResource(QTextDocument::ImageResource, url, image);
    }
    pictures_.clear();
    browser_->document()->markContentsDirty(0, browser_->document()->characterCount());
}

void THelpWindow::ShowSection(const QString& section)
{
    section_ = section;
    // The anchor is looked for with its quotes, so "Area" does not match name="SurfaceArea". An
    // empty or unknown name scrolls to the top and sets no timer.
    if (section.isEmpty() ||
        !browser_->toHtml().contains(QStringLiteral("name=\"%1\"").arg(section))) {
        browser_->verticalScrollBar()->setValue(0);
        return;
    }
    browser_->scrollToAnchor(section);
    // A window shown just now lays its page out after this: scroll again once it has.
    QTimer::singleShot(0, this, [this] {
        if (!section_.isEmpty()) {
            browser_->scrollToAnchor(section_);
        }
    });
}

QString THelpWindow::Page()
{
    // The page runs: title, introduction, a link line, general use, the four shape windows,
    // trigonometry, working backwards, units and π. Each link target in the link line must match a
    // Heading anchor, either here or in ShapeSections.
    QString page = QStringLiteral("<h1>%1</h1>").arg(tr("Shapewright Help").toHtmlEscaped());
    page += Paragraph(tr("Shapewright works out areas, perimeters, surface areas and volumes of "
                         "common shapes, and the basic trigonometric functions of an angle. "
                         "Choose a tool from the Tools menu. Each window has a section here; "
                         "F1 in a window opens its section."));
    // All eight words are filled in one arg call, so a translation holding %1 or the like is not
    // substituted again.
    page += Paragraph(
        QStringLiteral("<a href=\"#Area\">%1</a> · <a href=\"#Perimeter\">%2</a> · "
                       "<a href=\"#SurfaceArea\">%3</a> · <a href=\"#Volume\">%4</a> "
                       "· <a href=\"#TrigBasic\">%5</a> · <a href=\"#solve\">%6</a> · "
                       "<a href=\"#units\">%7</a> · <a href=\"#pi\">%8</a>")
            .arg(tr("Area"), tr("Perimeter"), tr("Surface Area"), tr("Volume"), tr("Trigonometry"),
                 tr("Finding a dimension from the answer"), tr("Units"), tr("The value of π")));

    page += Heading("use", 2, tr("Using a shape window"));
    page += Paragraph(tr("Choose a shape with the buttons across the top; on Surface Area and "
                         "Volume a prism or a pyramid also needs its base. The picture shows "
                         "which length each letter stands for. Type the lengths into the boxes "
                         "A to D and press GO or Enter. An empty box counts as 0."));
    page += Paragraph(tr("The answer appears in the Answer box, and the line under it shows the "
                         "working: the formula, the formula with your numbers, and the result. "
                         "Ctrl+C copies the answer with its unit."));
    page += Paragraph(tr("Type numbers as your language writes them: 2.5 in English, 2,5 in "
                         "German. A thousands separator is accepted only between groups of "
                         "three digits, so 0,125 is never read as 125. Lengths cannot be "
                         "negative, and a number of sides must be a whole number of at least 3: "
                         "a message names the box that is wrong."));
    page += Paragraph(tr("OK resets the window and hides it; Clear empties the boxes and the "
                         "answer. Escape does what OK does."));

    // The four shape windows' sections sit between general use and trigonometry, in the order of
    // the link line.
    page += ShapeSections();

    page += Heading("TrigBasic", 2, tr("Trigonometry"));
    page += Paragraph(tr("The Trigonometry window gives the sine, cosine, tangent, cosecant, "
                         "secant or cotangent of an angle in degrees. Type the angle, choose the "
                         "function and the format of the answer, and press Calculate!."));
    page += Paragraph(tr("Exact shows 4 decimals, More Exact 8 and Most Exact up to 15 "
                         "significant digits. Angles such as 30, 45 or 90 degrees give the exact "
                         "table values; where a function has no value, as the tangent of 90 "
                         "degrees, the answer is Undefined."));
    page += Heading("solve", 2, tr("Finding a dimension from the answer"));
    page += Paragraph(tr("You can also work backwards. Leave exactly one box empty, type the "
                         "answer you want into the Answer box and press GO. The empty box is "
                         "filled with the dimension that gives that answer: the radius of a "
                         "circle from its area, the height of a cylinder from its volume, a side "
                         "from a perimeter, and so on for every box of every shape."));
    page += Paragraph(tr("The working line shows the formula worked backwards for that box, for "
                         "example A = √(314 / 3.14) = 10 for a circle of area 314. The value "
                         "found is put back into the formula to check that it gives your "
                         "answer."));
    page += Paragraph(tr("Where no dimension can give the answer, a message names the box and "
                         "says why: the other boxes alone already give more, another box is 0, "
                         "or the number of sides would not be whole. Nothing you typed is "
                         "changed. To work the answer out from the boxes again, empty the Answer "
                         "box or change a box."));

    page += Heading("units", 2, tr("Units"));
    page += Paragraph(tr("Unit is the unit of the lengths you type. The answer gets the same "
                         "unit, squared for an area and cubed for a volume; the numbers do not "
                         "change."));
    page += Paragraph(tr("Answer in converts the answer to another unit; same keeps the unit of "
                         "the inputs. A circle of radius 10 cm has an area of 314 cm², which is "
                         "0.0314 m². The working line shows the conversion step. A wanted answer "
                         "that you type is read in the unit of Answer in."));
    page += Paragraph(tr("The conversions use exact factors: 1 in = 2.54 cm, 1 ft = 12 in and "
                         "1 yd = 3 ft. Each window remembers both choices for the next start."));

    page += Heading("pi", 2, tr("The value of π"));
    page += Paragraph(tr("The formulas of round shapes take π as 3.14, as the calculator was "
                         "designed. Choose full under Value of π to use π to 15 digits "
                         "(3.14159265358979). The working line shows which value was used, and "
                         "each window remembers the choice for the next start."));

    return page;
}

QString THelpWindow::ShapeSections()
{
    struct TWindowSection
    {
        const char* anchor;
        QString heading;
        QString intro;
        const TShapeFormDesign& design;
    };
    // Each entry pairs a window's anchor, heading and introduction with the design table that
    // window is built from. The sections therefore list the same choices, pictures and formulas
    // the window offers.
    const TWindowSection sections[] = {
        {"Area", tr("Area"),
         tr("The Area window works out the area of a trapezoid, a parallelogram, a triangle, a "
            "regular polygon and a circle."),
         AreaDesign()},
        {"Perimeter", tr("Perimeter"),
         tr("The Perimeter window works out the perimeter of a trapezoid, a parallelogram, a "
            "triangle and a regular polygon, and the circumference of a circle."),
         PerimeterDesign()},
        {"SurfaceArea", tr("Surface Area"),
         tr("The Surface Area window works out the whole outer surface of a prism, a cylinder, "
            "a pyramid, a cone and a sphere. A prism or a pyramid needs its base too: "
            "triangular, rectangular or polygonal. The red edges in a picture are the base's "
            "perimeter."),
         SurfaceAreaDesign()},
        {"Volume", tr("Volume"),
         tr("The Volume window works out the space inside a prism, a cylinder, a pyramid, a "
            "cone and a sphere. A prism or a pyramid needs its base too: triangular, "
            "rectangular or polygonal."),
         VolumeDesign()},
    };
    QString html;
    for (const TWindowSection& section : sections) {
        html += Heading(section.anchor, 2, section.heading);
        html += Paragraph(section.intro);
        const TShapeFormDesign& design = section.design;
        // Each choice gets one h3 and one table, in the design's order.
        for (size_t i = 0; i < design.choices.size(); ++i) {
            const TChoiceDesign& choice = design.choices[i];
            // Captions are translated in TShapeForm's context, so the help reads as the shape
            // windows do.
            QString heading = WithoutProgramName(TShapeForm::tr(choice.caption));
            // On windows with bases, baseChoices[row][k] naming choice i means base button k leads
            // to that choice in that row, and the button's caption is appended. If row 0 maps
            // button 1 to choice 4, then choice 4's heading gets " – " and button 1's caption,
            // once for each such match.
            for (size_t row = 0; design.hasBases && row < design.baseChoices.size(); ++row) {
                for (size_t k = 0; k < design.baseChoices[row].size(); ++k) {
                    if (design.baseChoices[row][k] == static_cast<int>(i)) {
                        heading +=
                            QStringLiteral(" – ") + TShapeForm::tr(design.baseButtons[k].caption);
                    }
                }
            }
            html += QStringLiteral("<h3>%1</h3>").arg(heading.toHtmlEscaped());
            // The same legend labels the picture, gives its alt text and fills the lines under the
            // formula.
            const QStringList legend = TShapeForm::Legend(choice);
            // The formula is shown with the π sign, after the translated name of its quantity.
            const QString formula = TShapeForm::tr(choice.quantity) + QStringLiteral(" = ") +
                                    QString::fromStdString(FormulaShown(choice.formula, "π"));
            // The legend is escaped before its newlines become <br>, so the break tags stay
            // markup.
            html +=
                QStringLiteral("<table><tr><td>%1</td><td valign=\"middle\">"
                               "<p><b>%2</b></p><p>%3</p></td></tr></table>")
                    .arg(Picture(static_cast<int>(choice.picture), legend), formula.toHtmlEscaped(),
                         legend.join(QStringLiteral("\n"))
                             .toHtmlEscaped()
                             .replace(QLatin1Char('\n'), QStringLiteral("<br>")));
        }
    }
    return html;
}

// The picture as the window draws it, kept in the page as an image of its own.
QString THelpWindow::Picture(int picture, const QStringList& legend)
{
    // The URL carries the picture's number, and the document resolves it through the resources the
    // constructor adds.
    const QUrl url(QStringLiteral("picture:%1").arg(picture));
    // The image has kPictureRatio times the pixels in each direction, and the matching device
    // pixel ratio keeps its laid-out size at kWidth by kHeight. It is filled white first because a
    // new QImage's contents are undefined.
    QImage image(QSize(pictures::kWidth, pictures::kHeight) * kPictureRatio,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kPictureRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    pictures::DrawPicture(painter, static_cast<TPicture>(picture), legend);
    painter.end();
    // The image waits in pictures_ until the constructor adds it after setHtml.
    pictures_.append({url, image});
    // The img size is the logical size, and the alt text is the legend joined by commas, as
    // LoadPicture does for a window's picture box.
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\">")
        .arg(url.toString())
        .arg(pictures::kWidth)
        .arg(pictures::kHeight)
        .arg(legend.join(QStringLiteral(", ")).toHtmlEscaped());
}

THelpWindow* ShowHelp(const QString& section)
{
    // Only one help window exists at a time. It has no parent, so it is a top-level window of its
    // own, and it deletes itself when closed.
    if (g_help.isNull()) {
        g_help = new THelpWindow();
        g_help->setAttribute(Qt::WA_DeleteOnClose);
    }
    g_help->show();
    g_help->raise();
    g_help->activateWindow();
    // The section is set after the window is shown, so the deferred scroll in ShowSection follows
    // the window's first layout.
    g_help->ShowSection(section);
    return g_help;
}

void CloseHelp()
{
    // With no window the pointer is null and delete does nothing; otherwise the QPointer becomes
    // null as the window is destroyed.
    delete g_help.data();
}

} // namespace geometry
