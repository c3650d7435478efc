// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "History.h"

#include "calculator/panel/Contrast.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QSaveFile>
#include <QSplitterHandle>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace tallybox {

// The designed dark red of a failed entry, made readable on the list's face.
QColor HistoryErrorColour(const QPalette& palette)
{
    return Readable(QColor(128, 0, 0), palette.color(QPalette::Base));
}

namespace {

// Lines of this form hold their texts locale-neutral; older lines hold them as typed.
constexpr int kFormat = 2;
// The angle units as the file names them, in TAngleTypes order.
const char* const kUnits[] = {"deg", "rad", "grad"};
// What the keys of the angle unit read (their captions stay untranslated).
const char* const kUnitCaptions[] = {"Deg", "Rad", "Grad"};
// A damaged line may hide a sound entry glued to it (a cut-off write then the next one):
// that many later starts are tried.
constexpr int kRecoveryTries = 16;
constexpr int kMaxDamagedCopies = 1000;

// Whether the open file is still the one the path names (not replaced, not removed).
bool StillAtPath(const QFile& file, const QString& path)
{
    struct stat named = {};
    struct stat opened = {};
    return ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
           ::fstat(file.handle(), &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

// Characters outside double quotes are mapped; "" inside a string toggles twice, so it needs
// no rule of its own.
template <typename Map> QString MapOutsideStrings(const QString& text, Map map)
{
    QString out = text;
    bool inString = false;
    for (QChar& c : out) {
        if (c == u'"')
            inString = !inString;
        else if (!inString)
            c = map(c);
    }
    return out;
}

// A number as the engine writes one: sign, digits, one decimal separator, an exponent.
bool IsPlainNumber(const QString& text, QChar decimal)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    int digits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == decimal) {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        if (i < n && (text[i] == u'-' || text[i] == u'+'))
            ++i;
        const qsizetype start = i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128)
            ++i;
        if (i == start)
            return false;
    }
    return i == n;
}

bool HasSeparators(const QString& text)
{
    return text.contains(u'.') || text.contains(u',') || text.contains(u';');
}

bool SameContent(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.size() == content.size() && file.open(QIODevice::ReadOnly) &&
           file.readAll() == content;
}

} // namespace

QString ToNeutralExpression(const QString& text, QChar decimal)
{
    if (decimal == u'.')
        return text;
    return MapOutsideStrings(text, [decimal](QChar c) {
        if (c == decimal)
            return QChar(u'.');
        if (decimal == u',' && c == u';')
            return QChar(u',');
        return c;
    });
}

QString FromNeutralExpression(const QString& text, QChar decimal)
{
    if (decimal == u'.')
        return text;
    return MapOutsideStrings(text, [decimal](QChar c) {
        if (c == u'.')
            return decimal;
        if (decimal == u',' && c == u',')
            return QChar(u';');
        return c;
    });
}

THistory::THistory(QString path, QChar decimal)
    : path_(std::move(path))
    , decimal_(decimal)
{}

THistory::THistory(THistory&&) noexcept = default;
THistory& THistory::operator=(THistory&&) noexcept = default;
THistory::~THistory() = default;

QString THistory::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tallybox/history");
}

QByteArray THistory::Line(const THistoryEntry& entry) const
{
    QJsonObject o{{QStringLiteral("v"), kFormat}, {QStringLiteral("error"), entry.error}};
    if (entry.angleUnit >= 0 && entry.angleUnit < 3)
        o.insert(QStringLiteral("angle"), QLatin1String(kUnits[entry.angleUnit]));
    // The neutral form only where it reads back as typed; else the texts as typed, with the
    // separator they were typed with.
    const QString expression = ToNeutralExpression(entry.expression, decimal_);
    const bool numberResult = !entry.error && IsPlainNumber(entry.result, decimal_);
    if (FromNeutralExpression(expression, decimal_) == entry.expression &&
        (numberResult || entry.error || !HasSeparators(entry.result))) {
        o.insert(QStringLiteral("expression"), expression);
        o.insert(QStringLiteral("result"),
                 numberResult ? ToNeutralExpression(entry.result, decimal_) : entry.result);
    } else {
        o.insert(QStringLiteral("expression"), entry.expression);
        o.insert(QStringLiteral("result"), entry.result);
        o.insert(QStringLiteral("decimal"), QString(decimal_));
    }
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

bool THistory::ReadLine(const QByteArray& line)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    const QJsonObject o = doc.object();
    if (error.error != QJsonParseError::NoError ||
        !o.value(QStringLiteral("expression")).isString() ||
        !o.value(QStringLiteral("result")).isString())
        return false;
    THistoryEntry entry{o.value(QStringLiteral("expression")).toString(),
                        o.value(QStringLiteral("result")).toString(),
                        o.value(QStringLiteral("error")).toBool()};
    const QString unit = o.value(QStringLiteral("angle")).toString();
    for (int u = 0; u < 3; ++u)
        if (unit == QLatin1String(kUnits[u]))
            entry.angleUnit = u;
    // Older lines and lines kept as typed are shown as they are.
    if (o.value(QStringLiteral("v")).toInt() >= kFormat && !o.contains(QStringLiteral("decimal"))) {
        entry.expression = FromNeutralExpression(entry.expression, decimal_);
        if (!entry.error && IsPlainNumber(entry.result, u'.'))
            entry.result = FromNeutralExpression(entry.result, decimal_);
    }
    entries_.push_back(std::move(entry));
    if (entries_.size() > static_cast<std::size_t>(MaxEntries))
        entries_.pop_front();
    return true;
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
        // Kept aside, not overwritten: what it holds may still be read by someone.
        const QString kept = KeepDamaged();
        std::fprintf(stderr, "tallybox: the history file %s cannot be read\n",
                     qPrintable(QDir::toNativeSeparators(path_)));
        notices_ << (kept.isEmpty()
                         ? QCoreApplication::translate("tallybox::THistory",
                                                       "The history file %1 cannot be read.")
                               .arg(QDir::toNativeSeparators(path_))
                         : QCoreApplication::translate(
                               "tallybox::THistory",
                               "The history file could not be read; it was kept as %1.")
                               .arg(QDir::toNativeSeparators(kept)));
        rewrite_ = !kept.isEmpty();
        return;
    }
    const QByteArray content = file.readAll();
    file.close();
    int damaged = 0;
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0) {
            // A last line without its newline: the next entry must not be glued to it.
            end = content.size();
            rewrite_ = true;
        }
        const QByteArray line = content.mid(start, end - start);
        start = end + 1;
        if (line.trimmed().isEmpty())
            continue;
        ++linesInFile_;
        if (ReadLine(line))
            continue;
        ++damaged;
        qsizetype from = 0;
        for (int tries = 0; tries < kRecoveryTries; ++tries) {
            from = line.indexOf("{\"", from + 1);
            if (from < 0 || ReadLine(line.mid(from)))
                break;
        }
    }
    if (damaged == 0)
        return;
    const QString kept = KeepDamaged();
    std::fprintf(stderr, "tallybox: %d damaged entries of the history file %s were skipped\n",
                 damaged, qPrintable(QDir::toNativeSeparators(path_)));
    if (kept.isEmpty()) {
        notices_ << QCoreApplication::translate(
            "tallybox::THistory", "%n damaged entries were skipped.", nullptr, damaged);
        return;
    }
    notices_ << QCoreApplication::translate(
                    "tallybox::THistory",
                    "%n damaged entries were skipped; the file was kept as %1.", nullptr, damaged)
                    .arg(QDir::toNativeSeparators(kept));
    // The file holds what could be read from now on.
    Rewrite();
}

// Copies the file to history.damaged-N, or finds the copy an earlier start made of it.
// Returns the copy's path, or nothing when it could not be made.
QString THistory::KeepDamaged()
{
    QFile file(path_);
    const bool readable = file.open(QIODevice::ReadOnly);
    const QByteArray content = readable ? file.readAll() : QByteArray();
    file.close();
    for (int n = 1; n <= kMaxDamagedCopies; ++n) {
        const QString copy = path_ + QStringLiteral(".damaged-%1").arg(n);
        if (QFileInfo::exists(copy)) {
            if (readable && SameContent(copy, content))
                return copy;
            continue;
        }
        const bool done = readable ? QFile::copy(path_, copy) : QFile::rename(path_, copy);
        return done ? copy : QString();
    }
    return {};
}

QStringList THistory::TakeNotices()
{
    return std::exchange(notices_, {});
}

void THistory::WriteFailed()
{
    if (writeFailedSaid_)
        return;
    writeFailedSaid_ = true;
    std::fprintf(stderr, "tallybox: cannot write the history file %s\n",
                 qPrintable(QDir::toNativeSeparators(path_)));
    notices_ << QCoreApplication::translate(
                    "tallybox::THistory",
                    "The history cannot be saved in %1; new entries last until Tallybox closes.")
                    .arg(QDir::toNativeSeparators(path_));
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

// Appends one whole line, or nothing: a file whose last line lacks its newline is written
// anew instead, and a line cut short (a full disk) is taken back.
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
    const qint64 size = appendFile_->size();
    char last = '\n';
    if (size > 0 && ::pread(appendFile_->handle(), &last, 1, size - 1) != 1)
        last = 0;
    if (last != '\n') {
        appendFile_.reset();
        return false;
    }
    const QByteArray line = Line(entry);
    if (appendFile_->write(line) != line.size() || !appendFile_->flush()) {
        appendFile_->resize(size);
        appendFile_.reset();
        return false;
    }
    ++linesInFile_;
    return true;
}

// The file is replaced as a whole (a new file renamed over it): a crash leaves the old one.
void THistory::Rewrite()
{
    appendFile_.reset();
    QSaveFile file(path_);
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()) || !file.open(QIODevice::WriteOnly)) {
        WriteFailed();
        return;
    }
    for (const THistoryEntry& e : entries_)
        file.write(Line(e));
    if (!file.commit()) {
        WriteFailed();
        return;
    }
    linesInFile_ = static_cast<int>(entries_.size());
    rewrite_ = false;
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
    const auto whole = [&e] {
        return e.error ? QCoreApplication::translate("tallybox::TCalculatorDlg", "%1 : error: %2")
                             .arg(e.expression, e.result)
                       : e.expression + QStringLiteral(" = ") + e.result;
    };
    const auto unit = [&e] {
        return e.angleUnit < 0 || e.angleUnit > 2
                   ? QString()
                   : QCoreApplication::translate("tallybox::THistory", "Angle unit: %1")
                         .arg(QLatin1String(kUnitCaptions[e.angleUnit]));
    };
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return whole();
    case Qt::ToolTipRole:
        return unit().isEmpty() ? whole() : whole() + u'\n' + unit();
    case Qt::AccessibleDescriptionRole:
        return unit();
    case Qt::ForegroundRole:
        return e.error ? QVariant(HistoryErrorColour(QGuiApplication::palette())) : QVariant();
    case ExpressionRole:
        return e.expression;
    case ResultRole:
        return e.result;
    case AngleUnitRole:
        return e.angleUnit;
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

void THistoryView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    const int rows = model() ? model()->rowCount() : 0;
    if (rows > 0 &&
        (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)) {
        const QModelIndex newest = model()->index(rows - 1, 0);
        setCurrentIndex(newest);
        scrollTo(newest);
    }
}

namespace {

// The divider between the keypad and the list: the keypad keeps its size, so a drag asks the
// window to make the list wider or narrower.
class THistoryHandle : public QSplitterHandle
{
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        dragging_ = event->button() == Qt::LeftButton;
        offset_ = dragging_ ? qRound(event->position().x()) : 0;
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        auto* pane = static_cast<THistoryPane*>(splitter());
        if (dragging_ && pane->Dragged)
            pane->Dragged(qRound(event->globalPosition().x()) - offset_);
    }
    void mouseReleaseEvent(QMouseEvent*) override { dragging_ = false; }

private:
    bool dragging_ = false;
    int offset_ = 0;
};

} // namespace

THistoryPane::THistoryPane(QWidget* parent)
    : QSplitter(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("HistoryPane"));
    setChildrenCollapsible(false);
    // Stands where the keypad lies above it.
    keypad_ = new QWidget(this);
    keypad_->setObjectName(QStringLiteral("HistoryKeypadPlace"));
    auto* right = new QWidget(this);
    auto* layout = new QVBoxLayout(right);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    notice_ = new QLabel(right);
    notice_->setObjectName(QStringLiteral("HistoryNotice"));
    notice_->setTextFormat(Qt::PlainText);
    notice_->setWordWrap(true);
    notice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notice_->hide();
    list_ = new THistoryView(right);
    layout->addWidget(notice_);
    layout->addWidget(list_, 1);
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
}

QSplitterHandle* THistoryPane::createHandle()
{
    return new THistoryHandle(orientation(), this);
}

void THistoryPane::SetKeypadWidth(int width)
{
    keypad_->setFixedWidth(width);
}

void THistoryPane::AddNotices(const QStringList& notices)
{
    if (notices.isEmpty())
        return;
    QString text = notice_->text();
    for (const QString& n : notices)
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + n;
    notice_->setText(text);
    notice_->setAccessibleName(text);
    notice_->show();
}

} // namespace tallybox
