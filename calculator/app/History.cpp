// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "History.h"

#include <cstdio>
#include <sys/stat.h>

#include <QAccessible>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace tallybox {

namespace {

QByteArray Line(const THistoryEntry& entry)
{
    const QJsonObject o{{QStringLiteral("expression"), entry.expression},
                        {QStringLiteral("result"), entry.result},
                        {QStringLiteral("error"), entry.error}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

// Whether the open file is still the one the path names (not replaced, not removed).
bool StillAtPath(const QFile& file, const QString& path)
{
    struct stat named = {};
    struct stat opened = {};
    return ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
           ::fstat(file.handle(), &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

void Note(const QString& path, const char* what)
{
    std::fprintf(stderr, "tallybox: history file %s %s; starting with an empty history\n",
                 qPrintable(QDir::toNativeSeparators(path)), what);
}

} // namespace

THistory::THistory(QString path)
    : path_(std::move(path))
{}

THistory::THistory(THistory&&) noexcept = default;
THistory& THistory::operator=(THistory&&) noexcept = default;
THistory::~THistory() = default;

QString THistory::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tallybox/history");
}

void THistory::Load()
{
    appendFile_.reset();
    entries_.clear();
    linesInFile_ = 0;
    rewrite_ = false;
    if (path_.isEmpty() || !QFileInfo::exists(path_))
        return;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        Note(path_, "cannot be read");
        rewrite_ = true;
        return;
    }
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.trimmed().isEmpty())
            continue;
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        const QJsonObject o = doc.object();
        if (error.error != QJsonParseError::NoError ||
            !o.value(QStringLiteral("expression")).isString() ||
            !o.value(QStringLiteral("result")).isString()) {
            Note(path_, "is damaged");
            entries_.clear();
            rewrite_ = true;
            return;
        }
        entries_.push_back({o.value(QStringLiteral("expression")).toString(),
                            o.value(QStringLiteral("result")).toString(),
                            o.value(QStringLiteral("error")).toBool()});
        if (entries_.size() > static_cast<std::size_t>(MaxEntries))
            entries_.pop_front();
        ++linesInFile_;
    }
}

void THistory::Add(THistoryEntry entry)
{
    entries_.push_back(std::move(entry));
    if (entries_.size() > static_cast<std::size_t>(MaxEntries))
        entries_.pop_front();
    if (path_.isEmpty())
        return;
    // The file grows by appending and is cut back to the kept entries now and then.
    if (rewrite_ || linesInFile_ >= 2 * MaxEntries || !AppendLine(entries_.back()))
        Rewrite();
}

void THistory::Clear()
{
    entries_.clear();
    if (!path_.isEmpty())
        Rewrite();
}

bool THistory::AppendLine(const THistoryEntry& entry)
{
    // Another Tallybox may have replaced the file since: then append to the new one.
    if (appendFile_ && !StillAtPath(*appendFile_, path_))
        appendFile_.reset();
    if (!appendFile_) {
        appendFile_ = std::make_unique<QFile>(path_);
        if (!appendFile_->open(QIODevice::WriteOnly | QIODevice::Append)) {
            appendFile_.reset();
            return false;
        }
    }
    const QByteArray line = Line(entry);
    if (appendFile_->write(line) != line.size() || !appendFile_->flush()) {
        appendFile_.reset();
        return false;
    }
    ++linesInFile_;
    return true;
}

void THistory::Rewrite()
{
    // The file is replaced: appends must go to the new one.
    appendFile_.reset();
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "tallybox: cannot write the history file %s\n",
                     qPrintable(QDir::toNativeSeparators(path_)));
        return;
    }
    for (const THistoryEntry& e : entries_)
        file.write(Line(e));
    if (file.commit()) {
        linesInFile_ = static_cast<int>(entries_.size());
        rewrite_ = false;
    }
}

THistoryModel::THistoryModel(THistory& history, QObject* parent)
    : QAbstractListModel(parent)
    , history_(history)
{}

int THistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(history_.Entries().size());
}

QVariant THistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const THistoryEntry& e = history_.Entries()[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return e.error ? QCoreApplication::translate("tallybox::TCalculatorDlg", "%1 : error: %2")
                             .arg(e.expression, e.result)
                       : e.expression + QStringLiteral(" = ") + e.result;
    case Qt::ForegroundRole:
        return e.error ? QVariant(QColor(128, 0, 0)) : QVariant();
    case ExpressionRole:
        return e.expression;
    case ResultRole:
        return e.result;
    default:
        return {};
    }
}

void THistoryModel::Add(THistoryEntry entry)
{
    const int rows = rowCount();
    if (rows < THistory::MaxEntries) {
        beginInsertRows(QModelIndex(), rows, rows);
        history_.Add(std::move(entry));
        endInsertRows();
        return;
    }
    history_.Add(std::move(entry));
    emit dataChanged(index(0), index(rows - 1));
}

void THistoryModel::Clear()
{
    beginResetModel();
    history_.Clear();
    endResetModel();
}

void THistoryModel::Reload()
{
    beginResetModel();
    endResetModel();
}

THistoryView::THistoryView(QWidget* parent)
    : QListView(parent)
{
    setUniformItemSizes(true);
}

void THistoryView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                               const QList<int>& roles)
{
    if (topLeft == bottomRight) {
        QListView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::DataChanged);
        event.setFirstRow(topLeft.row());
        event.setLastRow(bottomRight.row());
        event.setFirstColumn(topLeft.column());
        event.setLastColumn(bottomRight.column());
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace tallybox
