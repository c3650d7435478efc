<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>main</name>
    <message>
        <source>Shows the program in the language &lt;code&gt; (de, en, ...) instead of the user&apos;s language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>code</source>
        <comment>placeholder of --lang</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with this keypad: standard, scientific, financial, statistical or extended.</source>
        <extracomment>The layout names stay English: they are what --layout takes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keypad</source>
        <comment>placeholder of --layout</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start from the default settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallybox, an expression calculator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tallybox: unknown keypad layout &apos;%1&apos; (use %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallybox::TAboutBox</name>
    <message>
        <source>About Tallybox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 The Tallybox authors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallybox::TCalcDisplay</name>
    <message>
        <source>Evaluated expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle unit in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallybox::TCalcForm</name>
    <message>
        <source>Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <comment>the calculator&apos;s result display</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function modifiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperbolic sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperbolic cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperbolic tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse hyperbolic sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse hyperbolic cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse hyperbolic tangent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallybox::TCalcPanel</name>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallybox::TCalculatorDlg</name>
    <message>
        <source>Tallybox: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tallybox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Radians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;yperbolic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plot...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;unctions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all %1 entries?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallybox Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tandard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Financial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Financial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St&amp;atistical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Extended</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallybox::TCompletion</name>
    <message>
        <source>Completions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallybox::TFunctionsView</name>
    <message>
        <source>Mathematics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Financial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerals and words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: %1 gives %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallybox::THelpBrowser</name>
    <message>
        <source>&amp;Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallybox::THistory</name>
    <message>
        <source>The history file %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history file could not be read; it was kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n damaged entries were skipped.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged entries were skipped; the file was kept as %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The history cannot be saved in %1; new entries last until Tallybox closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle unit: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallybox::keypad</name>
    <message>
        <source>Delete the character before the caret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store the result in X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store the result in Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store the result in Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluate the expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the sign of the result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reciprocal of the result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power: x to the power y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponential function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truncate to a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse functions on the sin, cos and tan keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperbolic functions on the sin, cos and tan keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angles in degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angles in radians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angles in gradians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed declining balance depreciation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest rate per period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit card type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double declining balance depreciation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment per period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight-line depreciation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Future value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal part of a payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum-of-years&apos; digits depreciation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest part of a payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable declining balance depreciation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average absolute deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation of a sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of combinations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation of a population</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most frequent value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variance of a sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of permutations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variance of a population</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperbolic sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperbolic cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperbolic tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse functions on the trigonometric keys</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallybox::plot::PictureExport</name>
    <message>
        <source>Tallybox plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file name must end in .png or .svg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallybox::plot::PlotCommand</name>
    <message>
        <source>no value in the range is a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot this expression of X (up to three times).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expression</source>
        <comment>placeholder of an option</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plot&apos;s X starts here (default -10).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number</source>
        <comment>placeholder of an option</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plot&apos;s X ends here (default 10).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle unit of the plot: deg, rad or grad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unit</source>
        <comment>placeholder of an option</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the plot to this .png or .svg file, show no window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <comment>placeholder of an option</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of the exported picture (default 800x600).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WxH</source>
        <comment>placeholder of an option</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--plot needs --export FILE.png or FILE.svg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export needs at least one --plot EXPRESSION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at most %1 expressions can be plotted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from: not a number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--to: not a number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from must be below --to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--angle: use deg, rad or grad, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size: WIDTHxHEIGHT from 100x80 to 10000x10000, not %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallybox::plot::TLoanChart</name>
    <message>
        <source>Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest and principal per period</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallybox::plot::TLoanModel</name>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <extracomment>what is still owed after the period</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallybox::plot::TPlotView</name>
    <message>
        <source>Function plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f%1 = none</source>
        <extracomment>f1, f2, f3: the curves of Function 1, 2, 3</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f%1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallybox::plot::TPlotWindow</name>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Future value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At a rate of 0 pmt, ipmt and ppmt give no result; the schedule has no interest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees (Deg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radians (Rad)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradians (Grad)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a field of the loan, then what is wrong with it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function &amp;%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle unit:</source>
        <extracomment>the calculator&apos;s angle unit, which the trigonometric functions of the plot use</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values under the pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate per period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0: at the end of each period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1: at the beginning of each period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rate per period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number of periods:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Present value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;uture value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Table as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From and To must be numbers, From below To.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The range of Y must be two numbers, the first below the second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paid %1, interest %2, principal %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loan</source>
        <extracomment>default file names, without their suffix</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
