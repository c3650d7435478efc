// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The TrigIsComing notice: the triangle solver is not available yet.
#pragma once

#include <QWidget>

namespace geometry {

class TTrigIsComing : public QWidget
{
    Q_OBJECT

public:
    explicit TTrigIsComing(QWidget* parent = nullptr);
};

} // namespace geometry
