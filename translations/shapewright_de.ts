<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>geometry::Messages</name>
    <message>
        <source>The number in box %1 is out of range.</source>
        <translation>Die Zahl im Feld %1 liegt außerhalb des Wertebereichs.</translation>
    </message>
    <message>
        <source>Box %1 does not hold a number:
&quot;%2&quot;</source>
        <translation>Feld %1 enthält keine Zahl:
„%2“</translation>
    </message>
    <message>
        <source>The result is out of range.</source>
        <translation>Das Ergebnis liegt außerhalb des Wertebereichs.</translation>
    </message>
</context>
<context>
    <name>geometry::TAnswerBox</name>
    <message>
        <source>Answer</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>geometry::TMain</name>
    <message>
        <source>Geometry formula calculator: choose a tool from the Tools menu.</source>
        <translation>Geometrie-Formelrechner: Wählen Sie ein Werkzeug im Menü „Extras“.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>&amp;Fläche</translation>
    </message>
    <message>
        <source>&amp;Perimeter</source>
        <translation>&amp;Umfang</translation>
    </message>
    <message>
        <source>&amp;Surface Area</source>
        <translation>&amp;Oberfläche</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Rauminhalt</translation>
    </message>
    <message>
        <source>T&amp;rigonometry</source>
        <translation>&amp;Trigonometrie</translation>
    </message>
    <message>
        <source>&amp;Basic functions</source>
        <translation>&amp;Grundfunktionen</translation>
    </message>
    <message>
        <source>The &amp;Works (coming soon)</source>
        <translation>&amp;Komplett (in Kürze)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Shapewright</source>
        <translation>Ü&amp;ber Shapewright</translation>
    </message>
    <message>
        <source>About Shapewright</source>
        <translation>Über Shapewright</translation>
    </message>
    <message>
        <source>Geometry formula calculator: areas, perimeters, surface areas, volumes and the basic trigonometric functions.</source>
        <translation>Geometrie-Formelrechner: Flächen, Umfänge, Oberflächen, Rauminhalte und die Grundfunktionen der Trigonometrie.</translation>
    </message>
</context>
<context>
    <name>geometry::TShapeForm</name>
    <message>
        <source>A (height):</source>
        <translation>A (Höhe):</translation>
    </message>
    <message>
        <source>B (base 1):</source>
        <translation>B (Grundseite 1):</translation>
    </message>
    <message>
        <source>C (base 2):</source>
        <translation>C (Grundseite 2):</translation>
    </message>
    <message>
        <source>Shapewright - Area of Trapezoid</source>
        <translation>Shapewright - Fläche des Trapezes</translation>
    </message>
    <message>
        <source>B (base):</source>
        <translation>B (Grundseite):</translation>
    </message>
    <message>
        <source>Shapewright - Area of Parallelogram</source>
        <translation>Shapewright - Fläche des Parallelogramms</translation>
    </message>
    <message>
        <source>Shapewright - Area of Triangle</source>
        <translation>Shapewright - Fläche des Dreiecks</translation>
    </message>
    <message>
        <source>A (apothem):</source>
        <translation>A (Inkreisradius):</translation>
    </message>
    <message>
        <source>B (side):</source>
        <translation>B (Seite):</translation>
    </message>
    <message>
        <source>C (# of sides):</source>
        <translation>C (Eckenzahl):</translation>
    </message>
    <message>
        <source>Shapewright - Area of Polygon</source>
        <translation>Shapewright - Fläche des Vielecks</translation>
    </message>
    <message>
        <source>Shapewright - Area of Circle</source>
        <translation>Shapewright - Fläche des Kreises</translation>
    </message>
    <message>
        <source>Shapewright - Area</source>
        <translation>Shapewright - Fläche</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallelogramm</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Vieleck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>A (side 1):</source>
        <translation>A (Seite 1):</translation>
    </message>
    <message>
        <source>B (side 2):</source>
        <translation>B (Seite 2):</translation>
    </message>
    <message>
        <source>C (side 3):</source>
        <translation>C (Seite 3):</translation>
    </message>
    <message>
        <source>D (side 4):</source>
        <translation>D (Seite 4):</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Trapezoid</source>
        <translation>Shapewright - Umfang des Trapezes</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Parallelogram</source>
        <translation>Shapewright - Umfang des Parallelogramms</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Triangle</source>
        <translation>Shapewright - Umfang des Dreiecks</translation>
    </message>
    <message>
        <source>A (side):</source>
        <translation>A (Seite):</translation>
    </message>
    <message>
        <source>B (# of sides):</source>
        <translation>B (Eckenzahl):</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Polygon</source>
        <translation>Shapewright - Umfang des Vielecks</translation>
    </message>
    <message>
        <source>Shapewright - Circumference of circle</source>
        <translation>Shapewright - Umfang des Kreises</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter</source>
        <translation>Shapewright - Umfang</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Refer to image above</source>
        <translation>Siehe Bild oben</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>LOS</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the boxes</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no unit</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Choose a base first</source>
        <translation>Zuerst eine Grundfläche wählen</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Triangular base</source>
        <translation>Dreieck als Basis</translation>
    </message>
    <message>
        <source>Rectangular base</source>
        <translation>Rechteck als Basis</translation>
    </message>
    <message>
        <source>Polygonal base</source>
        <translation>Vieleck als Basis</translation>
    </message>
    <message>
        <source>A (length of base):</source>
        <translation>A (Länge der Grundfläche):</translation>
    </message>
    <message>
        <source>B (width of base):</source>
        <translation>B (Breite der Grundfläche):</translation>
    </message>
    <message>
        <source>C (height):</source>
        <translation>C (Höhe):</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Prism</source>
        <translation>Shapewright - Rauminhalt des Prismas</translation>
    </message>
    <message>
        <source>B (height):</source>
        <translation>B (Höhe):</translation>
    </message>
    <message>
        <source>C (length of a side):</source>
        <translation>C (Seitenlänge):</translation>
    </message>
    <message>
        <source>D (# of sides):</source>
        <translation>D (Eckenzahl):</translation>
    </message>
    <message>
        <source>A (radius):</source>
        <translation>A (Radius):</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Cylinder</source>
        <translation>Shapewright - Rauminhalt des Zylinders</translation>
    </message>
    <message>
        <source>A (width of base):</source>
        <translation>A (Breite der Grundfläche):</translation>
    </message>
    <message>
        <source>B (length of base):</source>
        <translation>B (Länge der Grundfläche):</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Pyramid</source>
        <translation>Shapewright - Rauminhalt der Pyramide</translation>
    </message>
    <message>
        <source>B (length of a side):</source>
        <translation>B (Seitenlänge):</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Cone</source>
        <translation>Shapewright - Rauminhalt des Kegels</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Sphere</source>
        <translation>Shapewright - Rauminhalt der Kugel</translation>
    </message>
    <message>
        <source>A (height of base):</source>
        <translation>A (Höhe der Grundfläche):</translation>
    </message>
    <message>
        <source>C (perimeter of base):</source>
        <translation>C (Umfang der Grundfläche):</translation>
    </message>
    <message>
        <source>D (height):</source>
        <translation>D (Höhe):</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Prism</source>
        <translation>Shapewright - Oberfläche des Prismas</translation>
    </message>
    <message>
        <source>A (length of apothem):</source>
        <translation>A (Inkreisradius):</translation>
    </message>
    <message>
        <source>B (height of prism):</source>
        <translation>B (Höhe des Prismas):</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Cylinder</source>
        <translation>Shapewright - Oberfläche des Zylinders</translation>
    </message>
    <message>
        <source>C (slant height):</source>
        <translation>C (Seitenhöhe):</translation>
    </message>
    <message>
        <source>D (perimeter of base):</source>
        <translation>D (Umfang der Grundfläche):</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Pyramid</source>
        <translation>Shapewright - Oberfläche der Pyramide</translation>
    </message>
    <message>
        <source>B (slant height):</source>
        <translation>B (Mantellinie):</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Cone</source>
        <translation>Shapewright - Oberfläche des Kegels</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Sphere</source>
        <translation>Shapewright - Oberfläche der Kugel</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area</source>
        <translation>Shapewright - Oberfläche</translation>
    </message>
    <message>
        <source>Shapewright - Volume</source>
        <translation>Shapewright - Rauminhalt</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>full</source>
        <comment>pi to 15 digits</comment>
        <translation>voll</translation>
    </message>
    <message>
        <source>must be a whole number of at least 3</source>
        <translation>muss eine ganze Zahl von mindestens 3 sein</translation>
    </message>
    <message>
        <source>must not be negative</source>
        <translation>darf nicht negativ sein</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Rauminhalt</translation>
    </message>
    <message>
        <source>Surface area</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Value of π:</source>
        <translation>π-Wert:</translation>
    </message>
    <message>
        <source>%1 (red edge)</source>
        <comment>the base&apos;s edges drawn in red</comment>
        <translation>%1 (rote Kante)</translation>
    </message>
    <message>
        <source>%1, number of sides</source>
        <translation>%1, Anzahl der Seiten</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>gewählt</translation>
    </message>
    <message>
        <source>Answer in:</source>
        <translation>Ergebnis in:</translation>
    </message>
    <message>
        <source>same</source>
        <comment>the answer in the unit of the inputs</comment>
        <translation>gleich</translation>
    </message>
    <message>
        <source>Choose a shape first.</source>
        <translation>Zuerst eine Form wählen.</translation>
    </message>
    <message>
        <source>Choose a base first.</source>
        <translation>Zuerst eine Grundfläche wählen.</translation>
    </message>
    <message>
        <source>To find a box from the answer, leave that one box empty (%1 are empty now). To work out the answer, empty the Answer box.</source>
        <translation>Um ein Feld aus dem Ergebnis zu bestimmen, lassen Sie genau dieses eine Feld leer (jetzt sind %1 leer). Um das Ergebnis auszurechnen, leeren Sie das Ergebnisfeld.</translation>
    </message>
    <message>
        <source>the other boxes alone give %1, more than the answer</source>
        <translation>die anderen Felder allein ergeben schon %1, mehr als das Ergebnis</translation>
    </message>
    <message>
        <source>no single value gives this answer while another box is 0</source>
        <translation>kein einzelner Wert ergibt dieses Ergebnis, solange ein anderes Feld 0 ist</translation>
    </message>
    <message>
        <source>the value that gives this answer is out of range</source>
        <translation>der Wert für dieses Ergebnis liegt außerhalb des Wertebereichs</translation>
    </message>
    <message>
        <source>no whole number of sides gives this answer (it would take %1)</source>
        <translation>keine ganze Seitenzahl ergibt dieses Ergebnis (es wären %1)</translation>
    </message>
    <message>
        <source>this answer takes %1 sides, and a shape has at least 3</source>
        <translation>dieses Ergebnis bräuchte %1 Seiten, eine Form hat aber mindestens 3</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>To find a dimension from the answer: leave its box empty, type the answer you want here and press GO.</source>
        <translation>Um ein Maß aus dem Ergebnis zu bestimmen: sein Feld leer lassen, das gewünschte Ergebnis hier eingeben und LOS drücken.</translation>
    </message>
    <message>
        <source>Choose the unit of the inputs first.</source>
        <translation>Zuerst die Einheit der Eingaben wählen.</translation>
    </message>
</context>
<context>
    <name>geometry::TTrigBasic</name>
    <message>
        <source>degree --&gt; SIN</source>
        <translation>Grad --&gt; SIN</translation>
    </message>
    <message>
        <source>degree --&gt; COS</source>
        <translation>Grad --&gt; COS</translation>
    </message>
    <message>
        <source>degree --&gt; TAN</source>
        <translation>Grad --&gt; TAN</translation>
    </message>
    <message>
        <source>degree --&gt; CSC</source>
        <translation>Grad --&gt; CSC</translation>
    </message>
    <message>
        <source>degree --&gt; SEC</source>
        <translation>Grad --&gt; SEC</translation>
    </message>
    <message>
        <source>degree --&gt; COT</source>
        <translation>Grad --&gt; COT</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Genau</translation>
    </message>
    <message>
        <source>More Exact</source>
        <translation>Genauer</translation>
    </message>
    <message>
        <source>Most Exact</source>
        <translation>Am genauesten</translation>
    </message>
    <message>
        <source>Shapewright - Trigonometry (Basic functions)</source>
        <translation>Shapewright - Trigonometrie (Grundfunktionen)</translation>
    </message>
    <message>
        <source>Please select one:</source>
        <translation>Bitte auswählen:</translation>
    </message>
    <message>
        <source>Degree:</source>
        <comment>angle in degrees</comment>
        <translation>Grad:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Choose format of answer:</source>
        <translation>Format des Ergebnisses:</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the box</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Calculate!</source>
        <translation>Berechnen!</translation>
    </message>
    <message>
        <source>The chosen function of the angle in degrees</source>
        <translation>Die gewählte Funktion des Winkels in Grad</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Degree</source>
        <comment>angle in degrees</comment>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>sine of the angle in degrees</source>
        <translation>Sinus des Winkels in Grad</translation>
    </message>
    <message>
        <source>cosine of the angle in degrees</source>
        <translation>Kosinus des Winkels in Grad</translation>
    </message>
    <message>
        <source>tangent of the angle in degrees</source>
        <translation>Tangens des Winkels in Grad</translation>
    </message>
    <message>
        <source>cosecant of the angle in degrees</source>
        <translation>Kosekans des Winkels in Grad</translation>
    </message>
    <message>
        <source>secant of the angle in degrees</source>
        <translation>Sekans des Winkels in Grad</translation>
    </message>
    <message>
        <source>cotangent of the angle in degrees</source>
        <translation>Kotangens des Winkels in Grad</translation>
    </message>
</context>
<context>
    <name>geometry::TTrigIsComing</name>
    <message>
        <source>Trigonometry (The Works)</source>
        <translation>Trigonometrie (Komplett)</translation>
    </message>
    <message>
        <source>This section is not available yet.

It will solve any triangle from the sides and angles you know of it.</source>
        <translation>Dieser Teil ist noch nicht verfügbar.

Er wird jedes Dreieck aus seinen bekannten Seiten und Winkeln lösen.</translation>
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
        <translation>Rechenweg</translation>
    </message>
</context>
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
        <source>Geometry formula calculator.</source>
        <translation>Geometrie-Formelrechner.</translation>
    </message>
    <message>
        <source>Qt&apos;s own option.</source>
        <translation>Eine Option von Qt.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unknown argument: %1</source>
        <translation>Unbekanntes Argument: %1</translation>
    </message>
    <message>
        <source>Unknown language: %1</source>
        <translation>Unbekannte Sprache: %1</translation>
    </message>
</context>
</TS>
