<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>geometry::Messages</name>
    <message>
        <source>The number in box %1 is out of range.</source>
        <translation>O número na caixa %1 está fora do intervalo.</translation>
    </message>
    <message>
        <source>Box %1 does not hold a number:
&quot;%2&quot;</source>
        <translation>A caixa %1 não contém um número:
“%2”</translation>
    </message>
    <message>
        <source>The result is out of range.</source>
        <translation>O resultado está fora do intervalo.</translation>
    </message>
</context>
<context>
    <name>geometry::TAnswerBox</name>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>geometry::THelpWindow</name>
    <message>
        <source>Shapewright Help</source>
        <translation>Ajuda do Shapewright</translation>
    </message>
    <message>
        <source>Shapewright works out areas, perimeters, surface areas and volumes of common shapes, and the basic trigonometric functions of an angle. Choose a tool from the Tools menu. Each window has a section here; F1 in a window opens its section.</source>
        <translation>O Shapewright calcula áreas, perímetros, áreas de superfície e volumes de figuras comuns, e as funções trigonométricas básicas de um ângulo. Escolha uma ferramenta no menu Ferramentas. Cada janela tem uma seção aqui; F1 numa janela abre a seção dela.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perímetro</translation>
    </message>
    <message>
        <source>Surface Area</source>
        <translation>Área da superfície</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometria</translation>
    </message>
    <message>
        <source>Finding a dimension from the answer</source>
        <translation>Como achar uma medida a partir da resposta</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>The value of π</source>
        <translation>O valor de π</translation>
    </message>
    <message>
        <source>Using a shape window</source>
        <translation>Como usar uma janela de figuras</translation>
    </message>
    <message>
        <source>Choose a shape with the buttons across the top; on Surface Area and Volume a prism or a pyramid also needs its base. The picture shows which length each letter stands for. Type the lengths into the boxes A to D and press GO or Enter. An empty box counts as 0.</source>
        <translation>Escolha uma figura com os botões no alto; em Área da superfície e Volume, um prisma ou uma pirâmide também precisa da sua base. A imagem mostra qual comprimento cada letra representa. Digite os comprimentos nas caixas A a D e pressione IR ou Enter. Uma caixa vazia conta como 0.</translation>
    </message>
    <message>
        <source>The answer appears in the Answer box, and the line under it shows the working: the formula, the formula with your numbers, and the result. Ctrl+C copies the answer with its unit.</source>
        <translation>A resposta aparece na caixa Resposta, e a linha abaixo dela mostra o cálculo: a fórmula, a fórmula com os seus números e o resultado. Ctrl+C copia a resposta com a sua unidade.</translation>
    </message>
    <message>
        <source>Type numbers as your language writes them: 2.5 in English, 2,5 in German. A thousands separator is accepted only between groups of three digits, so 0,125 is never read as 125. Lengths cannot be negative, and a number of sides must be a whole number of at least 3: a message names the box that is wrong.</source>
        <translation>Digite os números como o seu idioma os escreve: 2.5 em inglês, 2,5 em português. Um separador de milhar só é aceito entre grupos de três dígitos, então 0,125 nunca é lido como 125. Comprimentos não podem ser negativos, e um número de lados deve ser um número inteiro de no mínimo 3: uma mensagem indica a caixa que está errada.</translation>
    </message>
    <message>
        <source>OK resets the window and hides it; Clear empties the boxes and the answer. Escape does what OK does.</source>
        <translation>OK reinicia a janela e a esconde; Zerar esvazia as caixas e a resposta. Esc faz o mesmo que OK.</translation>
    </message>
    <message>
        <source>The Trigonometry window gives the sine, cosine, tangent, cosecant, secant or cotangent of an angle in degrees. Type the angle, choose the function and the format of the answer, and press Calculate!.</source>
        <translation>A janela Trigonometria dá o seno, o cosseno, a tangente, a cossecante, a secante ou a cotangente de um ângulo em graus. Digite o ângulo, escolha a função e o formato da resposta, e pressione Calcular!.</translation>
    </message>
    <message>
        <source>Exact shows 4 decimals, More Exact 8 and Most Exact up to 15 significant digits. Angles such as 30, 45 or 90 degrees give the exact table values; where a function has no value, as the tangent of 90 degrees, the answer is Undefined.</source>
        <translation>Exato mostra 4 casas decimais, Mais exato 8 e O mais exato até 15 algarismos significativos. Ângulos como 30, 45 ou 90 graus dão os valores exatos das tabelas; onde uma função não tem valor, como a tangente de 90 graus, a resposta é Indefinido.</translation>
    </message>
    <message>
        <source>You can also work backwards. Leave exactly one box empty, type the answer you want into the Answer box and press GO. The empty box is filled with the dimension that gives that answer: the radius of a circle from its area, the height of a cylinder from its volume, a side from a perimeter, and so on for every box of every shape.</source>
        <translation>Também dá para fazer o caminho inverso. Deixe exatamente uma caixa vazia, digite a resposta desejada na caixa Resposta e pressione IR. A caixa vazia é preenchida com a medida que dá essa resposta: o raio de um círculo a partir da sua área, a altura de um cilindro a partir do seu volume, um lado a partir de um perímetro, e assim por diante para cada caixa de cada figura.</translation>
    </message>
    <message>
        <source>The working line shows the formula worked backwards for that box, for example A = √(314 / 3.14) = 10 for a circle of area 314. The value found is put back into the formula to check that it gives your answer.</source>
        <translation>A linha do cálculo mostra a fórmula resolvida para essa caixa, por exemplo A = √(314 / 3.14) = 10 para um círculo de área 314. O valor encontrado é posto de volta na fórmula para conferir que dá a sua resposta.</translation>
    </message>
    <message>
        <source>Where no dimension can give the answer, a message names the box and says why: the other boxes alone already give more, another box is 0, or the number of sides would not be whole. Nothing you typed is changed. To work the answer out from the boxes again, empty the Answer box or change a box.</source>
        <translation>Quando nenhuma medida pode dar a resposta, uma mensagem indica a caixa e diz por quê: as outras caixas sozinhas já dão mais, outra caixa é 0, ou o número de lados não seria inteiro. Nada do que você digitou é alterado. Para calcular de novo a resposta a partir das caixas, esvazie a caixa Resposta ou mude uma caixa.</translation>
    </message>
    <message>
        <source>Unit is the unit of the lengths you type. The answer gets the same unit, squared for an area and cubed for a volume; the numbers do not change.</source>
        <translation>Unidade é a unidade dos comprimentos que você digita. A resposta recebe a mesma unidade, ao quadrado para uma área e ao cubo para um volume; os números não mudam.</translation>
    </message>
    <message>
        <source>Answer in converts the answer to another unit; same keeps the unit of the inputs. A circle of radius 10 cm has an area of 314 cm², which is 0.0314 m². The working line shows the conversion step. A wanted answer that you type is read in the unit of Answer in.</source>
        <translation>Exibir em converte a resposta para outra unidade; mesma mantém a unidade das entradas. Um círculo de raio 10 cm tem área de 314 cm², ou seja, 0,0314 m². A linha do cálculo mostra o passo da conversão. Uma resposta desejada que você digita é lida na unidade de Exibir em.</translation>
    </message>
    <message>
        <source>The conversions use exact factors: 1 in = 2.54 cm, 1 ft = 12 in and 1 yd = 3 ft. Each window remembers both choices for the next start.</source>
        <translation>As conversões usam fatores exatos: 1 in = 2,54 cm, 1 ft = 12 in e 1 yd = 3 ft. Cada janela lembra as duas escolhas para a próxima vez.</translation>
    </message>
    <message>
        <source>The formulas of round shapes take π as 3.14, as the calculator was designed. Choose full under Value of π to use π to 15 digits (3.14159265358979). The working line shows which value was used, and each window remembers the choice for the next start.</source>
        <translation>As fórmulas das figuras redondas tomam π como 3,14, como a calculadora foi projetada. Escolha inteiro em Valor de π para usar π com 15 dígitos (3,14159265358979). A linha do cálculo mostra qual valor foi usado, e cada janela lembra a escolha para a próxima vez.</translation>
    </message>
    <message>
        <source>The Area window works out the area of a trapezoid, a parallelogram, a triangle, a regular polygon and a circle.</source>
        <translation>A janela Área calcula a área de um trapézio, de um paralelogramo, de um triângulo, de um polígono regular e de um círculo.</translation>
    </message>
    <message>
        <source>The Perimeter window works out the perimeter of a trapezoid, a parallelogram, a triangle and a regular polygon, and the circumference of a circle.</source>
        <translation>A janela Perímetro calcula o perímetro de um trapézio, de um paralelogramo, de um triângulo e de um polígono regular, e a circunferência de um círculo.</translation>
    </message>
    <message>
        <source>The Surface Area window works out the whole outer surface of a prism, a cylinder, a pyramid, a cone and a sphere. A prism or a pyramid needs its base too: triangular, rectangular or polygonal. The red edges in a picture are the base&apos;s perimeter.</source>
        <translation>A janela Área da superfície calcula toda a superfície externa de um prisma, de um cilindro, de uma pirâmide, de um cone e de uma esfera. Um prisma ou uma pirâmide também precisa da sua base: triangular, retangular ou poligonal. As arestas vermelhas numa imagem são o perímetro da base.</translation>
    </message>
    <message>
        <source>The Volume window works out the space inside a prism, a cylinder, a pyramid, a cone and a sphere. A prism or a pyramid needs its base too: triangular, rectangular or polygonal.</source>
        <translation>A janela Volume calcula o espaço interno de um prisma, de um cilindro, de uma pirâmide, de um cone e de uma esfera. Um prisma ou uma pirâmide também precisa da sua base: triangular, retangular ou poligonal.</translation>
    </message>
</context>
<context>
    <name>geometry::TLanguageDlg</name>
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
        <source>Shapewright speaks the chosen language from its next start.</source>
        <translation>O Shapewright usará o idioma escolhido a partir da próxima inicialização.</translation>
    </message>
</context>
<context>
    <name>geometry::TMain</name>
    <message>
        <source>Geometry formula calculator: choose a tool from the Tools menu.</source>
        <translation>Calculadora de fórmulas geométricas: escolha uma ferramenta no menu Ferramentas.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>Á&amp;rea</translation>
    </message>
    <message>
        <source>&amp;Perimeter</source>
        <translation>&amp;Perímetro</translation>
    </message>
    <message>
        <source>&amp;Surface Area</source>
        <translation>Área da &amp;superfície</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>T&amp;rigonometry</source>
        <translation>&amp;Trigonometria</translation>
    </message>
    <message>
        <source>&amp;Basic functions</source>
        <translation>Funções &amp;básicas</translation>
    </message>
    <message>
        <source>The &amp;Works (coming soon)</source>
        <translation>&amp;Completa (em breve)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Shapewright</source>
        <translation>&amp;Sobre o Shapewright</translation>
    </message>
    <message>
        <source>About Shapewright</source>
        <translation>Sobre o Shapewright</translation>
    </message>
    <message>
        <source>Geometry formula calculator: areas, perimeters, surface areas, volumes and the basic trigonometric functions.</source>
        <translation>Calculadora de fórmulas geométricas: áreas, perímetros, áreas de superfície, volumes e as funções trigonométricas básicas.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
    </message>
    <message>
        <source>Shapewright &amp;Help</source>
        <translation>&amp;Ajuda do Shapewright</translation>
    </message>
</context>
<context>
    <name>geometry::TShapeForm</name>
    <message>
        <source>A (height):</source>
        <translation>A (altura):</translation>
    </message>
    <message>
        <source>B (base 1):</source>
        <translation>B (base 1):</translation>
    </message>
    <message>
        <source>C (base 2):</source>
        <translation>C (base 2):</translation>
    </message>
    <message>
        <source>Shapewright - Area of Trapezoid</source>
        <translation>Shapewright - Área do trapézio</translation>
    </message>
    <message>
        <source>B (base):</source>
        <translation>B (base):</translation>
    </message>
    <message>
        <source>Shapewright - Area of Parallelogram</source>
        <translation>Shapewright - Área do paralelogramo</translation>
    </message>
    <message>
        <source>Shapewright - Area of Triangle</source>
        <translation>Shapewright - Área do triângulo</translation>
    </message>
    <message>
        <source>A (apothem):</source>
        <translation>A (apótema):</translation>
    </message>
    <message>
        <source>B (side):</source>
        <translation>B (lado):</translation>
    </message>
    <message>
        <source>C (# of sides):</source>
        <translation>C (nº de lados):</translation>
    </message>
    <message>
        <source>Shapewright - Area of Polygon</source>
        <translation>Shapewright - Área do polígono</translation>
    </message>
    <message>
        <source>Shapewright - Area of Circle</source>
        <translation>Shapewright - Área do círculo</translation>
    </message>
    <message>
        <source>Shapewright - Area</source>
        <translation>Shapewright - Área</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapézio</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Paralelogramo</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triângulo</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>A (side 1):</source>
        <translation>A (lado 1):</translation>
    </message>
    <message>
        <source>B (side 2):</source>
        <translation>B (lado 2):</translation>
    </message>
    <message>
        <source>C (side 3):</source>
        <translation>C (lado 3):</translation>
    </message>
    <message>
        <source>D (side 4):</source>
        <translation>D (lado 4):</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Trapezoid</source>
        <translation>Shapewright - Perímetro do trapézio</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Parallelogram</source>
        <translation>Shapewright - Perímetro do paralelogramo</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Triangle</source>
        <translation>Shapewright - Perímetro do triângulo</translation>
    </message>
    <message>
        <source>A (side):</source>
        <translation>A (lado):</translation>
    </message>
    <message>
        <source>B (# of sides):</source>
        <translation>B (nº de lados):</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Polygon</source>
        <translation>Shapewright - Perímetro do polígono</translation>
    </message>
    <message>
        <source>Shapewright - Circumference of circle</source>
        <translation>Shapewright - Circunferência do círculo</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter</source>
        <translation>Shapewright - Perímetro</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Figura</translation>
    </message>
    <message>
        <source>Refer to image above</source>
        <translation>Veja a figura acima</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>IR</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Resposta:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the boxes</comment>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidade:</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no unit</comment>
        <translation>sem</translation>
    </message>
    <message>
        <source>Choose a base first</source>
        <translation>Escolha uma base primeiro</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pirâmide</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Esfera</translation>
    </message>
    <message>
        <source>Triangular base</source>
        <translation>Base triangular</translation>
    </message>
    <message>
        <source>Rectangular base</source>
        <translation>Base retangular</translation>
    </message>
    <message>
        <source>Polygonal base</source>
        <translation>Base poligonal</translation>
    </message>
    <message>
        <source>A (length of base):</source>
        <translation>A (comprimento da base):</translation>
    </message>
    <message>
        <source>B (width of base):</source>
        <translation>B (largura da base):</translation>
    </message>
    <message>
        <source>C (height):</source>
        <translation>C (altura):</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Prism</source>
        <translation>Shapewright - Volume do prisma</translation>
    </message>
    <message>
        <source>B (height):</source>
        <translation>B (altura):</translation>
    </message>
    <message>
        <source>C (length of a side):</source>
        <translation>C (comprimento de um lado):</translation>
    </message>
    <message>
        <source>D (# of sides):</source>
        <translation>D (nº de lados):</translation>
    </message>
    <message>
        <source>A (radius):</source>
        <translation>A (raio):</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Cylinder</source>
        <translation>Shapewright - Volume do cilindro</translation>
    </message>
    <message>
        <source>A (width of base):</source>
        <translation>A (largura da base):</translation>
    </message>
    <message>
        <source>B (length of base):</source>
        <translation>B (comprimento da base):</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Pyramid</source>
        <translation>Shapewright - Volume da pirâmide</translation>
    </message>
    <message>
        <source>B (length of a side):</source>
        <translation>B (comprimento de um lado):</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Cone</source>
        <translation>Shapewright - Volume do cone</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Sphere</source>
        <translation>Shapewright - Volume da esfera</translation>
    </message>
    <message>
        <source>A (height of base):</source>
        <translation>A (altura da base):</translation>
    </message>
    <message>
        <source>C (perimeter of base):</source>
        <translation>C (perímetro da base):</translation>
    </message>
    <message>
        <source>D (height):</source>
        <translation>D (altura):</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Prism</source>
        <translation>Shapewright - Área da superfície do prisma</translation>
    </message>
    <message>
        <source>A (length of apothem):</source>
        <translation>A (comprimento do apótema):</translation>
    </message>
    <message>
        <source>B (height of prism):</source>
        <translation>B (altura do prisma):</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Cylinder</source>
        <translation>Shapewright - Área da superfície do cilindro</translation>
    </message>
    <message>
        <source>C (slant height):</source>
        <translation>C (altura inclinada):</translation>
    </message>
    <message>
        <source>D (perimeter of base):</source>
        <translation>D (perímetro da base):</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Pyramid</source>
        <translation>Shapewright - Área da superfície da pirâmide</translation>
    </message>
    <message>
        <source>B (slant height):</source>
        <translation>B (geratriz):</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Cone</source>
        <translation>Shapewright - Área da superfície do cone</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Sphere</source>
        <translation>Shapewright - Área da superfície da esfera</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area</source>
        <translation>Shapewright - Área da superfície</translation>
    </message>
    <message>
        <source>Shapewright - Volume</source>
        <translation>Shapewright - Volume</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perímetro</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Circunferência</translation>
    </message>
    <message>
        <source>full</source>
        <comment>pi to 15 digits</comment>
        <translation>inteiro</translation>
    </message>
    <message>
        <source>must be a whole number of at least 3</source>
        <translation>deve ser um número inteiro de no mínimo 3</translation>
    </message>
    <message>
        <source>must not be negative</source>
        <translation>não pode ser negativo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Surface area</source>
        <translation>Área da superfície</translation>
    </message>
    <message>
        <source>Value of π:</source>
        <translation>Valor de π:</translation>
    </message>
    <message>
        <source>%1 (red edge)</source>
        <comment>the base&apos;s edges drawn in red</comment>
        <translation>%1 (aresta vermelha)</translation>
    </message>
    <message>
        <source>%1, number of sides</source>
        <translation>%1, número de lados</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>escolhido</translation>
    </message>
    <message>
        <source>Answer in:</source>
        <translation>Exibir em:</translation>
    </message>
    <message>
        <source>same</source>
        <comment>the answer in the unit of the inputs</comment>
        <translation>mesma</translation>
    </message>
    <message>
        <source>Choose a shape first.</source>
        <translation>Escolha uma figura primeiro.</translation>
    </message>
    <message>
        <source>Choose a base first.</source>
        <translation>Escolha uma base primeiro.</translation>
    </message>
    <message>
        <source>To find a box from the answer, leave that one box empty (%1 are empty now). To work out the answer, empty the Answer box.</source>
        <translation>Para achar uma caixa a partir da resposta, deixe só essa caixa vazia (agora %1 estão vazias). Para calcular a resposta, esvazie a caixa Resposta.</translation>
    </message>
    <message>
        <source>the other boxes alone give %1, more than the answer</source>
        <translation>as outras caixas sozinhas já dão %1, mais que a resposta</translation>
    </message>
    <message>
        <source>no single value gives this answer while another box is 0</source>
        <translation>nenhum valor sozinho dá esta resposta enquanto outra caixa for 0</translation>
    </message>
    <message>
        <source>the value that gives this answer is out of range</source>
        <translation>o valor que dá esta resposta está fora do intervalo</translation>
    </message>
    <message>
        <source>no whole number of sides gives this answer (it would take %1)</source>
        <translation>nenhum número inteiro de lados dá esta resposta (seriam precisos %1)</translation>
    </message>
    <message>
        <source>this answer takes %1 sides, and a shape has at least 3</source>
        <translation>esta resposta exige %1 lados, mas uma figura tem pelo menos 3</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>To find a dimension from the answer: leave its box empty, type the answer you want here and press GO.</source>
        <translation>Para achar uma medida a partir da resposta: deixe a caixa dela vazia, digite aqui a resposta desejada e pressione IR.</translation>
    </message>
    <message>
        <source>Choose the unit of the inputs first.</source>
        <translation>Escolha primeiro a unidade das entradas.</translation>
    </message>
</context>
<context>
    <name>geometry::TTrigBasic</name>
    <message>
        <source>degree --&gt; SIN</source>
        <translation>graus --&gt; SIN</translation>
    </message>
    <message>
        <source>degree --&gt; COS</source>
        <translation>graus --&gt; COS</translation>
    </message>
    <message>
        <source>degree --&gt; TAN</source>
        <translation>graus --&gt; TAN</translation>
    </message>
    <message>
        <source>degree --&gt; CSC</source>
        <translation>graus --&gt; CSC</translation>
    </message>
    <message>
        <source>degree --&gt; SEC</source>
        <translation>graus --&gt; SEC</translation>
    </message>
    <message>
        <source>degree --&gt; COT</source>
        <translation>graus --&gt; COT</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exato</translation>
    </message>
    <message>
        <source>More Exact</source>
        <translation>Mais exato</translation>
    </message>
    <message>
        <source>Most Exact</source>
        <translation>O mais exato</translation>
    </message>
    <message>
        <source>Shapewright - Trigonometry (Basic functions)</source>
        <translation>Shapewright - Trigonometria (funções básicas)</translation>
    </message>
    <message>
        <source>Please select one:</source>
        <translation>Selecione uma:</translation>
    </message>
    <message>
        <source>Degree:</source>
        <comment>angle in degrees</comment>
        <translation>Graus:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Resposta:</translation>
    </message>
    <message>
        <source>Choose format of answer:</source>
        <translation>Formato da resposta:</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the box</comment>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Calculate!</source>
        <translation>Calcular!</translation>
    </message>
    <message>
        <source>The chosen function of the angle in degrees</source>
        <translation>A função escolhida do ângulo em graus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Degree</source>
        <comment>angle in degrees</comment>
        <translation>Graus</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Indefinido</translation>
    </message>
    <message>
        <source>sine of the angle in degrees</source>
        <translation>seno do ângulo em graus</translation>
    </message>
    <message>
        <source>cosine of the angle in degrees</source>
        <translation>cosseno do ângulo em graus</translation>
    </message>
    <message>
        <source>tangent of the angle in degrees</source>
        <translation>tangente do ângulo em graus</translation>
    </message>
    <message>
        <source>cosecant of the angle in degrees</source>
        <translation>cossecante do ângulo em graus</translation>
    </message>
    <message>
        <source>secant of the angle in degrees</source>
        <translation>secante do ângulo em graus</translation>
    </message>
    <message>
        <source>cotangent of the angle in degrees</source>
        <translation>cotangente do ângulo em graus</translation>
    </message>
</context>
<context>
    <name>geometry::TTrigIsComing</name>
    <message>
        <source>Trigonometry (The Works)</source>
        <translation>Trigonometria (completa)</translation>
    </message>
    <message>
        <source>This section is not available yet.

It will solve any triangle from the sides and angles you know of it.</source>
        <translation>Esta seção ainda não está disponível.

Ela resolverá qualquer triângulo a partir dos lados e ângulos conhecidos.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>geometry::TWorkingLine</name>
    <message>
        <source>Working</source>
        <extracomment>The line that shows how the answer was worked out.</extracomment>
        <translation>Cálculo</translation>
    </message>
</context>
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
        <source>Geometry formula calculator.</source>
        <translation>Calculadora de fórmulas geométricas.</translation>
    </message>
    <message>
        <source>Qt&apos;s own option.</source>
        <translation>Uma opção do Qt.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>Unknown argument: %1</source>
        <translation>Argumento desconhecido: %1</translation>
    </message>
    <message>
        <source>Unknown language: %1</source>
        <translation>Idioma desconhecido: %1</translation>
    </message>
</context>
</TS>
