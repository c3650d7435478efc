// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "LazyIconStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>

namespace tallybox {

namespace {

// Stands for a standard icon and asks the style for it only when it is first looked at.
class LazyIconEngine : public QIconEngine
{
public:
    LazyIconEngine(QStyle* style, QStyle::StandardPixmap which)
        : style_(style)
        , which_(which)
    {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return Real().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Real().availableSizes(mode, state);
    }
    bool isNull() override { return Real().isNull(); }
    QString key() const override { return QStringLiteral("TLazyIconEngine"); }
    QIconEngine* clone() const override
    {
        auto* copy = new LazyIconEngine(style_, which_);
        copy->real_ = real_;
        copy->made_ = made_;
        return copy;
    }

private:
    const QIcon& Real()
    {
        if (!made_) {
            made_ = true;
            if (style_)
                real_ = style_->standardIcon(which_);
        }
        return real_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon real_;
    bool made_ = false;
};

} // namespace

TLazyIconStyle::TLazyIconStyle()
    : TLazyIconStyle(QStyleFactory::create(QApplication::style()->name()))
{}

TLazyIconStyle::TLazyIconStyle(QStyle* base)
    : QProxyStyle(base)
{}

QIcon TLazyIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                   const QWidget* widget) const
{
    // Only the one a new menu bar asks for is put off: it has no option or state to honour.
    if (icon == SP_ToolBarHorizontalExtensionButton && !option)
        return QIcon(new LazyIconEngine(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace tallybox
