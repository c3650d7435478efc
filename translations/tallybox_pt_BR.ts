<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>main</name>
    <message>
        <source>Shows the program in the language &lt;code&gt; (de, en, ...) instead of the user&apos;s language.</source>
        <translation>Mostra o programa no idioma &lt;código&gt; (de, en, …) em vez do idioma do usuário.</translation>
    </message>
    <message>
        <source>code</source>
        <comment>placeholder of --lang</comment>
        <translation>código</translation>
    </message>
    <message>
        <source>Tallybox, an expression calculator.</source>
        <translation>Tallybox, uma calculadora de expressões.</translation>
    </message>
    <message>
        <source>Start with this keypad: standard, scientific, financial, statistical or extended.</source>
        <extracomment>The layout names stay English: they are what --layout takes.</extracomment>
        <translation>Iniciar com este teclado: standard, scientific, financial, statistical ou extended.</translation>
    </message>
    <message>
        <source>keypad</source>
        <comment>placeholder of --layout</comment>
        <translation>teclado</translation>
    </message>
    <message>
        <source>Start from the default settings.</source>
        <translation>Iniciar com as configurações padrão.</translation>
    </message>
    <message>
        <source>tallybox: unknown keypad layout &apos;%1&apos; (use %2)</source>
        <translation>tallybox: teclado “%1” desconhecido (use %2)</translation>
    </message>
</context>
<context>
    <name>tallybox::TAboutBox</name>
    <message>
        <source>About Tallybox</source>
        <translation>Sobre o Tallybox</translation>
    </message>
    <message>
        <source>Expression calculator</source>
        <translation>Calculadora de expressões</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>© 2026 The Tallybox authors</source>
        <translation>© 2026 Os autores do Tallybox</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>Licença MIT</translation>
    </message>
</context>
<context>
    <name>tallybox::TCalcDisplay</name>
    <message>
        <source>Evaluated expression</source>
        <translation>Expressão calculada</translation>
    </message>
    <message>
        <source>Angle unit in use</source>
        <translation>Unidade de ângulo em uso</translation>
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
        <translation>Expressão</translation>
    </message>
    <message>
        <source>Display</source>
        <comment>the calculator&apos;s result display</comment>
        <translation>Visor</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unidade de ângulo</translation>
    </message>
    <message>
        <source>Function modifiers</source>
        <translation>Funções inversas e hiperbólicas</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosseno</translation>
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
        <translation>Cosseno hiperbólico</translation>
    </message>
    <message>
        <source>Hyperbolic tangent</source>
        <translation>Tangente hiperbólica</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arco seno</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arco cosseno</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arco tangente</translation>
    </message>
    <message>
        <source>Inverse hyperbolic sine</source>
        <translation>Arco seno hiperbólico</translation>
    </message>
    <message>
        <source>Inverse hyperbolic cosine</source>
        <translation>Arco cosseno hiperbólico</translation>
    </message>
    <message>
        <source>Inverse hyperbolic tangent</source>
        <translation>Arco tangente hiperbólica</translation>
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
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Científica</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>Financeira</translation>
    </message>
    <message>
        <source>Statistical</source>
        <translation>Estatística</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Estendida</translation>
    </message>
    <message>
        <source>Tallybox: %1</source>
        <translation>Tallybox: %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Tópicos da Ajuda</translation>
    </message>
    <message>
        <source>&amp;About Tallybox</source>
        <translation>&amp;Sobre o Tallybox</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Limpar &amp;histórico</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Extended</source>
        <translation>Es&amp;tendida</translation>
    </message>
    <message>
        <source>&amp;Financial</source>
        <translation>&amp;Financeira</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Científica</translation>
    </message>
    <message>
        <source>S&amp;tandard</source>
        <translation>&amp;Padrão</translation>
    </message>
    <message>
        <source>St&amp;atistical</source>
        <translation>&amp;Estatística</translation>
    </message>
    <message>
        <source>&amp;Degrees</source>
        <translation>&amp;Graus (Deg)</translation>
    </message>
    <message>
        <source>&amp;Radians</source>
        <translation>&amp;Radianos (Rad)</translation>
    </message>
    <message>
        <source>&amp;Grads</source>
        <translation>Gra&amp;dos (Grad)</translation>
    </message>
    <message>
        <source>&amp;Inverse</source>
        <translation>&amp;Inversa</translation>
    </message>
    <message>
        <source>H&amp;yperbolic</source>
        <translation>&amp;Hiperbólica</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>Hi&amp;stórico</translation>
    </message>
    <message>
        <source>%1 : error: %2</source>
        <translation>%1 : erro: %2</translation>
    </message>
    <message>
        <source>Copy &amp;Result</source>
        <translation>Copiar &amp;resultado</translation>
    </message>
    <message>
        <source>Copy &amp;Expression</source>
        <translation>Copiar &amp;expressão</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found.</source>
        <translation>O arquivo de ajuda %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>Tallybox Help</source>
        <translation>Ajuda do Tallybox</translation>
    </message>
    <message>
        <source>&amp;Plot...</source>
        <translation>Gráfic&amp;o...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>F&amp;unctions</source>
        <translation>F&amp;unções</translation>
    </message>
    <message>
        <source>Result Pre&amp;view</source>
        <translation>Pré&amp;via do resultado</translation>
    </message>
    <message>
        <source>Clear all %1 entries?</source>
        <translation>Limpar todas as %1 entradas?</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funções</translation>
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
        <translation>Sugestões</translation>
    </message>
</context>
<context>
    <name>tallybox::TFunctionsView</name>
    <message>
        <source>Mathematics</source>
        <translation>Matemática</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>Financeiras</translation>
    </message>
    <message>
        <source>Statistical</source>
        <translation>Estatísticas</translation>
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
        <translation>Conversão de unidades</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Numerals and words</source>
        <translation>Numerais e por extenso</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funções</translation>
    </message>
    <message>
        <source>Filter functions</source>
        <translation>Filtrar funções</translation>
    </message>
    <message>
        <source>Example: %1 gives %2</source>
        <translation>Exemplo: %1 resulta em %2</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Programa hospedeiro</translation>
    </message>
</context>
<context>
    <name>tallybox::THelpBrowser</name>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Localizar:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Próximo</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
</context>
<context>
    <name>tallybox::THistory</name>
    <message>
        <source>The history file %1 cannot be read.</source>
        <translation>O arquivo de histórico %1 não pode ser lido.</translation>
    </message>
    <message>
        <source>The history file could not be read; it was kept as %1.</source>
        <translation>O arquivo de histórico não pôde ser lido; ele foi guardado como %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged entries were skipped.</source>
        <translation>
            <numerusform>%n entrada danificada foi ignorada.</numerusform>
            <numerusform>%n entradas danificadas foram ignoradas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged entries were skipped; the file was kept as %1.</source>
        <translation>
            <numerusform>%n entrada danificada foi ignorada; o arquivo foi guardado como %1.</numerusform>
            <numerusform>%n entradas danificadas foram ignoradas; o arquivo foi guardado como %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history cannot be saved in %1; new entries last until Tallybox closes.</source>
        <translation>Não é possível salvar o histórico em %1; as novas entradas duram até o Tallybox ser fechado.</translation>
    </message>
    <message>
        <source>Angle unit: %1</source>
        <translation>Unidade de ângulo: %1</translation>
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
        <translation>O idioma do sistema</translation>
    </message>
    <message>
        <source>&amp;Language of the windows and the help:</source>
        <translation>&amp;Idioma das janelas e da ajuda:</translation>
    </message>
    <message>
        <source>Tallybox speaks the chosen language from its next start.</source>
        <translation>O Tallybox usará o idioma escolhido a partir da próxima inicialização.</translation>
    </message>
</context>
<context>
    <name>tallybox::keypad</name>
    <message>
        <source>Clear the expression</source>
        <translation>Limpar a expressão</translation>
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
        <translation>Somar</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrair</translation>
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
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Separador de argumentos</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Abre parênteses</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Fecha parênteses</translation>
    </message>
    <message>
        <source>Variable X</source>
        <translation>Variável X</translation>
    </message>
    <message>
        <source>Variable Y</source>
        <translation>Variável Y</translation>
    </message>
    <message>
        <source>Variable Z</source>
        <translation>Variável Z</translation>
    </message>
    <message>
        <source>Store the result in X</source>
        <translation>Armazenar o resultado em X</translation>
    </message>
    <message>
        <source>Store the result in Y</source>
        <translation>Armazenar o resultado em Y</translation>
    </message>
    <message>
        <source>Store the result in Z</source>
        <translation>Armazenar o resultado em Z</translation>
    </message>
    <message>
        <source>Evaluate the expression</source>
        <translation>Calcular a expressão</translation>
    </message>
    <message>
        <source>Change the sign of the result</source>
        <translation>Trocar o sinal do resultado</translation>
    </message>
    <message>
        <source>Reciprocal of the result</source>
        <translation>Inverso do resultado</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Power: x to the power y</source>
        <translation>Potência: x elevado a y</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Raiz quadrada</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritmo natural</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>Logaritmo em uma base</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Fatorial</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosseno</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Exponential function</source>
        <translation>Função exponencial</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>Valor absoluto</translation>
    </message>
    <message>
        <source>Truncate to a whole number</source>
        <translation>Truncar para um número inteiro</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Sinal</translation>
    </message>
    <message>
        <source>Inverse functions on the sin, cos and tan keys</source>
        <translation>Funções inversas nas teclas sin, cos e tan</translation>
    </message>
    <message>
        <source>Hyperbolic functions on the sin, cos and tan keys</source>
        <translation>Funções hiperbólicas nas teclas sin, cos e tan</translation>
    </message>
    <message>
        <source>Angles in degrees</source>
        <translation>Ângulos em graus</translation>
    </message>
    <message>
        <source>Angles in radians</source>
        <translation>Ângulos em radianos</translation>
    </message>
    <message>
        <source>Angles in gradians</source>
        <translation>Ângulos em grados</translation>
    </message>
    <message>
        <source>Fixed declining balance depreciation</source>
        <translation>Depreciação por saldo decrescente fixo</translation>
    </message>
    <message>
        <source>Number of periods</source>
        <translation>Número de períodos</translation>
    </message>
    <message>
        <source>Interest rate per period</source>
        <translation>Taxa de juros por período</translation>
    </message>
    <message>
        <source>Credit card type</source>
        <translation>Tipo de cartão de crédito</translation>
    </message>
    <message>
        <source>Double declining balance depreciation</source>
        <translation>Depreciação por saldo decrescente duplo</translation>
    </message>
    <message>
        <source>Payment per period</source>
        <translation>Pagamento por período</translation>
    </message>
    <message>
        <source>Straight-line depreciation</source>
        <translation>Depreciação linear</translation>
    </message>
    <message>
        <source>Future value</source>
        <translation>Valor futuro</translation>
    </message>
    <message>
        <source>Principal part of a payment</source>
        <translation>Amortização de um pagamento</translation>
    </message>
    <message>
        <source>Sum-of-years&apos; digits depreciation</source>
        <translation>Depreciação por soma dos dígitos dos anos</translation>
    </message>
    <message>
        <source>Interest part of a payment</source>
        <translation>Juros de um pagamento</translation>
    </message>
    <message>
        <source>Present value</source>
        <translation>Valor presente</translation>
    </message>
    <message>
        <source>Variable declining balance depreciation</source>
        <translation>Depreciação por saldo decrescente variável</translation>
    </message>
    <message>
        <source>Average absolute deviation</source>
        <translation>Desvio médio absoluto</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Standard deviation of a sample</source>
        <translation>Desvio padrão de uma amostra</translation>
    </message>
    <message>
        <source>Number of combinations</source>
        <translation>Número de combinações</translation>
    </message>
    <message>
        <source>Smallest value</source>
        <translation>Menor valor</translation>
    </message>
    <message>
        <source>Standard deviation of a population</source>
        <translation>Desvio padrão de uma população</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Curtose</translation>
    </message>
    <message>
        <source>Most frequent value</source>
        <translation>Valor mais frequente</translation>
    </message>
    <message>
        <source>Variance of a sample</source>
        <translation>Variância de uma amostra</translation>
    </message>
    <message>
        <source>Largest value</source>
        <translation>Maior valor</translation>
    </message>
    <message>
        <source>Number of permutations</source>
        <translation>Número de permutações</translation>
    </message>
    <message>
        <source>Variance of a population</source>
        <translation>Variância de uma população</translation>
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
        <translation>Cosseno hiperbólico</translation>
    </message>
    <message>
        <source>Hyperbolic tangent</source>
        <translation>Tangente hiperbólica</translation>
    </message>
    <message>
        <source>Inverse functions on the trigonometric keys</source>
        <translation>Funções inversas nas teclas trigonométricas</translation>
    </message>
    <message>
        <source>Delete the character before the caret</source>
        <translation>Apagar o caractere antes do cursor</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::PictureExport</name>
    <message>
        <source>Tallybox plot</source>
        <translation>Gráfico do Tallybox</translation>
    </message>
    <message>
        <source>%1: the file name must end in .png or .svg</source>
        <translation>%1: o nome do arquivo deve terminar em .png ou .svg</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::PlotCommand</name>
    <message>
        <source>Plot this expression of X (up to three times).</source>
        <translation>Plotar esta expressão em X (até três vezes).</translation>
    </message>
    <message>
        <source>expression</source>
        <comment>placeholder of an option</comment>
        <translation>expressão</translation>
    </message>
    <message>
        <source>The plot&apos;s X starts here (default -10).</source>
        <translation>Aqui começa o X do gráfico (padrão -10).</translation>
    </message>
    <message>
        <source>number</source>
        <comment>placeholder of an option</comment>
        <translation>número</translation>
    </message>
    <message>
        <source>The plot&apos;s X ends here (default 10).</source>
        <translation>Aqui termina o X do gráfico (padrão 10).</translation>
    </message>
    <message>
        <source>Angle unit of the plot: deg, rad or grad.</source>
        <translation>Unidade de ângulo do gráfico: deg, rad ou grad.</translation>
    </message>
    <message>
        <source>unit</source>
        <comment>placeholder of an option</comment>
        <translation>unidade</translation>
    </message>
    <message>
        <source>Write the plot to this .png or .svg file, show no window.</source>
        <translation>Gravar o gráfico neste arquivo .png ou .svg, sem mostrar janela.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>placeholder of an option</comment>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Size of the exported picture (default 800x600).</source>
        <translation>Tamanho da imagem exportada (padrão 800x600).</translation>
    </message>
    <message>
        <source>WxH</source>
        <comment>placeholder of an option</comment>
        <translation>LxA</translation>
    </message>
    <message>
        <source>--plot needs --export FILE.png or FILE.svg</source>
        <translation>--plot precisa de --export ARQUIVO.png ou ARQUIVO.svg</translation>
    </message>
    <message>
        <source>--export needs at least one --plot EXPRESSION</source>
        <translation>--export precisa de pelo menos um --plot EXPRESSÃO</translation>
    </message>
    <message>
        <source>at most %1 expressions can be plotted</source>
        <translation>no máximo %1 expressões podem ser plotadas</translation>
    </message>
    <message>
        <source>--from: not a number: %1</source>
        <translation>--from: não é um número: %1</translation>
    </message>
    <message>
        <source>--to: not a number: %1</source>
        <translation>--to: não é um número: %1</translation>
    </message>
    <message>
        <source>--from must be below --to</source>
        <translation>--from deve ser menor que --to</translation>
    </message>
    <message>
        <source>--angle: use deg, rad or grad, not %1</source>
        <translation>--angle: use deg, rad ou grad, não %1</translation>
    </message>
    <message>
        <source>--size: WIDTHxHEIGHT from 100x80 to 10000x10000, not %1</source>
        <translation>--size: LARGURAxALTURA de 100x80 a 10000x10000, não %1</translation>
    </message>
    <message>
        <source>no value in the range is a number</source>
        <translation>nenhum valor do intervalo é um número</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::TLoanChart</name>
    <message>
        <source>Principal</source>
        <translation>Amortização</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Juros</translation>
    </message>
    <message>
        <source>Interest and principal per period</source>
        <translation>Juros e amortização por período</translation>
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
        <translation>Parcela</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Juros</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Amortiz.</translation>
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
        <translation>Gráfico de função</translation>
    </message>
    <message>
        <source>X = %1</source>
        <translation>X = %1</translation>
    </message>
    <message>
        <source>f%1 = none</source>
        <extracomment>f1, f2, f3: the curves of Function 1, 2, 3</extracomment>
        <translation>f%1 = nenhum valor</translation>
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
        <translation>Taxa</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Períodos</translation>
    </message>
    <message>
        <source>Present value</source>
        <translation>Valor presente</translation>
    </message>
    <message>
        <source>Future value</source>
        <translation>Valor futuro</translation>
    </message>
    <message>
        <source>At a rate of 0 pmt, ipmt and ppmt give no result; the schedule has no interest.</source>
        <translation>Com taxa 0, pmt, ipmt e ppmt não dão resultado; a tabela não tem juros.</translation>
    </message>
    <message>
        <source>a whole number from 1 to %1</source>
        <translation>um número inteiro de 1 a %1</translation>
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
        <translation>Função</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Empréstimo</translation>
    </message>
    <message>
        <source>Function %1</source>
        <translation>Função %1</translation>
    </message>
    <message>
        <source>Function &amp;%1:</source>
        <translation>Função &amp;%1:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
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
        <translation>Y de</translation>
    </message>
    <message>
        <source>Y to</source>
        <translation>Y até</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Values under the pointer</source>
        <translation>Valores sob o ponteiro</translation>
    </message>
    <message>
        <source>Function %1: %2</source>
        <translation>Função %1: %2</translation>
    </message>
    <message>
        <source>Rate per period</source>
        <translation>Taxa por período</translation>
    </message>
    <message>
        <source>Number of periods</source>
        <translation>Número de períodos</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>0: at the end of each period</source>
        <translation>0: no fim de cada período</translation>
    </message>
    <message>
        <source>1: at the beginning of each period</source>
        <translation>1: no início de cada período</translation>
    </message>
    <message>
        <source>&amp;Rate per period:</source>
        <translation>&amp;Taxa por período:</translation>
    </message>
    <message>
        <source>&amp;Number of periods:</source>
        <translation>&amp;Número de períodos:</translation>
    </message>
    <message>
        <source>&amp;Present value:</source>
        <translation>Valor &amp;presente:</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>T&amp;ipo:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Parcela:</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Totais:</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tabela de amortização</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>&amp;Exportar imagem...</translation>
    </message>
    <message>
        <source>Export &amp;Table as CSV...</source>
        <translation>Exportar &amp;tabela como CSV...</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copiar imagem</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>From and To must be numbers, From below To.</source>
        <translation>De e Até devem ser números, De menor que Até.</translation>
    </message>
    <message>
        <source>The range of Y must be two numbers, the first below the second.</source>
        <translation>O intervalo de Y deve ser dois números, o primeiro menor que o segundo.</translation>
    </message>
    <message>
        <source>paid %1, interest %2, principal %3</source>
        <translation>pago %1, juros %2, amortização %3</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exportar imagem</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Imagem PNG (*.png);;Imagem SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Exportar tabela</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabela CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>Visão &amp;inicial</translation>
    </message>
    <message>
        <source>F&amp;uture value:</source>
        <translation>Valor &amp;futuro:</translation>
    </message>
    <message>
        <source>Degrees (Deg)</source>
        <translation>Graus (Deg)</translation>
    </message>
    <message>
        <source>Radians (Rad)</source>
        <translation>Radianos (Rad)</translation>
    </message>
    <message>
        <source>Gradians (Grad)</source>
        <translation>Grados (Grad)</translation>
    </message>
    <message>
        <source>Angle unit:</source>
        <extracomment>the calculator&apos;s angle unit, which the trigonometric functions of the plot use</extracomment>
        <translation>Unidade de ângulo:</translation>
    </message>
    <message>
        <source>loan</source>
        <extracomment>default file names, without their suffix</extracomment>
        <translation>emprestimo</translation>
    </message>
    <message>
        <source>plot</source>
        <translation>grafico</translation>
    </message>
</context>
</TS>
