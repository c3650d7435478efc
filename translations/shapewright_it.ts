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
    <name>geometry::THelpWindow</name>
    <message>
        <source>Shapewright Help</source>
        <translation>Guida di Shapewright</translation>
    </message>
    <message>
        <source>Shapewright works out areas, perimeters, surface areas and volumes of common shapes, and the basic trigonometric functions of an angle. Choose a tool from the Tools menu. Each window has a section here; F1 in a window opens its section.</source>
        <translation>Shapewright calcola aree, perimetri, superfici e volumi delle figure più comuni, e le funzioni trigonometriche di base di un angolo. Scegliere uno strumento dal menu Strumenti. Ogni finestra ha qui una sezione; F1 in una finestra apre la sua sezione.</translation>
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
        <source>Surface Area</source>
        <translation>Superficie</translation>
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
        <translation>Trovare una misura dal risultato</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>The value of π</source>
        <translation>Il valore di π</translation>
    </message>
    <message>
        <source>Using a shape window</source>
        <translation>Usare una finestra delle figure</translation>
    </message>
    <message>
        <source>Choose a shape with the buttons across the top; on Surface Area and Volume a prism or a pyramid also needs its base. The picture shows which length each letter stands for. Type the lengths into the boxes A to D and press GO or Enter. An empty box counts as 0.</source>
        <translation>Scegliere una figura con i pulsanti in alto; in Superficie e Volume un prisma o una piramide richiedono anche la loro base. L&apos;immagine mostra quale lunghezza indica ogni lettera. Digitare le lunghezze nelle caselle da A a D e premere VAI o Invio. Una casella vuota vale 0.</translation>
    </message>
    <message>
        <source>The answer appears in the Answer box, and the line under it shows the working: the formula, the formula with your numbers, and the result. Ctrl+C copies the answer with its unit.</source>
        <translation>Il risultato compare nella casella Risultato, e la riga sotto mostra il procedimento: la formula, la formula con i propri numeri e il risultato. Ctrl+C copia il risultato con la sua unità.</translation>
    </message>
    <message>
        <source>Type numbers as your language writes them: 2.5 in English, 2,5 in German. A thousands separator is accepted only between groups of three digits, so 0,125 is never read as 125. Lengths cannot be negative, and a number of sides must be a whole number of at least 3: a message names the box that is wrong.</source>
        <translation>Digitare i numeri come li scrive la propria lingua: 2.5 in inglese, 2,5 in italiano. Un separatore delle migliaia è accettato solo tra gruppi di tre cifre, quindi 0,125 non viene mai letto come 125. Le lunghezze non possono essere negative, e un numero di lati deve essere un numero intero non minore di 3: un messaggio indica la casella sbagliata.</translation>
    </message>
    <message>
        <source>OK resets the window and hides it; Clear empties the boxes and the answer. Escape does what OK does.</source>
        <translation>OK azzera la finestra e la nasconde; Azzera svuota le caselle e il risultato. Esc fa lo stesso di OK.</translation>
    </message>
    <message>
        <source>The Trigonometry window gives the sine, cosine, tangent, cosecant, secant or cotangent of an angle in degrees. Type the angle, choose the function and the format of the answer, and press Calculate!.</source>
        <translation>La finestra Trigonometria dà il seno, il coseno, la tangente, la cosecante, la secante o la cotangente di un angolo in gradi. Digitare l&apos;angolo, scegliere la funzione e il formato del risultato, e premere Calcola!.</translation>
    </message>
    <message>
        <source>Exact shows 4 decimals, More Exact 8 and Most Exact up to 15 significant digits. Angles such as 30, 45 or 90 degrees give the exact table values; where a function has no value, as the tangent of 90 degrees, the answer is Undefined.</source>
        <translation>Esatto mostra 4 decimali, Più esatto 8 ed Esattissimo fino a 15 cifre significative. Angoli come 30, 45 o 90 gradi danno i valori esatti delle tavole; dove una funzione non ha valore, come la tangente di 90 gradi, il risultato è Non definito.</translation>
    </message>
    <message>
        <source>You can also work backwards. Leave exactly one box empty, type the answer you want into the Answer box and press GO. The empty box is filled with the dimension that gives that answer: the radius of a circle from its area, the height of a cylinder from its volume, a side from a perimeter, and so on for every box of every shape.</source>
        <translation>Si può anche procedere a ritroso. Lasciare vuota esattamente una casella, digitare il risultato voluto nella casella Risultato e premere VAI. La casella vuota viene riempita con la misura che dà quel risultato: il raggio di un cerchio dalla sua area, l&apos;altezza di un cilindro dal suo volume, un lato da un perimetro, e così via per ogni casella di ogni figura.</translation>
    </message>
    <message>
        <source>The working line shows the formula worked backwards for that box, for example A = √(314 / 3.14) = 10 for a circle of area 314. The value found is put back into the formula to check that it gives your answer.</source>
        <translation>La riga del procedimento mostra la formula risolta per quella casella, per esempio A = √(314 / 3.14) = 10 per un cerchio di area 314. Il valore trovato viene rimesso nella formula per controllare che dia il risultato voluto.</translation>
    </message>
    <message>
        <source>Where no dimension can give the answer, a message names the box and says why: the other boxes alone already give more, another box is 0, or the number of sides would not be whole. Nothing you typed is changed. To work the answer out from the boxes again, empty the Answer box or change a box.</source>
        <translation>Dove nessuna misura può dare il risultato, un messaggio indica la casella e dice perché: le altre caselle da sole danno già di più, un&apos;altra casella è 0, o il numero di lati non sarebbe intero. Nulla di ciò che si è digitato viene cambiato. Per calcolare di nuovo il risultato dalle caselle, svuotare la casella Risultato o cambiare una casella.</translation>
    </message>
    <message>
        <source>Unit is the unit of the lengths you type. The answer gets the same unit, squared for an area and cubed for a volume; the numbers do not change.</source>
        <translation>Unità è l&apos;unità delle lunghezze digitate. Il risultato ha la stessa unità, al quadrato per un&apos;area e al cubo per un volume; i numeri non cambiano.</translation>
    </message>
    <message>
        <source>Answer in converts the answer to another unit; same keeps the unit of the inputs. A circle of radius 10 cm has an area of 314 cm², which is 0.0314 m². The working line shows the conversion step. A wanted answer that you type is read in the unit of Answer in.</source>
        <translation>Risultato in converte il risultato in un&apos;altra unità; stessa mantiene l&apos;unità dei valori inseriti. Un cerchio di raggio 10 cm ha un&apos;area di 314 cm², cioè 0,0314 m². La riga del procedimento mostra il passaggio della conversione. Un risultato voluto che si digita viene letto nell&apos;unità di Risultato in.</translation>
    </message>
    <message>
        <source>The conversions use exact factors: 1 in = 2.54 cm, 1 ft = 12 in and 1 yd = 3 ft. Each window remembers both choices for the next start.</source>
        <translation>Le conversioni usano fattori esatti: 1 in = 2,54 cm, 1 ft = 12 in e 1 yd = 3 ft. Ogni finestra ricorda entrambe le scelte per l&apos;avvio successivo.</translation>
    </message>
    <message>
        <source>The formulas of round shapes take π as 3.14, as the calculator was designed. Choose full under Value of π to use π to 15 digits (3.14159265358979). The working line shows which value was used, and each window remembers the choice for the next start.</source>
        <translation>Le formule delle figure rotonde prendono π come 3,14, come previsto dal progetto della calcolatrice. Scegliere intero in Pi greco per usare π con 15 cifre (3,14159265358979). La riga del procedimento mostra quale valore è stato usato, e ogni finestra ricorda la scelta per l&apos;avvio successivo.</translation>
    </message>
    <message>
        <source>The Area window works out the area of a trapezoid, a parallelogram, a triangle, a regular polygon and a circle.</source>
        <translation>La finestra Area calcola l&apos;area di un trapezio, di un parallelogramma, di un triangolo, di un poligono regolare e di un cerchio.</translation>
    </message>
    <message>
        <source>The Perimeter window works out the perimeter of a trapezoid, a parallelogram, a triangle and a regular polygon, and the circumference of a circle.</source>
        <translation>La finestra Perimetro calcola il perimetro di un trapezio, di un parallelogramma, di un triangolo e di un poligono regolare, e la circonferenza di un cerchio.</translation>
    </message>
    <message>
        <source>The Surface Area window works out the whole outer surface of a prism, a cylinder, a pyramid, a cone and a sphere. A prism or a pyramid needs its base too: triangular, rectangular or polygonal. The red edges in a picture are the base&apos;s perimeter.</source>
        <translation>La finestra Superficie calcola l&apos;intera superficie esterna di un prisma, di un cilindro, di una piramide, di un cono e di una sfera. Un prisma o una piramide richiedono anche la loro base: triangolare, rettangolare o poligonale. I lati rossi in un&apos;immagine sono il perimetro della base.</translation>
    </message>
    <message>
        <source>The Volume window works out the space inside a prism, a cylinder, a pyramid, a cone and a sphere. A prism or a pyramid needs its base too: triangular, rectangular or polygonal.</source>
        <translation>La finestra Volume calcola lo spazio interno di un prisma, di un cilindro, di una piramide, di un cono e di una sfera. Un prisma o una piramide richiedono anche la loro base: triangolare, rettangolare o poligonale.</translation>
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
    <message>
        <source>Shapewright &amp;Help</source>
        <translation>&amp;Guida di Shapewright</translation>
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
        <translation>intero</translation>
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
