// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The TrigBasic window: an angle in degrees to one of six trigonometric functions.
#pragma once

#include <array>

#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace geometry {

class TTrigBasic : public QWidget
{
    Q_OBJECT

public:
    explicit TTrigBasic(QWidget* parent = nullptr);

private:
    void GoClick();
    void ClearClick();
    [[nodiscard]] QString Format(double value) const;

    std::array<QRadioButton*, 6> functions_{};
    std::array<QRadioButton*, 3> formats_{};
    QLineEdit* degrees_ = nullptr;
    QLabel* answer_ = nullptr;
};

} // namespace geometry
