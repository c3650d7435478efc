<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>geometry::Messages</name>
    <message>
        <source>The number in box %1 is out of range.</source>
        <translation>El número de la casilla %1 está fuera de rango.</translation>
    </message>
    <message>
        <source>Box %1 does not hold a number:
&quot;%2&quot;</source>
        <translation>La casilla %1 no contiene un número:
«%2»</translation>
    </message>
    <message>
        <source>The result is out of range.</source>
        <translation>El resultado está fuera de rango.</translation>
    </message>
</context>
<context>
    <name>geometry::TAnswerBox</name>
    <message>
        <source>Answer</source>
        <translation>Resultado</translation>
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
        <translation>Ayuda de Shapewright</translation>
    </message>
    <message>
        <source>Shapewright works out areas, perimeters, surface areas and volumes of common shapes, and the basic trigonometric functions of an angle. Choose a tool from the Tools menu. Each window has a section here; F1 in a window opens its section.</source>
        <translation>Shapewright calcula áreas, perímetros, áreas de superficie y volúmenes de figuras comunes, y las funciones trigonométricas básicas de un ángulo. Elija una herramienta en el menú Herramientas. Cada ventana tiene aquí su sección; F1 en una ventana abre su sección.</translation>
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
        <translation>Área de la superficie</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometría</translation>
    </message>
    <message>
        <source>Finding a dimension from the answer</source>
        <translation>Hallar una medida a partir del resultado</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>The value of π</source>
        <translation>El valor de π</translation>
    </message>
    <message>
        <source>Using a shape window</source>
        <translation>Usar una ventana de figuras</translation>
    </message>
    <message>
        <source>Choose a shape with the buttons across the top; on Surface Area and Volume a prism or a pyramid also needs its base. The picture shows which length each letter stands for. Type the lengths into the boxes A to D and press GO or Enter. An empty box counts as 0.</source>
        <translation>Elija una figura con los botones de arriba; en Área de la superficie y Volumen, un prisma o una pirámide necesita también su base. La figura muestra qué longitud representa cada letra. Escriba las longitudes en las casillas A a D y pulse IR o Intro. Una casilla vacía cuenta como 0.</translation>
    </message>
    <message>
        <source>The answer appears in the Answer box, and the line under it shows the working: the formula, the formula with your numbers, and the result. Ctrl+C copies the answer with its unit.</source>
        <translation>El resultado aparece en la casilla Solución, y la línea de debajo muestra el desarrollo: la fórmula, la fórmula con sus números y el resultado. Ctrl+C copia el resultado con su unidad.</translation>
    </message>
    <message>
        <source>Type numbers as your language writes them: 2.5 in English, 2,5 in German. A thousands separator is accepted only between groups of three digits, so 0,125 is never read as 125. Lengths cannot be negative, and a number of sides must be a whole number of at least 3: a message names the box that is wrong.</source>
        <translation>Escriba los números como los escribe su idioma: 2,5 en español, 2.5 en inglés. Un separador de miles solo se acepta entre grupos de tres dígitos, así que 0,125 nunca se lee como 125. Las longitudes no pueden ser negativas, y un número de lados debe ser un número entero de al menos 3: un mensaje nombra la casilla incorrecta.</translation>
    </message>
    <message>
        <source>OK resets the window and hides it; Clear empties the boxes and the answer. Escape does what OK does.</source>
        <translation>Hecho restablece la ventana y la oculta; Vaciar vacía las casillas y el resultado. Esc hace lo mismo que Hecho.</translation>
    </message>
    <message>
        <source>You can also work backwards. Leave exactly one box empty, type the answer you want into the Answer box and press GO. The empty box is filled with the dimension that gives that answer: the radius of a circle from its area, the height of a cylinder from its volume, a side from a perimeter, and so on for every box of every shape.</source>
        <translation>También puede calcular al revés. Deje vacía exactamente una casilla, escriba el resultado que desea en la casilla Solución y pulse IR. La casilla vacía se rellena con la medida que da ese resultado: el radio de un círculo a partir de su área, la altura de un cilindro a partir de su volumen, un lado a partir de un perímetro, y así con cada casilla de cada figura.</translation>
    </message>
    <message>
        <source>The working line shows the formula worked backwards for that box, for example A = √(314 / 3.14) = 10 for a circle of area 314. The value found is put back into the formula to check that it gives your answer.</source>
        <translation>La línea de desarrollo muestra la fórmula despejada para esa casilla, por ejemplo A = √(314 / 3.14) = 10 para un círculo de área 314. El valor hallado se vuelve a poner en la fórmula para comprobar que da su resultado.</translation>
    </message>
    <message>
        <source>Where no dimension can give the answer, a message names the box and says why: the other boxes alone already give more, another box is 0, or the number of sides would not be whole. Nothing you typed is changed. To work the answer out from the boxes again, empty the Answer box or change a box.</source>
        <translation>Cuando ninguna medida puede dar el resultado, un mensaje nombra la casilla y dice por qué: las demás casillas ya dan más por sí solas, otra casilla es 0, o el número de lados no sería entero. No se cambia nada de lo que escribió. Para volver a calcular el resultado a partir de las casillas, vacíe la casilla Solución o cambie una casilla.</translation>
    </message>
    <message>
        <source>Unit is the unit of the lengths you type. The answer gets the same unit, squared for an area and cubed for a volume; the numbers do not change.</source>
        <translation>Unidad es la unidad de las longitudes que escribe. El resultado recibe la misma unidad, al cuadrado para un área y al cubo para un volumen; los números no cambian.</translation>
    </message>
    <message>
        <source>Answer in converts the answer to another unit; same keeps the unit of the inputs. A circle of radius 10 cm has an area of 314 cm², which is 0.0314 m². The working line shows the conversion step. A wanted answer that you type is read in the unit of Answer in.</source>
        <translation>Expresar en convierte el resultado a otra unidad; igual conserva la unidad de los datos. Un círculo de radio 10 cm tiene un área de 314 cm², es decir 0,0314 m². La línea de desarrollo muestra el paso de la conversión. Un resultado deseado que usted escribe se lee en la unidad de Expresar en.</translation>
    </message>
    <message>
        <source>The conversions use exact factors: 1 in = 2.54 cm, 1 ft = 12 in and 1 yd = 3 ft. Each window remembers both choices for the next start.</source>
        <translation>Las conversiones usan factores exactos: 1 in = 2,54 cm, 1 ft = 12 in y 1 yd = 3 ft. Cada ventana recuerda ambas elecciones para el próximo inicio.</translation>
    </message>
    <message>
        <source>The formulas of round shapes take π as 3.14, as the calculator was designed. Choose full under Value of π to use π to 15 digits (3.14159265358979). The working line shows which value was used, and each window remembers the choice for the next start.</source>
        <translation>Las fórmulas de las figuras redondas toman π como 3,14, tal como se diseñó la calculadora. Elija entero en Tomar π para usar π con 15 cifras (3,14159265358979). La línea de desarrollo muestra qué valor se usó, y cada ventana recuerda la elección para el próximo inicio.</translation>
    </message>
    <message>
        <source>The Trigonometry window gives the sine, cosine, tangent, cosecant, secant or cotangent of an angle in degrees. Type the angle, choose the function and the format of the answer, and press Calculate!.</source>
        <translation>La ventana Trigonometría da el seno, el coseno, la tangente, la cosecante, la secante o la cotangente de un ángulo en grados. Escriba el ángulo, elija la función y el formato del resultado, y pulse ¡Calcular!.</translation>
    </message>
    <message>
        <source>Exact shows 4 decimals, More Exact 8 and Most Exact up to 15 significant digits. Angles such as 30, 45 or 90 degrees give the exact table values; where a function has no value, as the tangent of 90 degrees, the answer is Undefined.</source>
        <translation>Exacto muestra 4 decimales, Más exacto 8 y El más exacto hasta 15 cifras significativas. Ángulos como 30, 45 o 90 grados dan los valores exactos de las tablas; donde una función no tiene valor, como la tangente de 90 grados, el resultado es No definido.</translation>
    </message>
    <message>
        <source>The Area window works out the area of a trapezoid, a parallelogram, a triangle, a regular polygon and a circle.</source>
        <translation>La ventana Área calcula el área de un trapecio, un paralelogramo, un triángulo, un polígono regular y un círculo.</translation>
    </message>
    <message>
        <source>The Perimeter window works out the perimeter of a trapezoid, a parallelogram, a triangle and a regular polygon, and the circumference of a circle.</source>
        <translation>La ventana Perímetro calcula el perímetro de un trapecio, un paralelogramo, un triángulo y un polígono regular, y la longitud de una circunferencia.</translation>
    </message>
    <message>
        <source>The Surface Area window works out the whole outer surface of a prism, a cylinder, a pyramid, a cone and a sphere. A prism or a pyramid needs its base too: triangular, rectangular or polygonal. The red edges in a picture are the base&apos;s perimeter.</source>
        <translation>La ventana Área de la superficie calcula toda la superficie exterior de un prisma, un cilindro, una pirámide, un cono y una esfera. Un prisma o una pirámide necesita también su base: triangular, rectangular o poligonal. Las aristas rojas de una figura forman el perímetro de la base.</translation>
    </message>
    <message>
        <source>The Volume window works out the space inside a prism, a cylinder, a pyramid, a cone and a sphere. A prism or a pyramid needs its base too: triangular, rectangular or polygonal.</source>
        <translation>La ventana Volumen calcula el espacio interior de un prisma, un cilindro, una pirámide, un cono y una esfera. Un prisma o una pirámide necesita también su base: triangular, rectangular o poligonal.</translation>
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
        <translation>El idioma del sistema</translation>
    </message>
    <message>
        <source>&amp;Language of the windows and the help:</source>
        <translation>&amp;Idioma de las ventanas y de la ayuda:</translation>
    </message>
    <message>
        <source>Shapewright speaks the chosen language from its next start.</source>
        <translation>Shapewright usará el idioma elegido a partir del próximo inicio.</translation>
    </message>
</context>
<context>
    <name>geometry::TMain</name>
    <message>
        <source>Geometry formula calculator: choose a tool from the Tools menu.</source>
        <translation>Calculadora de fórmulas geométricas: elija una herramienta en el menú Herramientas.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>Ár&amp;ea</translation>
    </message>
    <message>
        <source>&amp;Perimeter</source>
        <translation>&amp;Perímetro</translation>
    </message>
    <message>
        <source>&amp;Surface Area</source>
        <translation>Área de la &amp;superficie</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volumen</translation>
    </message>
    <message>
        <source>T&amp;rigonometry</source>
        <translation>&amp;Trigonometría</translation>
    </message>
    <message>
        <source>&amp;Basic functions</source>
        <translation>Funciones &amp;básicas</translation>
    </message>
    <message>
        <source>The &amp;Works (coming soon)</source>
        <translation>&amp;Completa (próximamente)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Shapewright</source>
        <translation>&amp;Acerca de Shapewright</translation>
    </message>
    <message>
        <source>About Shapewright</source>
        <translation>Acerca de Shapewright</translation>
    </message>
    <message>
        <source>Geometry formula calculator: areas, perimeters, surface areas, volumes and the basic trigonometric functions.</source>
        <translation>Calculadora de fórmulas geométricas: áreas, perímetros, áreas de superficie, volúmenes y las funciones trigonométricas básicas.</translation>
    </message>
    <message>
        <source>Shapewright &amp;Help</source>
        <translation>Ay&amp;uda de Shapewright</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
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
        <translation>Shapewright - Área del trapecio</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>B (base):</source>
        <translation>B (base):</translation>
    </message>
    <message>
        <source>Shapewright - Area of Parallelogram</source>
        <translation>Shapewright - Área del paralelogramo</translation>
    </message>
    <message>
        <source>Shapewright - Area of Triangle</source>
        <translation>Shapewright - Área del triángulo</translation>
    </message>
    <message>
        <source>A (apothem):</source>
        <translation>A (apotema):</translation>
    </message>
    <message>
        <source>B (side):</source>
        <translation>B (lado):</translation>
    </message>
    <message>
        <source>C (# of sides):</source>
        <translation>C (n.º de lados):</translation>
    </message>
    <message>
        <source>Shapewright - Area of Polygon</source>
        <translation>Shapewright - Área del polígono</translation>
    </message>
    <message>
        <source>A (radius):</source>
        <translation>A (radio):</translation>
    </message>
    <message>
        <source>Shapewright - Area of Circle</source>
        <translation>Shapewright - Área del círculo</translation>
    </message>
    <message>
        <source>Shapewright - Area</source>
        <translation>Shapewright - Área</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapecio</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Paralelogramo</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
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
        <translation>Shapewright - Perímetro del trapecio</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perímetro</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Parallelogram</source>
        <translation>Shapewright - Perímetro del paralelogramo</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Triangle</source>
        <translation>Shapewright - Perímetro del triángulo</translation>
    </message>
    <message>
        <source>A (side):</source>
        <translation>A (lado):</translation>
    </message>
    <message>
        <source>B (# of sides):</source>
        <translation>B (n.º de lados):</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Polygon</source>
        <translation>Shapewright - Perímetro del polígono</translation>
    </message>
    <message>
        <source>Shapewright - Circumference of circle</source>
        <translation>Shapewright - Longitud de la circunferencia</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Circunferencia</translation>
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
        <translation>Vea la figura de arriba</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>IR</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Solución:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the boxes</comment>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no unit</comment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Value of π:</source>
        <translation>Tomar π:</translation>
    </message>
    <message>
        <source>full</source>
        <comment>pi to 15 digits</comment>
        <translation>entero</translation>
    </message>
    <message>
        <source>Choose a base first</source>
        <translation>Elija primero una base</translation>
    </message>
    <message>
        <source>%1 (red edge)</source>
        <comment>the base&apos;s edges drawn in red</comment>
        <translation>%1 (arista roja)</translation>
    </message>
    <message>
        <source>must be a whole number of at least 3</source>
        <translation>debe ser un número entero de al menos 3</translation>
    </message>
    <message>
        <source>must not be negative</source>
        <translation>no debe ser negativo</translation>
    </message>
    <message>
        <source>%1, number of sides</source>
        <translation>%1, número de lados</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>elegido</translation>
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
        <translation>Pirámide</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cono</translation>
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
        <translation>Base rectangular</translation>
    </message>
    <message>
        <source>Polygonal base</source>
        <translation>Base poligonal</translation>
    </message>
    <message>
        <source>A (length of base):</source>
        <translation>A (largo de la base):</translation>
    </message>
    <message>
        <source>B (width of base):</source>
        <translation>B (ancho de la base):</translation>
    </message>
    <message>
        <source>C (height):</source>
        <translation>C (altura):</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Prism</source>
        <translation>Shapewright - Volumen del prisma</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>B (height):</source>
        <translation>B (altura):</translation>
    </message>
    <message>
        <source>C (length of a side):</source>
        <translation>C (longitud de un lado):</translation>
    </message>
    <message>
        <source>D (# of sides):</source>
        <translation>D (n.º de lados):</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Cylinder</source>
        <translation>Shapewright - Volumen del cilindro</translation>
    </message>
    <message>
        <source>A (width of base):</source>
        <translation>A (ancho de la base):</translation>
    </message>
    <message>
        <source>B (length of base):</source>
        <translation>B (largo de la base):</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Pyramid</source>
        <translation>Shapewright - Volumen de la pirámide</translation>
    </message>
    <message>
        <source>B (length of a side):</source>
        <translation>B (longitud de un lado):</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Cone</source>
        <translation>Shapewright - Volumen del cono</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Sphere</source>
        <translation>Shapewright - Volumen de la esfera</translation>
    </message>
    <message>
        <source>A (height of base):</source>
        <translation>A (altura de la base):</translation>
    </message>
    <message>
        <source>C (perimeter of base):</source>
        <translation>C (perímetro de la base):</translation>
    </message>
    <message>
        <source>D (height):</source>
        <translation>D (altura):</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Prism</source>
        <translation>Shapewright - Área de la superficie del prisma</translation>
    </message>
    <message>
        <source>Surface area</source>
        <translation>Área de la superficie</translation>
    </message>
    <message>
        <source>A (length of apothem):</source>
        <translation>A (longitud de la apotema):</translation>
    </message>
    <message>
        <source>B (height of prism):</source>
        <translation>B (altura del prisma):</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Cylinder</source>
        <translation>Shapewright - Área de la superficie del cilindro</translation>
    </message>
    <message>
        <source>C (slant height):</source>
        <translation>C (apotema lateral):</translation>
    </message>
    <message>
        <source>D (perimeter of base):</source>
        <translation>D (perímetro de la base):</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Pyramid</source>
        <translation>Shapewright - Área de la superficie de la pirámide</translation>
    </message>
    <message>
        <source>B (slant height):</source>
        <translation>B (generatriz):</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Cone</source>
        <translation>Shapewright - Área de la superficie del cono</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Sphere</source>
        <translation>Shapewright - Área de la superficie de la esfera</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area</source>
        <translation>Shapewright - Área de la superficie</translation>
    </message>
    <message>
        <source>Shapewright - Volume</source>
        <translation>Shapewright - Volumen</translation>
    </message>
    <message>
        <source>Answer in:</source>
        <translation>Expresar en:</translation>
    </message>
    <message>
        <source>same</source>
        <comment>the answer in the unit of the inputs</comment>
        <translation>igual</translation>
    </message>
    <message>
        <source>Choose a shape first.</source>
        <translation>Elija primero una figura.</translation>
    </message>
    <message>
        <source>Choose a base first.</source>
        <translation>Elija primero una base.</translation>
    </message>
    <message>
        <source>To find a box from the answer, leave that one box empty (%1 are empty now). To work out the answer, empty the Answer box.</source>
        <translation>Para hallar una casilla a partir del resultado, deje vacía solo esa casilla (ahora hay %1 vacías). Para calcular el resultado, vacíe la casilla Resultado.</translation>
    </message>
    <message>
        <source>the other boxes alone give %1, more than the answer</source>
        <translation>las demás casillas ya dan %1, más que el resultado</translation>
    </message>
    <message>
        <source>no single value gives this answer while another box is 0</source>
        <translation>ningún valor da este resultado mientras otra casilla sea 0</translation>
    </message>
    <message>
        <source>the value that gives this answer is out of range</source>
        <translation>el valor que da este resultado está fuera de rango</translation>
    </message>
    <message>
        <source>no whole number of sides gives this answer (it would take %1)</source>
        <translation>ningún número entero de lados da este resultado (harían falta %1)</translation>
    </message>
    <message>
        <source>this answer takes %1 sides, and a shape has at least 3</source>
        <translation>este resultado necesita %1 lados, y una figura tiene al menos 3</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>To find a dimension from the answer: leave its box empty, type the answer you want here and press GO.</source>
        <translation>Para hallar una medida a partir del resultado: deje vacía su casilla, escriba aquí el resultado deseado y pulse IR.</translation>
    </message>
    <message>
        <source>Choose the unit of the inputs first.</source>
        <translation>Elija primero la unidad de los datos.</translation>
    </message>
</context>
<context>
    <name>geometry::TTrigBasic</name>
    <message>
        <source>degree --&gt; SIN</source>
        <translation>grado --&gt; SIN</translation>
    </message>
    <message>
        <source>sine of the angle in degrees</source>
        <translation>seno del ángulo en grados</translation>
    </message>
    <message>
        <source>degree --&gt; COS</source>
        <translation>grado --&gt; COS</translation>
    </message>
    <message>
        <source>cosine of the angle in degrees</source>
        <translation>coseno del ángulo en grados</translation>
    </message>
    <message>
        <source>degree --&gt; TAN</source>
        <translation>grado --&gt; TAN</translation>
    </message>
    <message>
        <source>tangent of the angle in degrees</source>
        <translation>tangente del ángulo en grados</translation>
    </message>
    <message>
        <source>degree --&gt; CSC</source>
        <translation>grado --&gt; CSC</translation>
    </message>
    <message>
        <source>cosecant of the angle in degrees</source>
        <translation>cosecante del ángulo en grados</translation>
    </message>
    <message>
        <source>degree --&gt; SEC</source>
        <translation>grado --&gt; SEC</translation>
    </message>
    <message>
        <source>secant of the angle in degrees</source>
        <translation>secante del ángulo en grados</translation>
    </message>
    <message>
        <source>degree --&gt; COT</source>
        <translation>grado --&gt; COT</translation>
    </message>
    <message>
        <source>cotangent of the angle in degrees</source>
        <translation>cotangente del ángulo en grados</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exacto</translation>
    </message>
    <message>
        <source>More Exact</source>
        <translation>Más exacto</translation>
    </message>
    <message>
        <source>Most Exact</source>
        <translation>El más exacto</translation>
    </message>
    <message>
        <source>Shapewright - Trigonometry (Basic functions)</source>
        <translation>Shapewright - Trigonometría (funciones básicas)</translation>
    </message>
    <message>
        <source>Please select one:</source>
        <translation>Elija una función:</translation>
    </message>
    <message>
        <source>Degree:</source>
        <comment>angle in degrees</comment>
        <translation>Grados:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Solución:</translation>
    </message>
    <message>
        <source>Choose format of answer:</source>
        <translation>Formato del resultado:</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the box</comment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Calculate!</source>
        <translation>¡Calcular!</translation>
    </message>
    <message>
        <source>The chosen function of the angle in degrees</source>
        <translation>La función elegida del ángulo en grados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Degree</source>
        <comment>angle in degrees</comment>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>No definido</translation>
    </message>
</context>
<context>
    <name>geometry::TTrigIsComing</name>
    <message>
        <source>Trigonometry (The Works)</source>
        <translation>Trigonometría (completa)</translation>
    </message>
    <message>
        <source>This section is not available yet.

It will solve any triangle from the sides and angles you know of it.</source>
        <translation>Esta sección aún no está disponible.

Resolverá cualquier triángulo a partir de los lados y ángulos que conozca.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>geometry::TWorkingLine</name>
    <message>
        <source>Working</source>
        <extracomment>The line that shows how the answer was worked out.</extracomment>
        <translation>Desarrollo</translation>
    </message>
</context>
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
        <source>Qt&apos;s own option.</source>
        <translation>Una opción de Qt.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>Geometry formula calculator.</source>
        <translation>Calculadora de fórmulas geométricas.</translation>
    </message>
    <message>
        <source>Unknown argument: %1</source>
        <translation>Argumento desconocido: %1</translation>
    </message>
    <message>
        <source>Unknown language: %1</source>
        <translation>Idioma desconocido: %1</translation>
    </message>
</context>
</TS>
