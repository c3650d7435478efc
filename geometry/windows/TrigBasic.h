// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The TrigBasic window: an angle in degrees to one of six trigonometric functions.
#pragma once

#include <array>
#include <optional>

#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace geometry {

class TAnswerBox;
class TWorkingLine;

class TTrigBasic : public QWidget
{
    Q_OBJECT

public:
    explicit TTrigBasic(QWidget* parent = nullptr);

protected:
    // The two divider lines are drawn, not widgets: a screen reader has nothing to say of them.
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The last answer: the angle and the value, or nothing where the function has none.
    struct TShown
    {
        double degrees;
        std::optional<double> value;
    };

    void AssignMnemonics(QPushButton* go, QPushButton* clear);
    void GoClick();
    void ClearClick();
    void ShowAnswer();
    void ForgetAnswer();
    [[nodiscard]] size_t Chosen() const;
    [[nodiscard]] QString Format(double value) const;

    std::array<QRadioButton*, 6> functions_{};
    std::array<QRadioButton*, 3> formats_{};
    QLineEdit* degrees_ = nullptr;
    QPushButton* close_ = nullptr;
    TAnswerBox* answer_ = nullptr;
    TWorkingLine* working_ = nullptr;
    std::optional<TShown> shown_;
};

} // namespace geometry
