// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// A seeded monkey: opens, hides and closes windows, clicks random buttons and types random
// text into the boxes, then exits. It passes when it neither crashes nor hangs and every
// shape window keeps at most one GO button in view.
//   shapewright_monkey [iterations] [seed]   (or MONKEY_ITERATIONS, MONKEY_SEED)
#include "MainForm.h"

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

namespace {

// The positional argument wins over the environment variable, and the environment variable wins
// over the fallback. For example, "shapewright_monkey 500" runs 500 steps and still reads the seed
// from MONKEY_SEED. std::stol throws on text with no leading number, and nothing here catches it.
long Setting(int argc, char* argv[], int index, const char* variable, long fallback)
{
    if (argc > index) {
        return std::stol(argv[index]);
    }
    const QByteArray value = qgetenv(variable);
    return value.isEmpty() ? fallback : std::stol(value.toStdString());
}

// Every random choice comes from one mt19937 seeded once. Each draw also depends on how many
// widgets the step finds, so a run repeats only when the seed and the application's behaviour are
// both the same.
class TMonkey
{
public:
    explicit TMonkey(unsigned seed)
        : random_(seed)
    {}

    bool Step(geometry::TMain& main)
    {
        // Six equally likely cases. Cases 0 and 1 both open a window from the menu, so opening is
        // twice as likely as clicking, typing, closing a window or closing message boxes.
        switch (Pick(6)) {
        case 0:
        case 1: {
            static const char* const items[] = {"AreaMnu",   "PerimeterMnu", "SurfaceAreaMnu",
                                                "VolumeMnu", "TrigBasicMnu", "TrigMnu"};
            // findChild gives nullptr for a name it cannot find, and this line calls through the
            // result directly. Each of the six action names must therefore exist under the main
            // window.
            main.findChild<QAction*>(QString::fromLatin1(items[Pick(6)]))->trigger();
            break;
        }
        case 2:
            ClickSomething();
            break;
        case 3:
            TypeSomething();
            break;
        case 4:
            // Pick(4) is drawn only when a window was found. A window then closes in one of four
            // such steps, about one step in 24 overall, so windows tend to pile up.
            if (QWidget* window = SomeWindow(); window != nullptr && Pick(4) == 0) {
                window->close();
            }
            break;
        default:
            // Top-level message boxes are included even if disabled. Child boxes count only when
            // visible and enabled.
            for (QMessageBox* box : AllOf<QMessageBox>()) {
                box->close();
            }
            break;
        }
        // About one step in 50 destroys the widgets queued with deleteLater. This puts deletion in
        // the middle of the run, among live windows, not only at exit.
        if (Pick(50) == 0) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Delivers the events this step's action posted before the GO buttons are counted.
        QCoreApplication::processEvents();
        return AtMostOneGoInView();
    }

private:
    // Returns a value in [0, count - 1]. A count of zero would make count - 1 wrap to the largest
    // size_t, so every caller passes a constant or first checks that its list is non-empty.
    size_t Pick(size_t count)
    {
        return std::uniform_int_distribution<size_t>(0, count - 1)(random_);
    }

    // Hidden top-level windows are skipped together with everything inside them. A top-level
    // widget of type T is taken as it is, while children must also be visible and enabled.
    template <typename T> std::vector<T*> AllOf()
    {
        std::vector<T*> found;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) {
                continue;
            }
            if (auto* self = qobject_cast<T*>(top)) {
                found.push_back(self);
            }
            for (T* child : top->findChildren<T*>()) {
                if (child->isVisible() && child->isEnabled()) {
                    found.push_back(child);
                }
            }
        }
        return found;
    }

    // The candidates are every visible top-level window except the one named "Main" and message
    // boxes. Returns nullptr when there are none.
    QWidget* SomeWindow()
    {
        std::vector<QWidget*> windows;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->objectName() != QLatin1String("Main") &&
                !qobject_cast<QMessageBox*>(top)) {
                windows.push_back(top);
            }
        }
        return windows.empty() ? nullptr : windows[Pick(windows.size())];
    }

    void ClickSomething()
    {
        const std::vector<QAbstractButton*> buttons = AllOf<QAbstractButton>();
        if (!buttons.empty()) {
            // QTest::mouseClick presses and releases at the centre of the button, going through
            // the normal mouse event path.
            QTest::mouseClick(buttons[Pick(buttons.size())], Qt::LeftButton);
        }
    }

    void TypeSomething()
    {
        // The samples aim at edge cases: empty and blank text, a comma group, an exponent within
        // range (1e308) and one beyond it (1e400), and the words inf and nan.
        static const char* const samples[] = {"",      " ",   "0",     "1",     "-2.5",
                                              "1,000", "3E1", "1e308", "1e400", "abc",
                                              "inf",   "nan", "90",    "0.1"};
        const std::vector<QLineEdit*> boxes = AllOf<QLineEdit>();
        if (boxes.empty()) {
            return;
        }
        QLineEdit* box = boxes[Pick(boxes.size())];
        // Clearing first means each step's text stands alone instead of adding to what earlier
        // steps typed.
        box->clear();
        if (Pick(2) == 0) {
            QTest::keyClicks(box, QString::fromLatin1(samples[Pick(std::size(samples))]));
            return;
        }
        static const char alphabet[] = "0123456789.,-+eE x";
        QString text;
        // Pick(10) gives 0 to 9 characters; 0 leaves the box empty.
        for (size_t n = Pick(10); n > 0; --n) {
            // sizeof counts the terminating NUL, so subtracting 1 keeps the draw within the 18
            // visible characters.
            text += QLatin1Char(alphabet[Pick(sizeof(alphabet) - 1)]);
        }
        QTest::keyClicks(box, text);
    }

    // isVisibleTo(top) ignores whether top itself is shown, so hidden windows are checked as well.
    // The check stops at the first window with two or more GO buttons.
    bool AtMostOneGoInView()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            int inView = 0;
            for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
                if (button->objectName().startsWith(QLatin1String("GoCmd")) &&
                    button->isVisibleTo(top)) {
                    ++inView;
                }
            }
            if (inView > 1) {
                std::fprintf(stderr, "%d GO buttons in view on %s\n", inView,
                             top->objectName().toLatin1().constData());
                return false;
            }
        }
        return true;
    }

    std::mt19937 random_;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const long iterations = Setting(argc, argv, 1, "MONKEY_ITERATIONS", 1000);
    // A negative value wraps to a large unsigned seed.
    const auto seed = static_cast<unsigned>(Setting(argc, argv, 2, "MONKEY_SEED", 20240601));
    QPointer<geometry::TMain> main = new geometry::TMain();
    main->show();
    TMonkey monkey(seed);
    for (long i = 0; i < iterations; ++i) {
        if (!monkey.Step(*main)) {
            // The step index and the seed are printed together so the failing run can be repeated.
            std::fprintf(stderr, "monkey: failed at step %ld (seed %u)\n", i, seed);
            return 1;
        }
    }
    // Exit is triggered and the deferred deletions it queues are flushed before any window is
    // inspected.
    main->findChild<QAction*>(QStringLiteral("FileExitMnu"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // Only parentless windows other than the main window are checked. Owned child windows are
        // left out.
        if (top != main && top->objectName() != QLatin1String("Main") && !top->parent()) {
            if (top->isVisible()) {
                std::fprintf(stderr, "monkey: %s survived Exit\n",
                             top->objectName().toLatin1().constData());
                return 1;
            }
        }
    }
    // If the main window has already been destroyed, the QPointer is null, and deleting a null
    // pointer does nothing.
    delete main.data();
    std::printf("monkey: %ld steps, seed %u, no crash\n", iterations, seed);
    return 0;
}
