<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>geometry::Messages</name>
    <message>
        <source>The number in box %1 is out of range.</source>
        <translation>Il numero nella casella %1 è fuori dall&apos;intervallo consentito.</translation>
    </message>
    <message>
        <source>Box %1 does not hold a number:
&quot;%2&quot;</source>
        <translation>La casella %1 non contiene un numero:
“%2”</translation>
    </message>
    <message>
        <source>The result is out of range.</source>
        <translation>Il risultato è fuori dall&apos;intervallo consentito.</translation>
    </message>
</context>
<context>
    <name>geometry::TAnswerBox</name>
    <message>
        <source>Answer</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>geometry::TLanguageDlg</name>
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
        <source>Shapewright speaks the chosen language from its next start.</source>
        <translation>Shapewright userà la lingua scelta dal prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>geometry::TMain</name>
    <message>
        <source>Geometry formula calculator: choose a tool from the Tools menu.</source>
        <translation>Calcolatrice di formule geometriche: scegliere uno strumento dal menu Strumenti.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>&amp;Area</translation>
    </message>
    <message>
        <source>&amp;Perimeter</source>
        <translation>&amp;Perimetro</translation>
    </message>
    <message>
        <source>&amp;Surface Area</source>
        <translation>&amp;Superficie</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>T&amp;rigonometry</source>
        <translation>T&amp;rigonometria</translation>
    </message>
    <message>
        <source>&amp;Basic functions</source>
        <translation>Funzioni di &amp;base</translation>
    </message>
    <message>
        <source>The &amp;Works (coming soon)</source>
        <translation>&amp;Completa (prossimamente)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;About Shapewright</source>
        <translation>&amp;Informazioni su Shapewright</translation>
    </message>
    <message>
        <source>About Shapewright</source>
        <translation>Informazioni su Shapewright</translation>
    </message>
    <message>
        <source>Geometry formula calculator: areas, perimeters, surface areas, volumes and the basic trigonometric functions.</source>
        <translation>Calcolatrice di formule geometriche: aree, perimetri, superfici, volumi e le funzioni trigonometriche di base.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Lingua...</translation>
    </message>
</context>
<context>
    <name>geometry::TShapeForm</name>
    <message>
        <source>A (height):</source>
        <translation>A (altezza):</translation>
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
        <translation>Shapewright - Area del trapezio</translation>
    </message>
    <message>
        <source>B (base):</source>
        <translation>B (base):</translation>
    </message>
    <message>
        <source>Shapewright - Area of Parallelogram</source>
        <translation>Shapewright - Area del parallelogramma</translation>
    </message>
    <message>
        <source>Shapewright - Area of Triangle</source>
        <translation>Shapewright - Area del triangolo</translation>
    </message>
    <message>
        <source>A (apothem):</source>
        <translation>A (apotema):</translation>
    </message>
    <message>
        <source>B (side):</source>
        <translation>B (lato):</translation>
    </message>
    <message>
        <source>C (# of sides):</source>
        <translation>C (n. di lati):</translation>
    </message>
    <message>
        <source>Shapewright - Area of Polygon</source>
        <translation>Shapewright - Area del poligono</translation>
    </message>
    <message>
        <source>Shapewright - Area of Circle</source>
        <translation>Shapewright - Area del cerchio</translation>
    </message>
    <message>
        <source>Shapewright - Area</source>
        <translation>Shapewright - Area</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapezio</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallelogramma</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangolo</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Poligono</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>A (side 1):</source>
        <translation>A (lato 1):</translation>
    </message>
    <message>
        <source>B (side 2):</source>
        <translation>B (lato 2):</translation>
    </message>
    <message>
        <source>C (side 3):</source>
        <translation>C (lato 3):</translation>
    </message>
    <message>
        <source>D (side 4):</source>
        <translation>D (lato 4):</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Trapezoid</source>
        <translation>Shapewright - Perimetro del trapezio</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Parallelogram</source>
        <translation>Shapewright - Perimetro del parallelogramma</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Triangle</source>
        <translation>Shapewright - Perimetro del triangolo</translation>
    </message>
    <message>
        <source>A (side):</source>
        <translation>A (lato):</translation>
    </message>
    <message>
        <source>B (# of sides):</source>
        <translation>B (n. di lati):</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Polygon</source>
        <translation>Shapewright - Perimetro del poligono</translation>
    </message>
    <message>
        <source>Shapewright - Circumference of circle</source>
        <translation>Shapewright - Circonferenza del cerchio</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter</source>
        <translation>Shapewright - Perimetro</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Figura</translation>
    </message>
    <message>
        <source>Refer to image above</source>
        <translation>Vedere la figura sopra</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>VAI</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Risultato:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the boxes</comment>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no unit</comment>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Choose a base first</source>
        <translation>Scegliere prima una base</translation>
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
        <translation>Piramide</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cono</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sfera</translation>
    </message>
    <message>
        <source>Triangular base</source>
        <translation>Base triangolare</translation>
    </message>
    <message>
        <source>Rectangular base</source>
        <translation>Base rettangolare</translation>
    </message>
    <message>
        <source>Polygonal base</source>
        <translation>Base poligonale</translation>
    </message>
    <message>
        <source>A (length of base):</source>
        <translation>A (lunghezza della base):</translation>
    </message>
    <message>
        <source>B (width of base):</source>
        <translation>B (larghezza della base):</translation>
    </message>
    <message>
        <source>C (height):</source>
        <translation>C (altezza):</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Prism</source>
        <translation>Shapewright - Volume del prisma</translation>
    </message>
    <message>
        <source>B (height):</source>
        <translation>B (altezza):</translation>
    </message>
    <message>
        <source>C (length of a side):</source>
        <translation>C (lunghezza di un lato):</translation>
    </message>
    <message>
        <source>D (# of sides):</source>
        <translation>D (n. di lati):</translation>
    </message>
    <message>
        <source>A (radius):</source>
        <translation>A (raggio):</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Cylinder</source>
        <translation>Shapewright - Volume del cilindro</translation>
    </message>
    <message>
        <source>A (width of base):</source>
        <translation>A (larghezza della base):</translation>
    </message>
    <message>
        <source>B (length of base):</source>
        <translation>B (lunghezza della base):</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Pyramid</source>
        <translation>Shapewright - Volume della piramide</translation>
    </message>
    <message>
        <source>B (length of a side):</source>
        <translation>B (lunghezza di un lato):</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Cone</source>
        <translation>Shapewright - Volume del cono</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Sphere</source>
        <translation>Shapewright - Volume della sfera</translation>
    </message>
    <message>
        <source>A (height of base):</source>
        <translation>A (altezza della base):</translation>
    </message>
    <message>
        <source>C (perimeter of base):</source>
        <translation>C (perimetro della base):</translation>
    </message>
    <message>
        <source>D (height):</source>
        <translation>D (altezza):</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Prism</source>
        <translation>Shapewright - Superficie del prisma</translation>
    </message>
    <message>
        <source>A (length of apothem):</source>
        <translation>A (lunghezza dell&apos;apotema):</translation>
    </message>
    <message>
        <source>B (height of prism):</source>
        <translation>B (altezza del prisma):</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Cylinder</source>
        <translation>Shapewright - Superficie del cilindro</translation>
    </message>
    <message>
        <source>C (slant height):</source>
        <translation>C (altezza obliqua):</translation>
    </message>
    <message>
        <source>D (perimeter of base):</source>
        <translation>D (perimetro della base):</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Pyramid</source>
        <translation>Shapewright - Superficie della piramide</translation>
    </message>
    <message>
        <source>B (slant height):</source>
        <translation>B (apotema):</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Cone</source>
        <translation>Shapewright - Superficie del cono</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Sphere</source>
        <translation>Shapewright - Superficie della sfera</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area</source>
        <translation>Shapewright - Superficie</translation>
    </message>
    <message>
        <source>Shapewright - Volume</source>
        <translation>Shapewright - Volume</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perimetro</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Circonferenza</translation>
    </message>
    <message>
        <source>full</source>
        <comment>pi to 15 digits</comment>
        <translation>completo</translation>
    </message>
    <message>
        <source>must be a whole number of at least 3</source>
        <translation>deve essere un numero intero non minore di 3</translation>
    </message>
    <message>
        <source>must not be negative</source>
        <translation>non deve essere negativo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Surface area</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Value of π:</source>
        <translation>Pi greco:</translation>
    </message>
    <message>
        <source>%1 (red edge)</source>
        <comment>the base&apos;s edges drawn in red</comment>
        <translation>%1 (lato rosso)</translation>
    </message>
    <message>
        <source>%1, number of sides</source>
        <translation>%1, numero di lati</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>scelto</translation>
    </message>
    <message>
        <source>Answer in:</source>
        <translation>Risultato in:</translation>
    </message>
    <message>
        <source>same</source>
        <comment>the answer in the unit of the inputs</comment>
        <translation>stessa</translation>
    </message>
    <message>
        <source>Choose a shape first.</source>
        <translation>Scegliere prima una figura.</translation>
    </message>
    <message>
        <source>Choose a base first.</source>
        <translation>Scegliere prima una base.</translation>
    </message>
    <message>
        <source>To find a box from the answer, leave that one box empty (%1 are empty now). To work out the answer, empty the Answer box.</source>
        <translation>Per trovare una casella dal risultato, lasciare vuota solo quella casella (ora ne sono vuote %1). Per calcolare il risultato, svuotare la casella Risultato.</translation>
    </message>
    <message>
        <source>the other boxes alone give %1, more than the answer</source>
        <translation>le altre caselle da sole danno %1, più del risultato</translation>
    </message>
    <message>
        <source>no single value gives this answer while another box is 0</source>
        <translation>nessun valore dà da solo questo risultato finché un&apos;altra casella è 0</translation>
    </message>
    <message>
        <source>the value that gives this answer is out of range</source>
        <translation>il valore che dà questo risultato è fuori dall&apos;intervallo consentito</translation>
    </message>
    <message>
        <source>no whole number of sides gives this answer (it would take %1)</source>
        <translation>nessun numero intero di lati dà questo risultato (ne servirebbero %1)</translation>
    </message>
    <message>
        <source>this answer takes %1 sides, and a shape has at least 3</source>
        <translation>questo risultato richiede %1 lati, ma una figura ne ha almeno 3</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>To find a dimension from the answer: leave its box empty, type the answer you want here and press GO.</source>
        <translation>Per trovare una misura dal risultato: lasciare vuota la sua casella, digitare qui il risultato voluto e premere VAI.</translation>
    </message>
    <message>
        <source>Choose the unit of the inputs first.</source>
        <translation>Scegliere prima l&apos;unità dei valori inseriti.</translation>
    </message>
</context>
<context>
    <name>geometry::TTrigBasic</name>
    <message>
        <source>degree --&gt; SIN</source>
        <translation>gradi --&gt; SIN</translation>
    </message>
    <message>
        <source>degree --&gt; COS</source>
        <translation>gradi --&gt; COS</translation>
    </message>
    <message>
        <source>degree --&gt; TAN</source>
        <translation>gradi --&gt; TAN</translation>
    </message>
    <message>
        <source>degree --&gt; CSC</source>
        <translation>gradi --&gt; CSC</translation>
    </message>
    <message>
        <source>degree --&gt; SEC</source>
        <translation>gradi --&gt; SEC</translation>
    </message>
    <message>
        <source>degree --&gt; COT</source>
        <translation>gradi --&gt; COT</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Esatto</translation>
    </message>
    <message>
        <source>More Exact</source>
        <translation>Più esatto</translation>
    </message>
    <message>
        <source>Most Exact</source>
        <translation>Esattissimo</translation>
    </message>
    <message>
        <source>Shapewright - Trigonometry (Basic functions)</source>
        <translation>Shapewright - Trigonometria (funzioni di base)</translation>
    </message>
    <message>
        <source>Please select one:</source>
        <translation>Sceglierne una:</translation>
    </message>
    <message>
        <source>Degree:</source>
        <comment>angle in degrees</comment>
        <translation>Gradi:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Risultato:</translation>
    </message>
    <message>
        <source>Choose format of answer:</source>
        <translation>Formato del risultato:</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the box</comment>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Calculate!</source>
        <translation>Calcola!</translation>
    </message>
    <message>
        <source>The chosen function of the angle in degrees</source>
        <translation>La funzione scelta dell&apos;angolo in gradi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Degree</source>
        <comment>angle in degrees</comment>
        <translation>Gradi</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>sine of the angle in degrees</source>
        <translation>seno dell&apos;angolo in gradi</translation>
    </message>
    <message>
        <source>cosine of the angle in degrees</source>
        <translation>coseno dell&apos;angolo in gradi</translation>
    </message>
    <message>
        <source>tangent of the angle in degrees</source>
        <translation>tangente dell&apos;angolo in gradi</translation>
    </message>
    <message>
        <source>cosecant of the angle in degrees</source>
        <translation>cosecante dell&apos;angolo in gradi</translation>
    </message>
    <message>
        <source>secant of the angle in degrees</source>
        <translation>secante dell&apos;angolo in gradi</translation>
    </message>
    <message>
        <source>cotangent of the angle in degrees</source>
        <translation>cotangente dell&apos;angolo in gradi</translation>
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
        <translation>Questa sezione non è ancora disponibile.

Risolverà qualsiasi triangolo a partire dai lati e dagli angoli noti.</translation>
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
        <translation>Procedimento</translation>
    </message>
</context>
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
        <source>Geometry formula calculator.</source>
        <translation>Calcolatrice di formule geometriche.</translation>
    </message>
    <message>
        <source>Qt&apos;s own option.</source>
        <translation>Un&apos;opzione di Qt.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valore</translation>
    </message>
    <message>
        <source>Unknown argument: %1</source>
        <translation>Argomento sconosciuto: %1</translation>
    </message>
    <message>
        <source>Unknown language: %1</source>
        <translation>Lingua sconosciuta: %1</translation>
    </message>
</context>
</TS>
