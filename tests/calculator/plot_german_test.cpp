// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The Plot window for a German user: the comma as decimal separator in what it offers and
// shows, and German words where English ones would mislead.
#include "calculator/app/Language.h"
#include "calculator/plot/PlotWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tallybox;
using namespace tallybox::plot;

namespace {

std::string S(const QString& s)
{
    return s.toStdString();
}

class PlotGermanTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(
            S(InstallTranslations(QStringLiteral("de"), {QStringLiteral(TALLYBOX_TRANSLATION_DIR)})
                  .left(2)),
            "de");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void SetUp() override
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Tallybox"));
        QCoreApplication::setApplicationName(QStringLiteral("TallyboxPlotGermanTest"));
        QSettings().clear();
    }
    void TearDown() override { QSettings().clear(); }

    // The calculator in a German locale: the comma is the decimal separator.
    static EvalContext German()
    {
        EvalContext c;
        c.Format.DecimalSeparator = ',';
        c.Format.CurrencyDecimalSeparator = ",";
        c.Format.ThousandSeparator = ".";
        return c;
    }

    // The name the export's file dialog offers for this action; the dialog is closed.
    static QString OfferedName(QAction* action)
    {
        QString offered;
        QTimer look;
        look.setSingleShot(true);
        QObject::connect(&look, &QTimer::timeout, [&offered] {
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                offered = QFileInfo(d->selectedFiles().value(0)).fileName();
                d->reject();
            }
        });
        look.start(0);
        action->trigger();
        QApplication::processEvents();
        return offered;
    }
};

// The default rate is written as a German user writes it, so the tab opens on a schedule.
TEST_F(PlotGermanTest, LoanTabOpensWithATable)
{
    TPlotWindow w(&PlotGermanTest::German);
    w.show();
    w.findChild<QTabWidget*>(QStringLiteral("PlotTabs"))->setCurrentIndex(1);
    EXPECT_EQ(S(w.findChild<QLineEdit*>(QStringLiteral("LoanRate"))->text()), "0,05/12");
    auto* table = w.findChild<QTableView*>(QStringLiteral("LoanTable"));
    ASSERT_TRUE(QTest::qWaitFor([table] { return table->model()->rowCount() == 36; }, 5000))
        << S(w.findChild<QLabel*>(QStringLiteral("LoanMessage"))->text());
    EXPECT_EQ(S(w.findChild<QLabel*>(QStringLiteral("LoanMessage"))->text()), "");
    // Money in cents, German style.
    EXPECT_EQ(S(table->model()->index(0, 1).data().toString()), "-299,71");
    EXPECT_EQ(S(table->model()->index(0, 4).data().toString()), "9.741,96");
    EXPECT_EQ(S(w.findChild<QLabel*>(QStringLiteral("LoanPayment"))->text()), "-299,71");
}

// "Grad" is the key of gradians: each unit is named with its key, and none is "Grad" alone.
TEST_F(PlotGermanTest, AngleUnitsNameTheirKeys)
{
    EXPECT_EQ(S(TPlotWindow::AngleUnitText(Degrees)), "Altgrad (Deg)");
    EXPECT_EQ(S(TPlotWindow::AngleUnitText(Radians)), "Bogenmaß (Rad)");
    EXPECT_EQ(S(TPlotWindow::AngleUnitText(Gradians)), "Gon (Grad)");
    TPlotWindow w(&PlotGermanTest::German);
    EXPECT_EQ(S(w.findChild<QLabel*>(QStringLiteral("AngleUnit"))->text()), "Altgrad (Deg)");
}

TEST_F(PlotGermanTest, DefaultFileNamesAreGerman)
{
    TPlotWindow w(&PlotGermanTest::German);
    w.show();
    auto* picture = w.findChild<QAction*>(QStringLiteral("ExportPicture"));
    auto* table = w.findChild<QAction*>(QStringLiteral("ExportTable"));
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(S(OfferedName(picture)), "diagramm.png");
    w.findChild<QTabWidget*>(QStringLiteral("PlotTabs"))->setCurrentIndex(1);
    EXPECT_EQ(S(OfferedName(picture)), "darlehen.png");
    EXPECT_EQ(S(OfferedName(table)), "darlehen.csv");
}

} // namespace
