// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "FunctionsView.h"

#include "FunctionCatalogue.h"

#include <map>

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace tallybox {

namespace {

// The function name of each row. Family and "Host" rows hold an empty string, so the filter never
// matches them by name and Choose ignores them. Example rows repeat their function's name, so
// choosing one still gives the function.
constexpr int kNameRole = Qt::UserRole + 1;

// Turns the engine's family key into a translated caption. The map keeps the untranslated text and
// translates on each call; a key it lacks is shown as it stands.
QString FamilyCaption(const QString& family)
{
    static const std::map<QString, const char*> kCaptions = {
        {QStringLiteral("math"), QT_TRANSLATE_NOOP("tallybox::TFunctionsView", "Mathematics")},
        {QStringLiteral("financial"), QT_TRANSLATE_NOOP("tallybox::TFunctionsView", "Financial")},
        {QStringLiteral("statistical"),
         QT_TRANSLATE_NOOP("tallybox::TFunctionsView", "Statistical")},
        {QStringLiteral("logical"), QT_TRANSLATE_NOOP("tallybox::TFunctionsView", "Logical")},
        {QStringLiteral("text"), QT_TRANSLATE_NOOP("tallybox::TFunctionsView", "Text")},
        {QStringLiteral("conversion"),
         QT_TRANSLATE_NOOP("tallybox::TFunctionsView", "Unit conversion")},
        {QStringLiteral("bits"), QT_TRANSLATE_NOOP("tallybox::TFunctionsView", "Bits")},
        {QStringLiteral("notation"),
         QT_TRANSLATE_NOOP("tallybox::TFunctionsView", "Numerals and words")}};
    const auto it = kCaptions.find(family);
    return it == kCaptions.end()
               ? family
               : QCoreApplication::translate("tallybox::TFunctionsView", it->second);
}

} // namespace

TFunctionsView::TFunctionsView(TCalcPanel* panel, QWidget* parent)
    : QWidget(parent)
    , panel_(panel)
{
    setObjectName(QStringLiteral("Functions"));
    setAccessibleName(tr("Functions"));
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("FunctionFilter"));
    filter_->setAccessibleName(tr("Filter functions"));
    filter_->setPlaceholderText(tr("Filter functions"));
    filter_->setClearButtonEnabled(true);
    model_ = new QStandardItemModel(this);
    proxy_ = new QSortFilterProxyModel(this);
    proxy_->setSourceModel(model_);
    proxy_->setFilterRole(kNameRole);
    proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // With recursive filtering, a family row stays whenever one of its functions matches, even
    // though the family's own name is empty.
    proxy_->setRecursiveFilteringEnabled(true);
    tree_ = new QTreeView(this);
    tree_->setObjectName(QStringLiteral("FunctionList"));
    tree_->setAccessibleName(tr("Functions"));
    tree_->setModel(proxy_);
    tree_->setHeaderHidden(true);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setUniformRowHeights(true);
    tree_->installEventFilter(this);
    filter_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(filter_);
    layout->addWidget(tree_);
    // Each edit filters on the trimmed text and expands every row, so the matches and their
    // examples show without opening families by hand.
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        proxy_->setFilterFixedString(text.trimmed());
        tree_->expandAll();
    });
    connect(tree_, &QTreeView::doubleClicked, this, &TFunctionsView::Choose);
    connect(tree_, &QTreeView::activated, this, &TFunctionsView::Choose);
    Reload();
}

void TFunctionsView::Reload()
{
    model_->clear();
    TccEvalObject* panelEv = panel_->Evaluator();
    const QChar decimal = QLatin1Char(panelEv->Format.DecimalSeparator);
    // A decimal comma would clash with a comma between arguments, so the catalogue and its
    // examples then use a semicolon, as in "pmt(0,01; 12; 1000; 0; 0)".
    const QChar separator = decimal == u',' ? u';' : u',';
    // The examples run on an evaluator of their own, in the panel's number form and unit.
    TccEvalObject ev;
    ev.Format = panelEv->Format;
    ev.AngleUnit = panelEv->AngleUnit;
    // With ErrorException set, a failing example throws, and the catch below shows the engine's
    // error text where the value would be.
    ev.ErrorException = true;
    std::map<QString, QStandardItem*> families;
    // Creates a family row on its first use and appends it. Families therefore appear in the order
    // their first function has in the table, and later functions reuse the row.
    auto familyItem = [&](const QString& family) {
        auto& item = families[family];
        if (!item) {
            item = new QStandardItem(FamilyCaption(family));
            item->setData(QString(), kNameRole);
            item->setSelectable(false);
            model_->appendRow(item);
        }
        return item;
    };
    for (const TFunctionEntry& e : BuiltinEntries(decimal, separator)) {
        QString value;
        try {
            ev.SetExpression(ToEngineText(e.example));
            value = FromEngineText(ev.EvaluateText());
        } catch (...) {
            value = FromEngineText(ev.LastError());
        }
        // A function row shows the call form and summary. Its tooltip and accessible description
        // add the example with its value, which also becomes a child row that cannot be selected.
        auto* item = new QStandardItem(EntryLine(e));
        item->setData(e.name, kNameRole);
        const QString example = tr("Example: %1 gives %2").arg(e.example, value);
        item->setToolTip(EntryLine(e) + u'\n' + example);
        item->setData(example, Qt::AccessibleDescriptionRole);
        item->setData(EntryLine(e), Qt::AccessibleTextRole);
        auto* exampleItem = new QStandardItem(example);
        exampleItem->setData(e.name, kNameRole);
        exampleItem->setSelectable(false);
        item->appendRow(exampleItem);
        familyItem(e.family)->appendRow(item);
    }
    // The "Host" row is added only when the host has functions. Host functions have no example, so
    // nothing is evaluated for them.
    if (!panel_->HostFunctions().empty()) {
        auto* host = new QStandardItem(tr("Host"));
        host->setData(QString(), kNameRole);
        host->setSelectable(false);
        model_->appendRow(host);
        for (const THostFunction& f : panel_->HostFunctions()) {
            const QString line = EntryLine(f.callForm, f.summary);
            auto* item = new QStandardItem(line);
            item->setData(f.name, kNameRole);
            item->setData(line, Qt::AccessibleTextRole);
            host->appendRow(item);
        }
    }
    // Expands only the top level, so functions show under their families while each example stays
    // folded.
    tree_->expandToDepth(0);
}

QStringList TFunctionsView::ShownNames() const
{
    QStringList names;
    // Walks the proxy's two levels, families and the host row and then their functions, so example
    // rows are never listed. With the filter "pmt", every function whose name holds pmt is listed.
    for (int f = 0; f < proxy_->rowCount(); ++f) {
        const QModelIndex family = proxy_->index(f, 0);
        for (int r = 0; r < proxy_->rowCount(family); ++r)
            names << proxy_->index(r, 0, family).data(kNameRole).toString();
    }
    return names;
}

void TFunctionsView::Choose(const QModelIndex& index)
{
    // A family or host row has an empty name, so choosing it emits nothing.
    const QString name = index.data(kNameRole).toString();
    if (!name.isEmpty())
        emit FunctionChosen(name);
}

bool TFunctionsView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        // Down from the filter goes into the list; Enter there takes the first match.
        if (watched == filter_ && (ke->key() == Qt::Key_Down || ke->key() == Qt::Key_Return ||
                                   ke->key() == Qt::Key_Enter)) {
            // The first match is the first function under the first family the filter leaves. When
            // nothing matches, first is invalid and the key is still swallowed.
            const QModelIndex family = proxy_->index(0, 0);
            const QModelIndex first = proxy_->index(0, 0, family);
            if (first.isValid()) {
                tree_->setCurrentIndex(first);
                // Down only moves into the list so the arrows can go on from there, while Return
                // or Enter chooses the match at once.
                if (ke->key() == Qt::Key_Down)
                    tree_->setFocus();
                else
                    Choose(first);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tallybox
