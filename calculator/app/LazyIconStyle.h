// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QProxyStyle>

namespace tallybox {

// The application's style with the standard icons read when first drawn, not when asked for.
// Every menu bar asks for its overflow button's icon as it is made; reading that picture
// loads Qt's image-format plugins, which the first frame of the window does not need.
class TLazyIconStyle : public QProxyStyle
{
public:
    // Wraps the style Qt chose for the application (the platform's or the one the user set).
    TLazyIconStyle();
    // Wraps base, which it then owns.
    explicit TLazyIconStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace tallybox
