// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "LoanSchedule.h"

#include <QtGlobal>

namespace tallybox::plot {

namespace {

// Holds one evaluator prepared from the context. Every figure of the schedule is computed through
// it as engine text, and results pass from one step to the next as named variables.
class LoanCalc
{
public:
    explicit LoanCalc(const EvalContext& context)
    {
        PrepareEvaluator(ev_, context);
        // Where the comma is the decimal separator it cannot separate arguments.
        sep_ = context.Format.DecimalSeparator == ',' ? ";" : ",";
    }

    // The expression's result as the calculator shows it; throws with the engine's message.
    std::string Text(const std::string& expression)
    {
        ev_.SetExpression(expression);
        return ev_.EvaluateText();
    }
    double Value(const std::string& text) const
    {
        long double v = 0;
        // Turns engine text into a number, for the chart's values, the check on the periods and
        // the cents.
        ev_.TextToFloat(text, v);
        return static_cast<double>(v);
    }
    // The amount rounded to cents by the engine, which rounds the decimal digits shown.
    double Cents(const std::string& text)
    {
        // The text is stored as LoanR and rounded by the engine. Under a decimal comma Call builds
        // "round(LoanR;2)", otherwise "round(LoanR,2)".
        Set("LoanR", text);
        return Value(Text(Call("round", {"LoanR", "2"})));
    }
    void Set(const char* name, const std::string& text)
    {
        ev_.SetVariable(name, Variant::FromText(text));
    }
    // name(args...) with this format's argument separator.
    std::string Call(const char* name, std::initializer_list<const char*> args) const
    {
        // For Call("pmt", {"LoanRate", "LoanN"}) with a decimal point this builds
        // "pmt(LoanRate,LoanN)", with no spaces between the arguments.
        std::string s = std::string(name) + "(";
        bool first = true;
        for (const char* a : args) {
            if (!first)
                s += sep_;
            s += a;
            first = false;
        }
        return s + ")";
    }
    const std::string& LastError() const { return ev_.LastError(); }

private:
    TccEvalObject ev_;
    std::string sep_;
};

const char* const kRate = QT_TRANSLATE_NOOP("tallybox::plot::TPlotWindow", "Rate");
const char* const kPeriods = QT_TRANSLATE_NOOP("tallybox::plot::TPlotWindow", "Periods");

bool ReadField(LoanCalc& calc, const char* label, const char* var, const std::string& text,
               LoanSchedule& out)
{
    try {
        // The field is evaluated and its result text is stored under var, so later expressions use
        // that value and not the typed expression. An empty result counts as an error.
        const std::string value = calc.Text(text);
        calc.Set(var, value);
        if (value.empty())
            throw EngineError("no value", 0);
        return true;
    } catch (const std::exception& e) {
        out.ErrorField = label;
        // The evaluator's last message is used first; the exception's own text is used only when
        // the evaluator has none.
        out.ErrorMessage = calc.LastError().empty() ? e.what() : calc.LastError();
        out.Error = std::string(label) + ": " + out.ErrorMessage;
        return false;
    }
}

} // namespace

LoanSchedule ComputeLoan(const LoanInputs& inputs, const EvalContext& context)
{
    LoanSchedule out;
    LoanCalc calc(context);
    // The window translates these in the context of the plot window.
    if (!ReadField(calc, kRate, "LoanRate", inputs.Rate, out) ||
        !ReadField(calc, kPeriods, "LoanN", inputs.Periods, out) ||
        !ReadField(calc, QT_TRANSLATE_NOOP("tallybox::plot::TPlotWindow", "Present value"),
                   "LoanPV", inputs.PresentValue, out) ||
        !ReadField(calc, QT_TRANSLATE_NOOP("tallybox::plot::TPlotWindow", "Future value"), "LoanFV",
                   inputs.FutureValue, out))
        return out;
    // Any type other than 1 is taken as 0, payments at the end of each period.
    calc.Set("LoanType", std::to_string(inputs.Type == 1 ? 1 : 0));
    try {
        const double n = calc.Value(calc.Text("LoanN"));
        // The negated range test also rejects a value that is not a number, and the second test
        // rejects fractions such as 12.5. ErrorMessage stays empty here.
        if (!(n >= 1 && n <= kMaxLoanPeriods) || n != static_cast<int>(n)) {
            out.ErrorField = kPeriods;
            out.Error = std::string(kPeriods) + ": a whole number from 1 to " +
                        std::to_string(kMaxLoanPeriods);
            return out;
        }
        const bool zeroRate = calc.Value(calc.Text("LoanRate")) == 0;
        // pmt, ipmt and ppmt refuse a rate of 0; without interest the schedule is plain.
        if (zeroRate)
            out.Note = QT_TRANSLATE_NOOP("tallybox::plot::TPlotWindow",
                                         "At a rate of 0 pmt, ipmt and ppmt give no result; the "
                                         "schedule has no interest.");
        // At a zero rate each period repays an equal part: a present value of 1200, a future value
        // of 0 and 12 periods give a payment of -100.
        out.Payment = calc.Text(
            zeroRate ? "-(LoanPV+LoanFV)/LoanN"
                     : calc.Call("pmt", {"LoanRate", "LoanN", "LoanPV", "LoanFV", "LoanType"}));
        calc.Set("LoanPay", out.Payment);
        // The balance starts at the present value and both sums at zero.
        calc.Set("LoanBal", calc.Text("LoanPV"));
        calc.Set("SumI", "0");
        calc.Set("SumC", "0");
        const int periods = static_cast<int>(n);
        for (int k = 1; k <= periods; ++k) {
            calc.Set("LoanK", std::to_string(k));
            LoanRow row;
            row.Period = k;
            row.Payment = out.Payment;
            row.Interest =
                calc.Text(zeroRate ? "0"
                                   : calc.Call("ipmt", {"LoanRate", "LoanK", "LoanN", "LoanPV",
                                                        "LoanFV", "LoanType"}));
            row.Principal = zeroRate
                                ? out.Payment
                                : calc.Text(calc.Call("ppmt", {"LoanRate", "LoanK", "LoanN",
                                                               "LoanPV", "LoanFV", "LoanType"}));
            calc.Set("LoanI", row.Interest);
            calc.Set("LoanC", row.Principal);
            // Each period adds its principal to the balance. In the zero-rate example the first
            // balance is 1200 + (-100) = 1100 and the twelfth is 0.
            row.Balance = calc.Text("LoanBal+LoanC");
            calc.Set("LoanBal", row.Balance);
            calc.Set("SumI", calc.Text("SumI+LoanI"));
            calc.Set("SumC", calc.Text("SumC+LoanC"));
            row.InterestValue = calc.Value(row.Interest);
            row.PrincipalValue = calc.Value(row.Principal);
            // Each amount is rounded to cents by the engine. TotalCents adds up these rounded
            // cents and not the full-precision figures, and the balance is rounded but not added.
            row.Cents = LoanCents{calc.Cents(row.Payment), calc.Cents(row.Interest),
                                  calc.Cents(row.Principal), calc.Cents(row.Balance)};
            out.TotalCents.Payment += row.Cents.Payment;
            out.TotalCents.Interest += row.Cents.Interest;
            out.TotalCents.Principal += row.Cents.Principal;
            out.Rows.push_back(std::move(row));
        }
        out.TotalInterest = calc.Text("SumI");
        out.TotalPrincipal = calc.Text("SumC");
        // The total payment is the payment times the number of periods, not a sum of the rows.
        out.TotalPayment = calc.Text("LoanPay*LoanN");
    } catch (const std::exception& e) {
        // A failure anywhere in this block discards the rows already made, along with Payment and
        // Note. ErrorField stays null.
        out = LoanSchedule{};
        out.ErrorMessage = calc.LastError().empty() ? e.what() : calc.LastError();
        out.Error = out.ErrorMessage;
    }
    return out;
}

} // namespace tallybox::plot
