<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>main</name>
    <message>
        <source>Shows the program in the language &lt;code&gt; (de, en, ...) instead of the user&apos;s language.</source>
        <translation>Zeigt das Programm in der Sprache &lt;Code&gt; (de, en, …) statt in der Sprache des Benutzers.</translation>
    </message>
    <message>
        <source>code</source>
        <comment>placeholder of --lang</comment>
        <translation>Code</translation>
    </message>
    <message>
        <source>Tallybox, an expression calculator.</source>
        <translation>Tallybox, ein Rechner für Ausdrücke.</translation>
    </message>
    <message>
        <source>Start with this keypad: standard, scientific, financial, statistical or extended.</source>
        <extracomment>The layout names stay English: they are what --layout takes.</extracomment>
        <translation>Mit dieser Tastatur starten: standard, scientific, financial, statistical oder extended.</translation>
    </message>
    <message>
        <source>keypad</source>
        <comment>placeholder of --layout</comment>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Start from the default settings.</source>
        <translation>Mit den Standardeinstellungen starten.</translation>
    </message>
    <message>
        <source>tallybox: unknown keypad layout &apos;%1&apos; (use %2)</source>
        <translation>tallybox: unbekannte Tastatur „%1“ (möglich sind %2)</translation>
    </message>
</context>
<context>
    <name>tallybox::TAboutBox</name>
    <message>
        <source>About Tallybox</source>
        <translation>Über Tallybox</translation>
    </message>
    <message>
        <source>Expression calculator</source>
        <translation>Rechner für Ausdrücke</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>© 2026 The Tallybox authors</source>
        <translation>© 2026 Die Tallybox-Autoren</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>MIT-Lizenz</translation>
    </message>
</context>
<context>
    <name>tallybox::TCalcDisplay</name>
    <message>
        <source>Evaluated expression</source>
        <translation>Berechneter Ausdruck</translation>
    </message>
    <message>
        <source>Angle unit in use</source>
        <translation>Verwendete Winkeleinheit</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>tallybox::TCalcForm</name>
    <message>
        <source>Expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>Display</source>
        <comment>the calculator&apos;s result display</comment>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Winkeleinheit</translation>
    </message>
    <message>
        <source>Function modifiers</source>
        <translation>Umkehr- und Hyperbelfunktionen</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Hyperbolic sine</source>
        <translation>Sinus hyperbolicus</translation>
    </message>
    <message>
        <source>Hyperbolic cosine</source>
        <translation>Kosinus hyperbolicus</translation>
    </message>
    <message>
        <source>Hyperbolic tangent</source>
        <translation>Tangens hyperbolicus</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arkussinus</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arkustangens</translation>
    </message>
    <message>
        <source>Inverse hyperbolic sine</source>
        <translation>Areasinus hyperbolicus</translation>
    </message>
    <message>
        <source>Inverse hyperbolic cosine</source>
        <translation>Areakosinus hyperbolicus</translation>
    </message>
    <message>
        <source>Inverse hyperbolic tangent</source>
        <translation>Areatangens hyperbolicus</translation>
    </message>
</context>
<context>
    <name>tallybox::TCalcPanel</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
</context>
<context>
    <name>tallybox::TCalculatorDlg</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Wissenschaftlich</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>Finanzen</translation>
    </message>
    <message>
        <source>Statistical</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Tallybox: %1</source>
        <translation>Tallybox: %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;About Tallybox</source>
        <translation>Ü&amp;ber Tallybox</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>&amp;Verlauf löschen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Extended</source>
        <translation>&amp;Erweitert</translation>
    </message>
    <message>
        <source>&amp;Financial</source>
        <translation>&amp;Finanzen</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Wissenschaftlich</translation>
    </message>
    <message>
        <source>S&amp;tandard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>St&amp;atistical</source>
        <translation>St&amp;atistik</translation>
    </message>
    <message>
        <source>&amp;Degrees</source>
        <translation>Alt&amp;grad (Deg)</translation>
    </message>
    <message>
        <source>&amp;Radians</source>
        <translation>&amp;Bogenmaß (Rad)</translation>
    </message>
    <message>
        <source>&amp;Grads</source>
        <translation>G&amp;on (Grad)</translation>
    </message>
    <message>
        <source>&amp;Inverse</source>
        <translation>&amp;Umkehrfunktion</translation>
    </message>
    <message>
        <source>H&amp;yperbolic</source>
        <translation>&amp;Hyperbelfunktion</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>%1 : error: %2</source>
        <translation>%1 : Fehler: %2</translation>
    </message>
    <message>
        <source>Copy &amp;Result</source>
        <translation>&amp;Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Expression</source>
        <translation>&amp;Ausdruck kopieren</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Tallybox Help</source>
        <translation>Tallybox-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Plot...</source>
        <translation>&amp;Diagramm...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>F&amp;unctions</source>
        <translation>Funk&amp;tionen</translation>
    </message>
    <message>
        <source>Result Pre&amp;view</source>
        <translation>E&amp;rgebnisvorschau</translation>
    </message>
    <message>
        <source>Clear all %1 entries?</source>
        <translation>Alle %1 Einträge löschen?</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Sprache...</translation>
    </message>
</context>
<context>
    <name>tallybox::TCompletion</name>
    <message>
        <source>Completions</source>
        <translation>Vervollständigungen</translation>
    </message>
</context>
<context>
    <name>tallybox::TFunctionsView</name>
    <message>
        <source>Mathematics</source>
        <translation>Mathematik</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>Finanzen</translation>
    </message>
    <message>
        <source>Statistical</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Logical</source>
        <translation>Logik</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Unit conversion</source>
        <translation>Einheitenumrechnung</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Numerals and words</source>
        <translation>Zahlschriften und Zahlwörter</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Filter functions</source>
        <translation>Funktionen filtern</translation>
    </message>
    <message>
        <source>Example: %1 gives %2</source>
        <translation>Beispiel: %1 ergibt %2</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gastprogramm</translation>
    </message>
</context>
<context>
    <name>tallybox::THelpBrowser</name>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorherige</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>tallybox::THistory</name>
    <message>
        <source>The history file %1 cannot be read.</source>
        <translation>Die Verlaufsdatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The history file could not be read; it was kept as %1.</source>
        <translation>Die Verlaufsdatei konnte nicht gelesen werden; sie wurde als %1 aufbewahrt.</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged entries were skipped.</source>
        <translation>
            <numerusform>%n beschädigter Eintrag wurde übersprungen.</numerusform>
            <numerusform>%n beschädigte Einträge wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged entries were skipped; the file was kept as %1.</source>
        <translation>
            <numerusform>%n beschädigter Eintrag wurde übersprungen; die Datei wurde als %1 aufbewahrt.</numerusform>
            <numerusform>%n beschädigte Einträge wurden übersprungen; die Datei wurde als %1 aufbewahrt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history cannot be saved in %1; new entries last until Tallybox closes.</source>
        <translation>Der Verlauf kann nicht in %1 gespeichert werden; neue Einträge bleiben nur, bis Tallybox geschlossen wird.</translation>
    </message>
    <message>
        <source>Angle unit: %1</source>
        <translation>Winkeleinheit: %1</translation>
    </message>
</context>
<context>
    <name>tallybox::TLanguageDlg</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Die Sprache des Systems</translation>
    </message>
    <message>
        <source>&amp;Language of the windows and the help:</source>
        <translation>&amp;Sprache der Fenster und der Hilfe:</translation>
    </message>
    <message>
        <source>Tallybox speaks the chosen language from its next start.</source>
        <translation>Tallybox spricht die gewählte Sprache ab dem nächsten Start.</translation>
    </message>
</context>
<context>
    <name>tallybox::keypad</name>
    <message>
        <source>Clear the expression</source>
        <translation>Ausdruck löschen</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>Ziffer 0</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Ziffer 1</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Ziffer 2</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Ziffer 3</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Ziffer 4</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Ziffer 5</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Ziffer 6</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Ziffer 7</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Ziffer 8</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Ziffer 9</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Argumenttrennzeichen</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>Variable X</source>
        <translation>Variable X</translation>
    </message>
    <message>
        <source>Variable Y</source>
        <translation>Variable Y</translation>
    </message>
    <message>
        <source>Variable Z</source>
        <translation>Variable Z</translation>
    </message>
    <message>
        <source>Store the result in X</source>
        <translation>Ergebnis in X speichern</translation>
    </message>
    <message>
        <source>Store the result in Y</source>
        <translation>Ergebnis in Y speichern</translation>
    </message>
    <message>
        <source>Store the result in Z</source>
        <translation>Ergebnis in Z speichern</translation>
    </message>
    <message>
        <source>Evaluate the expression</source>
        <translation>Ausdruck auswerten</translation>
    </message>
    <message>
        <source>Change the sign of the result</source>
        <translation>Vorzeichen des Ergebnisses wechseln</translation>
    </message>
    <message>
        <source>Reciprocal of the result</source>
        <translation>Kehrwert des Ergebnisses</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Power: x to the power y</source>
        <translation>Potenz: x hoch y</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>Logarithmus zu einer Basis</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Fakultät</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Exponential function</source>
        <translation>Exponentialfunktion</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Truncate to a whole number</source>
        <translation>Auf eine ganze Zahl abschneiden</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Vorzeichen</translation>
    </message>
    <message>
        <source>Inverse functions on the sin, cos and tan keys</source>
        <translation>Umkehrfunktionen auf den Tasten sin, cos und tan</translation>
    </message>
    <message>
        <source>Hyperbolic functions on the sin, cos and tan keys</source>
        <translation>Hyperbelfunktionen auf den Tasten sin, cos und tan</translation>
    </message>
    <message>
        <source>Angles in degrees</source>
        <translation>Winkel in Grad</translation>
    </message>
    <message>
        <source>Angles in radians</source>
        <translation>Winkel im Bogenmaß</translation>
    </message>
    <message>
        <source>Angles in gradians</source>
        <translation>Winkel in Neugrad</translation>
    </message>
    <message>
        <source>Fixed declining balance depreciation</source>
        <translation>Geometrisch-degressive Abschreibung</translation>
    </message>
    <message>
        <source>Number of periods</source>
        <translation>Anzahl der Perioden</translation>
    </message>
    <message>
        <source>Interest rate per period</source>
        <translation>Zinssatz pro Periode</translation>
    </message>
    <message>
        <source>Credit card type</source>
        <translation>Kreditkartentyp</translation>
    </message>
    <message>
        <source>Double declining balance depreciation</source>
        <translation>Doppelt degressive Abschreibung</translation>
    </message>
    <message>
        <source>Payment per period</source>
        <translation>Zahlung pro Periode</translation>
    </message>
    <message>
        <source>Straight-line depreciation</source>
        <translation>Lineare Abschreibung</translation>
    </message>
    <message>
        <source>Future value</source>
        <translation>Endwert</translation>
    </message>
    <message>
        <source>Principal part of a payment</source>
        <translation>Tilgungsanteil einer Zahlung</translation>
    </message>
    <message>
        <source>Sum-of-years&apos; digits depreciation</source>
        <translation>Arithmetisch-degressive Abschreibung</translation>
    </message>
    <message>
        <source>Interest part of a payment</source>
        <translation>Zinsanteil einer Zahlung</translation>
    </message>
    <message>
        <source>Present value</source>
        <translation>Barwert</translation>
    </message>
    <message>
        <source>Variable declining balance depreciation</source>
        <translation>Variable degressive Abschreibung</translation>
    </message>
    <message>
        <source>Average absolute deviation</source>
        <translation>Mittlere absolute Abweichung</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Standard deviation of a sample</source>
        <translation>Standardabweichung einer Stichprobe</translation>
    </message>
    <message>
        <source>Number of combinations</source>
        <translation>Anzahl der Kombinationen</translation>
    </message>
    <message>
        <source>Smallest value</source>
        <translation>Kleinster Wert</translation>
    </message>
    <message>
        <source>Standard deviation of a population</source>
        <translation>Standardabweichung einer Grundgesamtheit</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Wölbung (Kurtosis)</translation>
    </message>
    <message>
        <source>Most frequent value</source>
        <translation>Häufigster Wert</translation>
    </message>
    <message>
        <source>Variance of a sample</source>
        <translation>Varianz einer Stichprobe</translation>
    </message>
    <message>
        <source>Largest value</source>
        <translation>Größter Wert</translation>
    </message>
    <message>
        <source>Number of permutations</source>
        <translation>Anzahl der Permutationen</translation>
    </message>
    <message>
        <source>Variance of a population</source>
        <translation>Varianz einer Grundgesamtheit</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Dekadischer Logarithmus</translation>
    </message>
    <message>
        <source>Hyperbolic sine</source>
        <translation>Sinus hyperbolicus</translation>
    </message>
    <message>
        <source>Hyperbolic cosine</source>
        <translation>Kosinus hyperbolicus</translation>
    </message>
    <message>
        <source>Hyperbolic tangent</source>
        <translation>Tangens hyperbolicus</translation>
    </message>
    <message>
        <source>Inverse functions on the trigonometric keys</source>
        <translation>Umkehrfunktionen auf den Trigonometrietasten</translation>
    </message>
    <message>
        <source>Delete the character before the caret</source>
        <translation>Zeichen vor der Einfügemarke löschen</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::PictureExport</name>
    <message>
        <source>Tallybox plot</source>
        <translation>Tallybox-Diagramm</translation>
    </message>
    <message>
        <source>%1: the file name must end in .png or .svg</source>
        <translation>%1: Der Dateiname muss auf .png oder .svg enden</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::PlotCommand</name>
    <message>
        <source>Plot this expression of X (up to three times).</source>
        <translation>Diesen Ausdruck in X zeichnen (bis zu dreimal).</translation>
    </message>
    <message>
        <source>expression</source>
        <comment>placeholder of an option</comment>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>The plot&apos;s X starts here (default -10).</source>
        <translation>Hier beginnt X im Diagramm (Vorgabe -10).</translation>
    </message>
    <message>
        <source>number</source>
        <comment>placeholder of an option</comment>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>The plot&apos;s X ends here (default 10).</source>
        <translation>Hier endet X im Diagramm (Vorgabe 10).</translation>
    </message>
    <message>
        <source>Angle unit of the plot: deg, rad or grad.</source>
        <translation>Winkeleinheit des Diagramms: deg, rad oder grad.</translation>
    </message>
    <message>
        <source>unit</source>
        <comment>placeholder of an option</comment>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Write the plot to this .png or .svg file, show no window.</source>
        <translation>Das Diagramm in diese .png- oder .svg-Datei schreiben, kein Fenster zeigen.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>placeholder of an option</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Size of the exported picture (default 800x600).</source>
        <translation>Größe des exportierten Bildes (Vorgabe 800x600).</translation>
    </message>
    <message>
        <source>WxH</source>
        <comment>placeholder of an option</comment>
        <translation>BxH</translation>
    </message>
    <message>
        <source>--plot needs --export FILE.png or FILE.svg</source>
        <translation>--plot braucht --export DATEI.png oder DATEI.svg</translation>
    </message>
    <message>
        <source>--export needs at least one --plot EXPRESSION</source>
        <translation>--export braucht mindestens ein --plot AUSDRUCK</translation>
    </message>
    <message>
        <source>at most %1 expressions can be plotted</source>
        <translation>Es können höchstens %1 Ausdrücke gezeichnet werden</translation>
    </message>
    <message>
        <source>--from: not a number: %1</source>
        <translation>--from: keine Zahl: %1</translation>
    </message>
    <message>
        <source>--to: not a number: %1</source>
        <translation>--to: keine Zahl: %1</translation>
    </message>
    <message>
        <source>--from must be below --to</source>
        <translation>--from muss kleiner als --to sein</translation>
    </message>
    <message>
        <source>--angle: use deg, rad or grad, not %1</source>
        <translation>--angle: deg, rad oder grad angeben, nicht %1</translation>
    </message>
    <message>
        <source>--size: WIDTHxHEIGHT from 100x80 to 10000x10000, not %1</source>
        <translation>--size: BREITExHÖHE von 100x80 bis 10000x10000, nicht %1</translation>
    </message>
    <message>
        <source>no value in the range is a number</source>
        <translation>kein Wert im Bereich ist eine Zahl</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::TLoanChart</name>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Interest and principal per period</source>
        <translation>Zinsen und Tilgung je Periode</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::TLoanModel</name>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <extracomment>what is still owed after the period</extracomment>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::TPlotView</name>
    <message>
        <source>Function plot</source>
        <translation>Funktionsgraph</translation>
    </message>
    <message>
        <source>X = %1</source>
        <translation>X = %1</translation>
    </message>
    <message>
        <source>f%1 = none</source>
        <extracomment>f1, f2, f3: the curves of Function 1, 2, 3</extracomment>
        <translation>f%1 = kein Wert</translation>
    </message>
    <message>
        <source>f%1 = %2</source>
        <translation>f%1 = %2</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::TPlotWindow</name>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Perioden</translation>
    </message>
    <message>
        <source>Present value</source>
        <translation>Barwert</translation>
    </message>
    <message>
        <source>Future value</source>
        <translation>Endwert</translation>
    </message>
    <message>
        <source>At a rate of 0 pmt, ipmt and ppmt give no result; the schedule has no interest.</source>
        <translation>Bei einem Zinssatz von 0 liefern pmt, ipmt und ppmt kein Ergebnis; der Tilgungsplan enthält keine Zinsen.</translation>
    </message>
    <message>
        <source>a whole number from 1 to %1</source>
        <translation>eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a field of the loan, then what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Function %1</source>
        <translation>Funktion %1</translation>
    </message>
    <message>
        <source>Function &amp;%1:</source>
        <translation>Funktion &amp;%1:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>Y from</source>
        <translation>Y von</translation>
    </message>
    <message>
        <source>Y to</source>
        <translation>Y bis</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Values under the pointer</source>
        <translation>Werte unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>Function %1: %2</source>
        <translation>Funktion %1: %2</translation>
    </message>
    <message>
        <source>Rate per period</source>
        <translation>Zinssatz pro Periode</translation>
    </message>
    <message>
        <source>Number of periods</source>
        <translation>Anzahl der Perioden</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Fälligkeit</translation>
    </message>
    <message>
        <source>0: at the end of each period</source>
        <translation>0: am Periodenende</translation>
    </message>
    <message>
        <source>1: at the beginning of each period</source>
        <translation>1: am Periodenanfang</translation>
    </message>
    <message>
        <source>&amp;Rate per period:</source>
        <translation>&amp;Zinssatz pro Periode:</translation>
    </message>
    <message>
        <source>&amp;Number of periods:</source>
        <translation>&amp;Anzahl der Perioden:</translation>
    </message>
    <message>
        <source>&amp;Present value:</source>
        <translation>&amp;Barwert:</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Fälligkeit:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Zahlung:</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Summen:</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>&amp;Bild exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;Table as CSV...</source>
        <translation>&amp;Tabelle als CSV exportieren...</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>From and To must be numbers, From below To.</source>
        <translation>Von und Bis müssen Zahlen sein, Von kleiner als Bis.</translation>
    </message>
    <message>
        <source>The range of Y must be two numbers, the first below the second.</source>
        <translation>Der Bereich von Y muss aus zwei Zahlen bestehen, die erste kleiner als die zweite.</translation>
    </message>
    <message>
        <source>paid %1, interest %2, principal %3</source>
        <translation>gezahlt %1, Zinsen %2, Tilgung %3</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Ausgangsansicht</translation>
    </message>
    <message>
        <source>F&amp;uture value:</source>
        <translation>&amp;Endwert:</translation>
    </message>
    <message>
        <source>Degrees (Deg)</source>
        <translation>Altgrad (Deg)</translation>
    </message>
    <message>
        <source>Radians (Rad)</source>
        <translation>Bogenmaß (Rad)</translation>
    </message>
    <message>
        <source>Gradians (Grad)</source>
        <translation>Gon (Grad)</translation>
    </message>
    <message>
        <source>Angle unit:</source>
        <extracomment>the calculator&apos;s angle unit, which the trigonometric functions of the plot use</extracomment>
        <translation>Winkeleinheit:</translation>
    </message>
    <message>
        <source>loan</source>
        <extracomment>default file names, without their suffix</extracomment>
        <translation>darlehen</translation>
    </message>
    <message>
        <source>plot</source>
        <translation>diagramm</translation>
    </message>
</context>
</TS>
