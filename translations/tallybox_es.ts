<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>main</name>
    <message>
        <source>Shows the program in the language &lt;code&gt; (de, en, ...) instead of the user&apos;s language.</source>
        <translation>Muestra el programa en el idioma &lt;code&gt; (de, en, es…) en lugar del idioma del usuario.</translation>
    </message>
    <message>
        <source>code</source>
        <comment>placeholder of --lang</comment>
        <translation>código</translation>
    </message>
    <message>
        <source>Start with this keypad: standard, scientific, financial, statistical or extended.</source>
        <extracomment>The layout names stay English: they are what --layout takes.</extracomment>
        <translation>Iniciar con este teclado: standard, scientific, financial, statistical o extended.</translation>
    </message>
    <message>
        <source>keypad</source>
        <comment>placeholder of --layout</comment>
        <translation>teclado</translation>
    </message>
    <message>
        <source>Start from the default settings.</source>
        <translation>Iniciar con la configuración predeterminada.</translation>
    </message>
    <message>
        <source>Tallybox, an expression calculator.</source>
        <translation>Tallybox, una calculadora de expresiones.</translation>
    </message>
    <message>
        <source>tallybox: unknown keypad layout &apos;%1&apos; (use %2)</source>
        <translation>tallybox: teclado desconocido «%1» (use %2)</translation>
    </message>
</context>
<context>
    <name>tallybox::TAboutBox</name>
    <message>
        <source>About Tallybox</source>
        <translation>Acerca de Tallybox</translation>
    </message>
    <message>
        <source>Expression calculator</source>
        <translation>Calculadora de expresiones</translation>
    </message>
    <message>
        <source>© 2026 The Tallybox authors</source>
        <translation>© 2026 Los autores de Tallybox</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>Licencia MIT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>tallybox::TCalcDisplay</name>
    <message>
        <source>Evaluated expression</source>
        <translation>Expresión calculada</translation>
    </message>
    <message>
        <source>Angle unit in use</source>
        <translation>Unidad de ángulo en uso</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
</context>
<context>
    <name>tallybox::TCalcForm</name>
    <message>
        <source>Expression</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>Display</source>
        <comment>the calculator&apos;s result display</comment>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unidad de ángulo</translation>
    </message>
    <message>
        <source>Function modifiers</source>
        <translation>Funciones inversas e hiperbólicas</translation>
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
        <translation>Seno hiperbólico</translation>
    </message>
    <message>
        <source>Hyperbolic cosine</source>
        <translation>Coseno hiperbólico</translation>
    </message>
    <message>
        <source>Hyperbolic tangent</source>
        <translation>Tangente hiperbólica</translation>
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
        <translation>Seno hiperbólico inverso</translation>
    </message>
    <message>
        <source>Inverse hyperbolic cosine</source>
        <translation>Coseno hiperbólico inverso</translation>
    </message>
    <message>
        <source>Inverse hyperbolic tangent</source>
        <translation>Tangente hiperbólica inversa</translation>
    </message>
</context>
<context>
    <name>tallybox::TCalcPanel</name>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
</context>
<context>
    <name>tallybox::TCalculatorDlg</name>
    <message>
        <source>Tallybox: %1</source>
        <translation>Tallybox: %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;About Tallybox</source>
        <translation>&amp;Acerca de Tallybox</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Borrar el &amp;historial</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Degrees</source>
        <translation>&amp;Grados (Deg)</translation>
    </message>
    <message>
        <source>&amp;Radians</source>
        <translation>&amp;Radianes (Rad)</translation>
    </message>
    <message>
        <source>&amp;Grads</source>
        <translation>Gra&amp;dianes (Grad)</translation>
    </message>
    <message>
        <source>&amp;Inverse</source>
        <translation>Funciones &amp;inversas</translation>
    </message>
    <message>
        <source>H&amp;yperbolic</source>
        <translation>Funciones &amp;hiperbólicas</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>Hist&amp;orial</translation>
    </message>
    <message>
        <source>&amp;Plot...</source>
        <translation>Re&amp;presentación gráfica...</translation>
    </message>
    <message>
        <source>F&amp;unctions</source>
        <translation>F&amp;unciones</translation>
    </message>
    <message>
        <source>Result Pre&amp;view</source>
        <translation>&amp;Vista previa del resultado</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Clear all %1 entries?</source>
        <translation>¿Borrar las %1 entradas?</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Copy &amp;Result</source>
        <translation>Copiar el &amp;resultado</translation>
    </message>
    <message>
        <source>Copy &amp;Expression</source>
        <translation>Copiar la &amp;expresión</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found.</source>
        <translation>No se encuentra el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>Tallybox Help</source>
        <translation>Ayuda de Tallybox</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>%1 : error: %2</source>
        <translation>%1 : error: %2</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>S&amp;tandard</source>
        <translation>E&amp;stándar</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Científico</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Científico</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>Financiero</translation>
    </message>
    <message>
        <source>&amp;Financial</source>
        <translation>&amp;Financiero</translation>
    </message>
    <message>
        <source>Statistical</source>
        <translation>Estadístico</translation>
    </message>
    <message>
        <source>St&amp;atistical</source>
        <translation>Es&amp;tadístico</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Extendido</translation>
    </message>
    <message>
        <source>&amp;Extended</source>
        <translation>&amp;Extendido</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
    </message>
</context>
<context>
    <name>tallybox::TCompletion</name>
    <message>
        <source>Completions</source>
        <translation>Sugerencias</translation>
    </message>
</context>
<context>
    <name>tallybox::TFunctionsView</name>
    <message>
        <source>Mathematics</source>
        <translation>Matemáticas</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>Finanzas</translation>
    </message>
    <message>
        <source>Statistical</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Logical</source>
        <translation>Lógicas</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Unit conversion</source>
        <translation>Conversión de unidades</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Numerals and words</source>
        <translation>Números romanos y en letras</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>Filter functions</source>
        <translation>Filtrar funciones</translation>
    </message>
    <message>
        <source>Example: %1 gives %2</source>
        <translation>Ejemplo: %1 da %2</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Programa anfitrión</translation>
    </message>
</context>
<context>
    <name>tallybox::THelpBrowser</name>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
</context>
<context>
    <name>tallybox::THistory</name>
    <message>
        <source>The history file %1 cannot be read.</source>
        <translation>No se puede leer el archivo de historial %1.</translation>
    </message>
    <message>
        <source>The history file could not be read; it was kept as %1.</source>
        <translation>No se pudo leer el archivo de historial; se conservó como %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged entries were skipped.</source>
        <translation>
            <numerusform>Se omitió %n entrada dañada.</numerusform>
            <numerusform>Se omitieron %n entradas dañadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged entries were skipped; the file was kept as %1.</source>
        <translation>
            <numerusform>Se omitió %n entrada dañada; el archivo se conservó como %1.</numerusform>
            <numerusform>Se omitieron %n entradas dañadas; el archivo se conservó como %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history cannot be saved in %1; new entries last until Tallybox closes.</source>
        <translation>No se puede guardar el historial en %1; las entradas nuevas se perderán al cerrar Tallybox.</translation>
    </message>
    <message>
        <source>Angle unit: %1</source>
        <translation>Unidad de ángulo: %1</translation>
    </message>
</context>
<context>
    <name>tallybox::TLanguageDlg</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>El idioma del sistema</translation>
    </message>
    <message>
        <source>&amp;Language of the windows and the help:</source>
        <translation>&amp;Idioma de las ventanas y de la ayuda:</translation>
    </message>
    <message>
        <source>Tallybox speaks the chosen language from its next start.</source>
        <translation>Tallybox usará el idioma elegido a partir del próximo inicio.</translation>
    </message>
</context>
<context>
    <name>tallybox::keypad</name>
    <message>
        <source>Delete the character before the caret</source>
        <translation>Borrar el carácter antes del cursor</translation>
    </message>
    <message>
        <source>Clear the expression</source>
        <translation>Borrar la expresión</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>Dígito 0</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Dígito 1</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Dígito 2</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Dígito 3</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Dígito 4</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Dígito 5</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Dígito 6</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Dígito 7</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Dígito 8</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Dígito 9</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Separador de argumentos</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Abrir paréntesis</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Cerrar paréntesis</translation>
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
        <translation>Guardar el resultado en X</translation>
    </message>
    <message>
        <source>Store the result in Y</source>
        <translation>Guardar el resultado en Y</translation>
    </message>
    <message>
        <source>Store the result in Z</source>
        <translation>Guardar el resultado en Z</translation>
    </message>
    <message>
        <source>Evaluate the expression</source>
        <translation>Calcular la expresión</translation>
    </message>
    <message>
        <source>Change the sign of the result</source>
        <translation>Cambiar el signo del resultado</translation>
    </message>
    <message>
        <source>Reciprocal of the result</source>
        <translation>Inverso del resultado</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Power: x to the power y</source>
        <translation>Potencia: x elevado a y</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritmo natural</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>Logaritmo en una base</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Factorial</translation>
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
        <translation>Función exponencial</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>Valor absoluto</translation>
    </message>
    <message>
        <source>Truncate to a whole number</source>
        <translation>Truncar a un número entero</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signo</translation>
    </message>
    <message>
        <source>Inverse functions on the sin, cos and tan keys</source>
        <translation>Funciones inversas en las teclas sin, cos y tan</translation>
    </message>
    <message>
        <source>Hyperbolic functions on the sin, cos and tan keys</source>
        <translation>Funciones hiperbólicas en las teclas sin, cos y tan</translation>
    </message>
    <message>
        <source>Angles in degrees</source>
        <translation>Ángulos en grados</translation>
    </message>
    <message>
        <source>Angles in radians</source>
        <translation>Ángulos en radianes</translation>
    </message>
    <message>
        <source>Angles in gradians</source>
        <translation>Ángulos en gradianes</translation>
    </message>
    <message>
        <source>Fixed declining balance depreciation</source>
        <translation>Amortización por saldo decreciente fijo</translation>
    </message>
    <message>
        <source>Number of periods</source>
        <translation>Número de períodos</translation>
    </message>
    <message>
        <source>Interest rate per period</source>
        <translation>Tasa de interés por período</translation>
    </message>
    <message>
        <source>Credit card type</source>
        <translation>Tipo de tarjeta de crédito</translation>
    </message>
    <message>
        <source>Double declining balance depreciation</source>
        <translation>Amortización por doble saldo decreciente</translation>
    </message>
    <message>
        <source>Payment per period</source>
        <translation>Pago por período</translation>
    </message>
    <message>
        <source>Straight-line depreciation</source>
        <translation>Amortización lineal</translation>
    </message>
    <message>
        <source>Future value</source>
        <translation>Valor futuro</translation>
    </message>
    <message>
        <source>Principal part of a payment</source>
        <translation>Parte de capital de un pago</translation>
    </message>
    <message>
        <source>Sum-of-years&apos; digits depreciation</source>
        <translation>Amortización por suma de dígitos de los años</translation>
    </message>
    <message>
        <source>Interest part of a payment</source>
        <translation>Parte de intereses de un pago</translation>
    </message>
    <message>
        <source>Present value</source>
        <translation>Valor actual</translation>
    </message>
    <message>
        <source>Variable declining balance depreciation</source>
        <translation>Amortización por saldo decreciente variable</translation>
    </message>
    <message>
        <source>Average absolute deviation</source>
        <translation>Desviación absoluta media</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Standard deviation of a sample</source>
        <translation>Desviación estándar de una muestra</translation>
    </message>
    <message>
        <source>Number of combinations</source>
        <translation>Número de combinaciones</translation>
    </message>
    <message>
        <source>Smallest value</source>
        <translation>Valor mínimo</translation>
    </message>
    <message>
        <source>Standard deviation of a population</source>
        <translation>Desviación estándar de una población</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Curtosis</translation>
    </message>
    <message>
        <source>Most frequent value</source>
        <translation>Valor más frecuente</translation>
    </message>
    <message>
        <source>Variance of a sample</source>
        <translation>Varianza de una muestra</translation>
    </message>
    <message>
        <source>Largest value</source>
        <translation>Valor máximo</translation>
    </message>
    <message>
        <source>Number of permutations</source>
        <translation>Número de permutaciones</translation>
    </message>
    <message>
        <source>Variance of a population</source>
        <translation>Varianza de una población</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logaritmo decimal</translation>
    </message>
    <message>
        <source>Hyperbolic sine</source>
        <translation>Seno hiperbólico</translation>
    </message>
    <message>
        <source>Hyperbolic cosine</source>
        <translation>Coseno hiperbólico</translation>
    </message>
    <message>
        <source>Hyperbolic tangent</source>
        <translation>Tangente hiperbólica</translation>
    </message>
    <message>
        <source>Inverse functions on the trigonometric keys</source>
        <translation>Funciones inversas en las teclas trigonométricas</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::PictureExport</name>
    <message>
        <source>Tallybox plot</source>
        <translation>Gráfico de Tallybox</translation>
    </message>
    <message>
        <source>%1: the file name must end in .png or .svg</source>
        <translation>%1: el nombre del archivo debe terminar en .png o .svg</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::PlotCommand</name>
    <message>
        <source>no value in the range is a number</source>
        <translation>ningún valor del intervalo es un número</translation>
    </message>
    <message>
        <source>Plot this expression of X (up to three times).</source>
        <translation>Representar esta expresión en X (hasta tres veces).</translation>
    </message>
    <message>
        <source>expression</source>
        <comment>placeholder of an option</comment>
        <translation>expresión</translation>
    </message>
    <message>
        <source>The plot&apos;s X starts here (default -10).</source>
        <translation>Aquí empieza X en el gráfico (predeterminado -10).</translation>
    </message>
    <message>
        <source>number</source>
        <comment>placeholder of an option</comment>
        <translation>número</translation>
    </message>
    <message>
        <source>The plot&apos;s X ends here (default 10).</source>
        <translation>Aquí termina X en el gráfico (predeterminado 10).</translation>
    </message>
    <message>
        <source>Angle unit of the plot: deg, rad or grad.</source>
        <translation>Unidad de ángulo del gráfico: deg, rad o grad.</translation>
    </message>
    <message>
        <source>unit</source>
        <comment>placeholder of an option</comment>
        <translation>unidad</translation>
    </message>
    <message>
        <source>Write the plot to this .png or .svg file, show no window.</source>
        <translation>Escribir el gráfico en este archivo .png o .svg, sin mostrar ninguna ventana.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>placeholder of an option</comment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Size of the exported picture (default 800x600).</source>
        <translation>Tamaño de la imagen exportada (predeterminado 800x600).</translation>
    </message>
    <message>
        <source>WxH</source>
        <comment>placeholder of an option</comment>
        <translation>AnxAl</translation>
    </message>
    <message>
        <source>--plot needs --export FILE.png or FILE.svg</source>
        <translation>--plot necesita --export ARCHIVO.png o ARCHIVO.svg</translation>
    </message>
    <message>
        <source>--export needs at least one --plot EXPRESSION</source>
        <translation>--export necesita al menos un --plot EXPRESIÓN</translation>
    </message>
    <message>
        <source>at most %1 expressions can be plotted</source>
        <translation>se pueden representar como máximo %1 expresiones</translation>
    </message>
    <message>
        <source>--from: not a number: %1</source>
        <translation>--from: no es un número: %1</translation>
    </message>
    <message>
        <source>--to: not a number: %1</source>
        <translation>--to: no es un número: %1</translation>
    </message>
    <message>
        <source>--from must be below --to</source>
        <translation>--from debe ser menor que --to</translation>
    </message>
    <message>
        <source>--angle: use deg, rad or grad, not %1</source>
        <translation>--angle: use deg, rad o grad, no %1</translation>
    </message>
    <message>
        <source>--size: WIDTHxHEIGHT from 100x80 to 10000x10000, not %1</source>
        <translation>--size: ANCHOxALTO de 100x80 a 10000x10000, no %1</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::TLoanChart</name>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Interest and principal per period</source>
        <translation>Intereses y capital por período</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::TLoanModel</name>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Balance</source>
        <extracomment>what is still owed after the period</extracomment>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::TPlotView</name>
    <message>
        <source>Function plot</source>
        <translation>Gráfico de funciones</translation>
    </message>
    <message>
        <source>X = %1</source>
        <translation>X = %1</translation>
    </message>
    <message>
        <source>f%1 = none</source>
        <extracomment>f1, f2, f3: the curves of Function 1, 2, 3</extracomment>
        <translation>f%1 = sin valor</translation>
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
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Períodos</translation>
    </message>
    <message>
        <source>Present value</source>
        <translation>Valor actual</translation>
    </message>
    <message>
        <source>Future value</source>
        <translation>Valor futuro</translation>
    </message>
    <message>
        <source>At a rate of 0 pmt, ipmt and ppmt give no result; the schedule has no interest.</source>
        <translation>Con una tasa de 0, pmt, ipmt y ppmt no dan resultado; el cuadro de amortización no tiene intereses.</translation>
    </message>
    <message>
        <source>Degrees (Deg)</source>
        <translation>Grados (Deg)</translation>
    </message>
    <message>
        <source>Radians (Rad)</source>
        <translation>Radianes (Rad)</translation>
    </message>
    <message>
        <source>Gradians (Grad)</source>
        <translation>Gradianes (Grad)</translation>
    </message>
    <message>
        <source>a whole number from 1 to %1</source>
        <translation>un número entero de 1 a %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a field of the loan, then what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Préstamo</translation>
    </message>
    <message>
        <source>Function %1</source>
        <translation>Función %1</translation>
    </message>
    <message>
        <source>Function &amp;%1:</source>
        <translation>Función &amp;%1:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>A&amp;utomático</translation>
    </message>
    <message>
        <source>Y from</source>
        <translation>Y desde</translation>
    </message>
    <message>
        <source>Y to</source>
        <translation>Y hasta</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Angle unit:</source>
        <extracomment>the calculator&apos;s angle unit, which the trigonometric functions of the plot use</extracomment>
        <translation>Unidad de ángulo:</translation>
    </message>
    <message>
        <source>Values under the pointer</source>
        <translation>Valores bajo el puntero</translation>
    </message>
    <message>
        <source>Function %1: %2</source>
        <translation>Función %1: %2</translation>
    </message>
    <message>
        <source>Rate per period</source>
        <translation>Tasa por período</translation>
    </message>
    <message>
        <source>Number of periods</source>
        <translation>Número de períodos</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>0: at the end of each period</source>
        <translation>0: al final de cada período</translation>
    </message>
    <message>
        <source>1: at the beginning of each period</source>
        <translation>1: al principio de cada período</translation>
    </message>
    <message>
        <source>&amp;Rate per period:</source>
        <translation>&amp;Tasa por período:</translation>
    </message>
    <message>
        <source>&amp;Number of periods:</source>
        <translation>&amp;Número de períodos:</translation>
    </message>
    <message>
        <source>&amp;Present value:</source>
        <translation>Valor a&amp;ctual:</translation>
    </message>
    <message>
        <source>F&amp;uture value:</source>
        <translation>Valor &amp;futuro:</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>Venc&amp;imiento:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Pago:</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Totales:</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Cuadro de amortización</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>&amp;Exportar imagen...</translation>
    </message>
    <message>
        <source>Export &amp;Table as CSV...</source>
        <translation>Exportar &amp;tabla como CSV...</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>From and To must be numbers, From below To.</source>
        <translation>Desde y Hasta deben ser números, Desde menor que Hasta.</translation>
    </message>
    <message>
        <source>The range of Y must be two numbers, the first below the second.</source>
        <translation>El intervalo de Y debe ser dos números, el primero menor que el segundo.</translation>
    </message>
    <message>
        <source>paid %1, interest %2, principal %3</source>
        <translation>pagado %1, intereses %2, capital %3</translation>
    </message>
    <message>
        <source>loan</source>
        <extracomment>default file names, without their suffix</extracomment>
        <translation>prestamo</translation>
    </message>
    <message>
        <source>plot</source>
        <translation>grafico</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Imagen PNG (*.png);;Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Exportar tabla</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>Vista &amp;inicial</translation>
    </message>
</context>
</TS>
