<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>main</name>
    <message>
        <source>Shows the program in the language &lt;code&gt; (de, en, ...) instead of the user&apos;s language.</source>
        <translation>Mostra il programma nella lingua &lt;codice&gt; (de, en, …) invece che nella lingua dell&apos;utente.</translation>
    </message>
    <message>
        <source>code</source>
        <comment>placeholder of --lang</comment>
        <translation>codice</translation>
    </message>
    <message>
        <source>Tallybox, an expression calculator.</source>
        <translation>Tallybox, una calcolatrice di espressioni.</translation>
    </message>
    <message>
        <source>Start with this keypad: standard, scientific, financial, statistical or extended.</source>
        <extracomment>The layout names stay English: they are what --layout takes.</extracomment>
        <translation>Avvia con questo tastierino: standard, scientific, financial, statistical o extended.</translation>
    </message>
    <message>
        <source>keypad</source>
        <comment>placeholder of --layout</comment>
        <translation>tastierino</translation>
    </message>
    <message>
        <source>Start from the default settings.</source>
        <translation>Avvia con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>tallybox: unknown keypad layout &apos;%1&apos; (use %2)</source>
        <translation>tallybox: tastierino “%1” sconosciuto (usare %2)</translation>
    </message>
</context>
<context>
    <name>tallybox::TAboutBox</name>
    <message>
        <source>About Tallybox</source>
        <translation>Informazioni su Tallybox</translation>
    </message>
    <message>
        <source>Expression calculator</source>
        <translation>Calcolatrice di espressioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>© 2026 The Tallybox authors</source>
        <translation>© 2026 Gli autori di Tallybox</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>Licenza MIT</translation>
    </message>
</context>
<context>
    <name>tallybox::TCalcDisplay</name>
    <message>
        <source>Evaluated expression</source>
        <translation>Espressione calcolata</translation>
    </message>
    <message>
        <source>Angle unit in use</source>
        <translation>Unità angolare in uso</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
</context>
<context>
    <name>tallybox::TCalcForm</name>
    <message>
        <source>Expression</source>
        <translation>Espressione</translation>
    </message>
    <message>
        <source>Display</source>
        <comment>the calculator&apos;s result display</comment>
        <translation>Display</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unità angolare</translation>
    </message>
    <message>
        <source>Function modifiers</source>
        <translation>Funzioni inverse e iperboliche</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Hyperbolic sine</source>
        <translation>Seno iperbolico</translation>
    </message>
    <message>
        <source>Hyperbolic cosine</source>
        <translation>Coseno iperbolico</translation>
    </message>
    <message>
        <source>Hyperbolic tangent</source>
        <translation>Tangente iperbolica</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arcoseno</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arcocoseno</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arcotangente</translation>
    </message>
    <message>
        <source>Inverse hyperbolic sine</source>
        <translation>Settore seno iperbolico</translation>
    </message>
    <message>
        <source>Inverse hyperbolic cosine</source>
        <translation>Settore coseno iperbolico</translation>
    </message>
    <message>
        <source>Inverse hyperbolic tangent</source>
        <translation>Settore tangente iperbolica</translation>
    </message>
</context>
<context>
    <name>tallybox::TCalcPanel</name>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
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
        <translation>Scientifica</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>Finanziaria</translation>
    </message>
    <message>
        <source>Statistical</source>
        <translation>Statistica</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Estesa</translation>
    </message>
    <message>
        <source>Tallybox: %1</source>
        <translation>Tallybox: %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Argomenti della guida</translation>
    </message>
    <message>
        <source>&amp;About Tallybox</source>
        <translation>&amp;Informazioni su Tallybox</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Cancella cr&amp;onologia</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Extended</source>
        <translation>&amp;Estesa</translation>
    </message>
    <message>
        <source>&amp;Financial</source>
        <translation>&amp;Finanziaria</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Scientifica</translation>
    </message>
    <message>
        <source>S&amp;tandard</source>
        <translation>S&amp;tandard</translation>
    </message>
    <message>
        <source>St&amp;atistical</source>
        <translation>St&amp;atistica</translation>
    </message>
    <message>
        <source>&amp;Degrees</source>
        <translation>&amp;Gradi (Deg)</translation>
    </message>
    <message>
        <source>&amp;Radians</source>
        <translation>&amp;Radianti (Rad)</translation>
    </message>
    <message>
        <source>&amp;Grads</source>
        <translation>Gradi &amp;centesimali (Grad)</translation>
    </message>
    <message>
        <source>&amp;Inverse</source>
        <translation>&amp;Inversa</translation>
    </message>
    <message>
        <source>H&amp;yperbolic</source>
        <translation>Iper&amp;bolica</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>Cro&amp;nologia</translation>
    </message>
    <message>
        <source>%1 : error: %2</source>
        <translation>%1 : errore: %2</translation>
    </message>
    <message>
        <source>Copy &amp;Result</source>
        <translation>Copia &amp;risultato</translation>
    </message>
    <message>
        <source>Copy &amp;Expression</source>
        <translation>Copia &amp;espressione</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found.</source>
        <translation>Impossibile trovare il file della guida %1.</translation>
    </message>
    <message>
        <source>Tallybox Help</source>
        <translation>Guida di Tallybox</translation>
    </message>
    <message>
        <source>&amp;Plot...</source>
        <translation>Grafic&amp;o...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>F&amp;unctions</source>
        <translation>F&amp;unzioni</translation>
    </message>
    <message>
        <source>Result Pre&amp;view</source>
        <translation>Ante&amp;prima del risultato</translation>
    </message>
    <message>
        <source>Clear all %1 entries?</source>
        <translation>Cancellare tutte le %1 voci?</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Lingua...</translation>
    </message>
</context>
<context>
    <name>tallybox::TCompletion</name>
    <message>
        <source>Completions</source>
        <translation>Completamenti</translation>
    </message>
</context>
<context>
    <name>tallybox::TFunctionsView</name>
    <message>
        <source>Mathematics</source>
        <translation>Matematica</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>Finanziarie</translation>
    </message>
    <message>
        <source>Statistical</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Logical</source>
        <translation>Logiche</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Unit conversion</source>
        <translation>Conversione di unità</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>Numerals and words</source>
        <translation>Numeri romani e in lettere</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>Filter functions</source>
        <translation>Filtra le funzioni</translation>
    </message>
    <message>
        <source>Example: %1 gives %2</source>
        <translation>Esempio: %1 dà %2</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Programma ospite</translation>
    </message>
</context>
<context>
    <name>tallybox::THelpBrowser</name>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Trova:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Successivo</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
</context>
<context>
    <name>tallybox::THistory</name>
    <message>
        <source>The history file %1 cannot be read.</source>
        <translation>Impossibile leggere il file della cronologia %1.</translation>
    </message>
    <message>
        <source>The history file could not be read; it was kept as %1.</source>
        <translation>Impossibile leggere il file della cronologia; è stato conservato come %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged entries were skipped.</source>
        <translation>
            <numerusform>%n voce danneggiata è stata saltata.</numerusform>
            <numerusform>%n voci danneggiate sono state saltate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged entries were skipped; the file was kept as %1.</source>
        <translation>
            <numerusform>%n voce danneggiata è stata saltata; il file è stato conservato come %1.</numerusform>
            <numerusform>%n voci danneggiate sono state saltate; il file è stato conservato come %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history cannot be saved in %1; new entries last until Tallybox closes.</source>
        <translation>Impossibile salvare la cronologia in %1; le nuove voci restano solo fino alla chiusura di Tallybox.</translation>
    </message>
    <message>
        <source>Angle unit: %1</source>
        <translation>Unità angolare: %1</translation>
    </message>
</context>
<context>
    <name>tallybox::TLanguageDlg</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>La lingua del sistema</translation>
    </message>
    <message>
        <source>&amp;Language of the windows and the help:</source>
        <translation>&amp;Lingua delle finestre e della guida:</translation>
    </message>
    <message>
        <source>Tallybox speaks the chosen language from its next start.</source>
        <translation>Tallybox userà la lingua scelta dal prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>tallybox::keypad</name>
    <message>
        <source>Clear the expression</source>
        <translation>Cancella l&apos;espressione</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>Cifra 0</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Cifra 1</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Cifra 2</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Cifra 3</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Cifra 4</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Cifra 5</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Cifra 6</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Cifra 7</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Cifra 8</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Cifra 9</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separatore decimale</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addizione</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Sottrazione</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Separatore di argomenti</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Parentesi aperta</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Parentesi chiusa</translation>
    </message>
    <message>
        <source>Variable X</source>
        <translation>Variabile X</translation>
    </message>
    <message>
        <source>Variable Y</source>
        <translation>Variabile Y</translation>
    </message>
    <message>
        <source>Variable Z</source>
        <translation>Variabile Z</translation>
    </message>
    <message>
        <source>Store the result in X</source>
        <translation>Memorizza il risultato in X</translation>
    </message>
    <message>
        <source>Store the result in Y</source>
        <translation>Memorizza il risultato in Y</translation>
    </message>
    <message>
        <source>Store the result in Z</source>
        <translation>Memorizza il risultato in Z</translation>
    </message>
    <message>
        <source>Evaluate the expression</source>
        <translation>Calcola l&apos;espressione</translation>
    </message>
    <message>
        <source>Change the sign of the result</source>
        <translation>Cambia il segno del risultato</translation>
    </message>
    <message>
        <source>Reciprocal of the result</source>
        <translation>Reciproco del risultato</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi greco</translation>
    </message>
    <message>
        <source>Power: x to the power y</source>
        <translation>Potenza: x elevato alla y</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Radice quadrata</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritmo naturale</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>Logaritmo in una base</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Fattoriale</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Exponential function</source>
        <translation>Funzione esponenziale</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>Valore assoluto</translation>
    </message>
    <message>
        <source>Truncate to a whole number</source>
        <translation>Tronca a un numero intero</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Segno</translation>
    </message>
    <message>
        <source>Inverse functions on the sin, cos and tan keys</source>
        <translation>Funzioni inverse sui tasti sin, cos e tan</translation>
    </message>
    <message>
        <source>Hyperbolic functions on the sin, cos and tan keys</source>
        <translation>Funzioni iperboliche sui tasti sin, cos e tan</translation>
    </message>
    <message>
        <source>Angles in degrees</source>
        <translation>Angoli in gradi</translation>
    </message>
    <message>
        <source>Angles in radians</source>
        <translation>Angoli in radianti</translation>
    </message>
    <message>
        <source>Angles in gradians</source>
        <translation>Angoli in gradi centesimali</translation>
    </message>
    <message>
        <source>Fixed declining balance depreciation</source>
        <translation>Ammortamento a quote decrescenti fisse</translation>
    </message>
    <message>
        <source>Number of periods</source>
        <translation>Numero di periodi</translation>
    </message>
    <message>
        <source>Interest rate per period</source>
        <translation>Tasso di interesse per periodo</translation>
    </message>
    <message>
        <source>Credit card type</source>
        <translation>Tipo di carta di credito</translation>
    </message>
    <message>
        <source>Double declining balance depreciation</source>
        <translation>Ammortamento a quote doppie decrescenti</translation>
    </message>
    <message>
        <source>Payment per period</source>
        <translation>Rata per periodo</translation>
    </message>
    <message>
        <source>Straight-line depreciation</source>
        <translation>Ammortamento a quote costanti</translation>
    </message>
    <message>
        <source>Future value</source>
        <translation>Valore futuro</translation>
    </message>
    <message>
        <source>Principal part of a payment</source>
        <translation>Quota capitale di una rata</translation>
    </message>
    <message>
        <source>Sum-of-years&apos; digits depreciation</source>
        <translation>Ammortamento a somma degli anni</translation>
    </message>
    <message>
        <source>Interest part of a payment</source>
        <translation>Quota interessi di una rata</translation>
    </message>
    <message>
        <source>Present value</source>
        <translation>Valore attuale</translation>
    </message>
    <message>
        <source>Variable declining balance depreciation</source>
        <translation>Ammortamento a quote decrescenti variabili</translation>
    </message>
    <message>
        <source>Average absolute deviation</source>
        <translation>Deviazione media assoluta</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Standard deviation of a sample</source>
        <translation>Deviazione standard di un campione</translation>
    </message>
    <message>
        <source>Number of combinations</source>
        <translation>Numero di combinazioni</translation>
    </message>
    <message>
        <source>Smallest value</source>
        <translation>Valore minimo</translation>
    </message>
    <message>
        <source>Standard deviation of a population</source>
        <translation>Deviazione standard di una popolazione</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Curtosi</translation>
    </message>
    <message>
        <source>Most frequent value</source>
        <translation>Valore più frequente</translation>
    </message>
    <message>
        <source>Variance of a sample</source>
        <translation>Varianza di un campione</translation>
    </message>
    <message>
        <source>Largest value</source>
        <translation>Valore massimo</translation>
    </message>
    <message>
        <source>Number of permutations</source>
        <translation>Numero di permutazioni</translation>
    </message>
    <message>
        <source>Variance of a population</source>
        <translation>Varianza di una popolazione</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logaritmo decimale</translation>
    </message>
    <message>
        <source>Hyperbolic sine</source>
        <translation>Seno iperbolico</translation>
    </message>
    <message>
        <source>Hyperbolic cosine</source>
        <translation>Coseno iperbolico</translation>
    </message>
    <message>
        <source>Hyperbolic tangent</source>
        <translation>Tangente iperbolica</translation>
    </message>
    <message>
        <source>Inverse functions on the trigonometric keys</source>
        <translation>Funzioni inverse sui tasti trigonometrici</translation>
    </message>
    <message>
        <source>Delete the character before the caret</source>
        <translation>Cancella il carattere prima del cursore</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::PictureExport</name>
    <message>
        <source>Tallybox plot</source>
        <translation>Grafico di Tallybox</translation>
    </message>
    <message>
        <source>%1: the file name must end in .png or .svg</source>
        <translation>%1: il nome del file deve terminare con .png o .svg</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::PlotCommand</name>
    <message>
        <source>Plot this expression of X (up to three times).</source>
        <translation>Disegna questa espressione in X (fino a tre volte).</translation>
    </message>
    <message>
        <source>expression</source>
        <comment>placeholder of an option</comment>
        <translation>espressione</translation>
    </message>
    <message>
        <source>The plot&apos;s X starts here (default -10).</source>
        <translation>Qui inizia la X del grafico (predefinito -10).</translation>
    </message>
    <message>
        <source>number</source>
        <comment>placeholder of an option</comment>
        <translation>numero</translation>
    </message>
    <message>
        <source>The plot&apos;s X ends here (default 10).</source>
        <translation>Qui finisce la X del grafico (predefinito 10).</translation>
    </message>
    <message>
        <source>Angle unit of the plot: deg, rad or grad.</source>
        <translation>Unità angolare del grafico: deg, rad o grad.</translation>
    </message>
    <message>
        <source>unit</source>
        <comment>placeholder of an option</comment>
        <translation>unità</translation>
    </message>
    <message>
        <source>Write the plot to this .png or .svg file, show no window.</source>
        <translation>Scrive il grafico in questo file .png o .svg, senza mostrare finestre.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>placeholder of an option</comment>
        <translation>file</translation>
    </message>
    <message>
        <source>Size of the exported picture (default 800x600).</source>
        <translation>Dimensioni dell&apos;immagine esportata (predefinite 800x600).</translation>
    </message>
    <message>
        <source>WxH</source>
        <comment>placeholder of an option</comment>
        <translation>LxA</translation>
    </message>
    <message>
        <source>--plot needs --export FILE.png or FILE.svg</source>
        <translation>--plot richiede --export FILE.png o FILE.svg</translation>
    </message>
    <message>
        <source>--export needs at least one --plot EXPRESSION</source>
        <translation>--export richiede almeno un --plot ESPRESSIONE</translation>
    </message>
    <message>
        <source>at most %1 expressions can be plotted</source>
        <translation>si possono disegnare al massimo %1 espressioni</translation>
    </message>
    <message>
        <source>--from: not a number: %1</source>
        <translation>--from: non è un numero: %1</translation>
    </message>
    <message>
        <source>--to: not a number: %1</source>
        <translation>--to: non è un numero: %1</translation>
    </message>
    <message>
        <source>--from must be below --to</source>
        <translation>--from deve essere minore di --to</translation>
    </message>
    <message>
        <source>--angle: use deg, rad or grad, not %1</source>
        <translation>--angle: usare deg, rad o grad, non %1</translation>
    </message>
    <message>
        <source>--size: WIDTHxHEIGHT from 100x80 to 10000x10000, not %1</source>
        <translation>--size: LARGHEZZAxALTEZZA da 100x80 a 10000x10000, non %1</translation>
    </message>
    <message>
        <source>no value in the range is a number</source>
        <translation>nessun valore dell&apos;intervallo è un numero</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::TLoanChart</name>
    <message>
        <source>Principal</source>
        <translation>Capitale</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Interessi</translation>
    </message>
    <message>
        <source>Interest and principal per period</source>
        <translation>Interessi e capitale per periodo</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::TLoanModel</name>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rata</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Interessi</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capitale</translation>
    </message>
    <message>
        <source>Balance</source>
        <extracomment>what is still owed after the period</extracomment>
        <translation>Residuo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::TPlotView</name>
    <message>
        <source>Function plot</source>
        <translation>Grafico di funzione</translation>
    </message>
    <message>
        <source>X = %1</source>
        <translation>X = %1</translation>
    </message>
    <message>
        <source>f%1 = none</source>
        <extracomment>f1, f2, f3: the curves of Function 1, 2, 3</extracomment>
        <translation>f%1 = nessun valore</translation>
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
        <translation>Tasso</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Periodi</translation>
    </message>
    <message>
        <source>Present value</source>
        <translation>Valore attuale</translation>
    </message>
    <message>
        <source>Future value</source>
        <translation>Valore futuro</translation>
    </message>
    <message>
        <source>At a rate of 0 pmt, ipmt and ppmt give no result; the schedule has no interest.</source>
        <translation>Con un tasso pari a 0, pmt, ipmt e ppmt non danno risultato; il piano non ha interessi.</translation>
    </message>
    <message>
        <source>a whole number from 1 to %1</source>
        <translation>un numero intero da 1 a %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a field of the loan, then what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funzione</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prestito</translation>
    </message>
    <message>
        <source>Function %1</source>
        <translation>Funzione %1</translation>
    </message>
    <message>
        <source>Function &amp;%1:</source>
        <translation>Funzione &amp;%1:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatico</translation>
    </message>
    <message>
        <source>Y from</source>
        <translation>Y da</translation>
    </message>
    <message>
        <source>Y to</source>
        <translation>Y a</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Values under the pointer</source>
        <translation>Valori sotto il puntatore</translation>
    </message>
    <message>
        <source>Function %1: %2</source>
        <translation>Funzione %1: %2</translation>
    </message>
    <message>
        <source>Rate per period</source>
        <translation>Tasso per periodo</translation>
    </message>
    <message>
        <source>Number of periods</source>
        <translation>Numero di periodi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>0: at the end of each period</source>
        <translation>0: alla fine di ogni periodo</translation>
    </message>
    <message>
        <source>1: at the beginning of each period</source>
        <translation>1: all&apos;inizio di ogni periodo</translation>
    </message>
    <message>
        <source>&amp;Rate per period:</source>
        <translation>&amp;Tasso per periodo:</translation>
    </message>
    <message>
        <source>&amp;Number of periods:</source>
        <translation>&amp;Numero di periodi:</translation>
    </message>
    <message>
        <source>&amp;Present value:</source>
        <translation>Valore attua&amp;le:</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>T&amp;ipo:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Rata:</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Totali:</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Piano di ammortamento</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>&amp;Esporta immagine...</translation>
    </message>
    <message>
        <source>Export &amp;Table as CSV...</source>
        <translation>Esporta &amp;tabella come CSV...</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copia immagine</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>From and To must be numbers, From below To.</source>
        <translation>Da e A devono essere numeri, Da minore di A.</translation>
    </message>
    <message>
        <source>The range of Y must be two numbers, the first below the second.</source>
        <translation>L&apos;intervallo di Y deve essere di due numeri, il primo minore del secondo.</translation>
    </message>
    <message>
        <source>paid %1, interest %2, principal %3</source>
        <translation>pagato %1, interessi %2, capitale %3</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Esporta immagine</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Immagine PNG (*.png);;Immagine SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Esporta tabella</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabella CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Vista iniziale</translation>
    </message>
    <message>
        <source>F&amp;uture value:</source>
        <translation>Valore f&amp;uturo:</translation>
    </message>
    <message>
        <source>Degrees (Deg)</source>
        <translation>Gradi (Deg)</translation>
    </message>
    <message>
        <source>Radians (Rad)</source>
        <translation>Radianti (Rad)</translation>
    </message>
    <message>
        <source>Gradians (Grad)</source>
        <translation>Gradi centesimali (Grad)</translation>
    </message>
    <message>
        <source>Angle unit:</source>
        <extracomment>the calculator&apos;s angle unit, which the trigonometric functions of the plot use</extracomment>
        <translation>Unità angolare:</translation>
    </message>
    <message>
        <source>loan</source>
        <extracomment>default file names, without their suffix</extracomment>
        <translation>prestito</translation>
    </message>
    <message>
        <source>plot</source>
        <translation>grafico</translation>
    </message>
</context>
</TS>
