// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// A third floor for start-up measurements: a window with what any keypad calculator shows at
// once, made of plain Qt widgets and nothing of Tallybox: a menu bar of three menus, a line
// edit, a check box, three radio buttons and 48 captioned keys, at Tallybox's size and face.
// The gap between it and Tallybox is what Tallybox itself costs at start.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Gives a new menu bar no overflow icon: reading it loads the image plugins, which no first
// frame needs (Tallybox puts it off until drawn), so the floor leaves it out.
class NoOverflowIcon : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        return icon == SP_ToolBarHorizontalExtensionButton
                   ? QIcon()
                   : QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new NoOverflowIcon);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("keypad_window"));
    QFont small = window.font();
    small.setPointSize(8);
    window.setFont(small);
    for (const char* menu : {"&Edit", "&View", "&Help"}) {
        QMenu* m = window.menuBar()->addMenu(QString::fromLatin1(menu));
        for (int i = 0; i < 6; ++i)
            m->addAction(QStringLiteral("Item %1").arg(i));
    }
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    auto* line = new QLineEdit(client);
    line->setGeometry(4, 4, 217, 46);
    auto* inv = new QCheckBox(QStringLiteral("Inv"), client);
    inv->setGeometry(6, 60, 50, 20);
    const char* const units[] = {"Deg", "Rad", "Grad"};
    for (int i = 0; i < 3; ++i)
        (new QRadioButton(QString::fromLatin1(units[i]), client))
            ->setGeometry(70 + 50 * i, 60, 48, 20);
    const char* const captions[] = {
        "sqrt", "x^y",  "log", "log10", "ln",   "exp", "sin", "cos", "tan", "sinh", "cosh", "tanh",
        "comb", "perm", "(",   ")",     "fact", "PI",  "X",   "Y",   "Z",   "->X",  "->Y",  "->Z",
        "7",    "8",    "9",   "Back",  "C",    "",    "4",   "5",   "6",   "*",    "/",    "",
        "1",    "2",    "3",   "+",     "-",    "",    "0",   ".",   ",",   "+/-",  "=",    "1/X"};
    for (int k = 0; k < 48; ++k) {
        auto* key = new QToolButton(client);
        key->setAutoRaise(true);
        key->setText(QString::fromLatin1(captions[k]));
        key->setGeometry(4 + 36 * (k % 6), 90 + 30 * (k / 6), 35, 28);
    }
    window.resize(225, 356);
    window.show();
    return QApplication::exec();
}
