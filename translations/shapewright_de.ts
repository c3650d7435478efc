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
    <name>geometry::THelpWindow</name>
    <message>
        <source>Shapewright Help</source>
        <translation>Shapewright-Hilfe</translation>
    </message>
    <message>
        <source>Shapewright works out areas, perimeters, surface areas and volumes of common shapes, and the basic trigonometric functions of an angle. Choose a tool from the Tools menu. Each window has a section here; F1 in a window opens its section.</source>
        <translation>Shapewright berechnet Flächen, Umfänge, Oberflächen und Rauminhalte gängiger Formen sowie die grundlegenden Winkelfunktionen eines Winkels. Wählen Sie ein Werkzeug im Menü Extras. Jedes Fenster hat hier einen Abschnitt; F1 in einem Fenster öffnet seinen Abschnitt.</translation>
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
        <source>Surface Area</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Rauminhalt</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometrie</translation>
    </message>
    <message>
        <source>Finding a dimension from the answer</source>
        <translation>Ein Maß aus dem Ergebnis bestimmen</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>The value of π</source>
        <translation>Der Wert von π</translation>
    </message>
    <message>
        <source>Using a shape window</source>
        <translation>Ein Formfenster benutzen</translation>
    </message>
    <message>
        <source>Choose a shape with the buttons across the top; on Surface Area and Volume a prism or a pyramid also needs its base. The picture shows which length each letter stands for. Type the lengths into the boxes A to D and press GO or Enter. An empty box counts as 0.</source>
        <translation>Wählen Sie eine Form mit den Knöpfen oben; bei Oberfläche und Rauminhalt braucht ein Prisma oder eine Pyramide auch seine Grundfläche. Das Bild zeigt, für welche Länge jeder Buchstabe steht. Geben Sie die Längen in die Felder A bis D ein und drücken Sie LOS oder die Eingabetaste. Ein leeres Feld zählt als 0.</translation>
    </message>
    <message>
        <source>The answer appears in the Answer box, and the line under it shows the working: the formula, the formula with your numbers, and the result. Ctrl+C copies the answer with its unit.</source>
        <translation>Das Ergebnis erscheint im Ergebnisfeld, und die Zeile darunter zeigt den Rechenweg: die Formel, die Formel mit Ihren Zahlen und das Ergebnis. Strg+C kopiert das Ergebnis mit seiner Einheit.</translation>
    </message>
    <message>
        <source>Type numbers as your language writes them: 2.5 in English, 2,5 in German. A thousands separator is accepted only between groups of three digits, so 0,125 is never read as 125. Lengths cannot be negative, and a number of sides must be a whole number of at least 3: a message names the box that is wrong.</source>
        <translation>Geben Sie Zahlen so ein, wie Ihre Sprache sie schreibt: 2,5 auf Deutsch, 2.5 auf Englisch. Ein Tausendertrennzeichen gilt nur zwischen Gruppen von drei Ziffern, daher wird 0.125 nie als 125 gelesen. Längen dürfen nicht negativ sein, und eine Seitenzahl muss eine ganze Zahl von mindestens 3 sein: eine Meldung nennt das falsche Feld.</translation>
    </message>
    <message>
        <source>OK resets the window and hides it; Clear empties the boxes and the answer. Escape does what OK does.</source>
        <translation>OK setzt das Fenster zurück und blendet es aus; Löschen leert die Felder und das Ergebnis. Escape wirkt wie OK.</translation>
    </message>
    <message>
        <source>The Trigonometry window gives the sine, cosine, tangent, cosecant, secant or cotangent of an angle in degrees. Type the angle, choose the function and the format of the answer, and press Calculate!.</source>
        <translation>Das Trigonometrie-Fenster gibt den Sinus, Kosinus, Tangens, Kosekans, Sekans oder Kotangens eines Winkels in Grad. Geben Sie den Winkel ein, wählen Sie die Funktion und das Format des Ergebnisses und drücken Sie Berechnen!.</translation>
    </message>
    <message>
        <source>Exact shows 4 decimals, More Exact 8 and Most Exact up to 15 significant digits. Angles such as 30, 45 or 90 degrees give the exact table values; where a function has no value, as the tangent of 90 degrees, the answer is Undefined.</source>
        <translation>Genau zeigt 4 Nachkommastellen, Genauer 8 und Am genauesten bis zu 15 gültige Ziffern. Winkel wie 30, 45 oder 90 Grad ergeben die exakten Tabellenwerte; wo eine Funktion keinen Wert hat, wie der Tangens von 90 Grad, lautet das Ergebnis Nicht definiert.</translation>
    </message>
    <message>
        <source>You can also work backwards. Leave exactly one box empty, type the answer you want into the Answer box and press GO. The empty box is filled with the dimension that gives that answer: the radius of a circle from its area, the height of a cylinder from its volume, a side from a perimeter, and so on for every box of every shape.</source>
        <translation>Sie können auch rückwärts rechnen. Lassen Sie genau ein Feld leer, geben Sie das gewünschte Ergebnis in das Ergebnisfeld ein und drücken Sie LOS. Das leere Feld erhält das Maß, das dieses Ergebnis ergibt: den Radius eines Kreises aus seiner Fläche, die Höhe eines Zylinders aus seinem Rauminhalt, eine Seite aus einem Umfang und so weiter für jedes Feld jeder Form.</translation>
    </message>
    <message>
        <source>The working line shows the formula worked backwards for that box, for example A = √(314 / 3.14) = 10 for a circle of area 314. The value found is put back into the formula to check that it gives your answer.</source>
        <translation>Die Zeile mit dem Rechenweg zeigt die nach diesem Feld umgestellte Formel, zum Beispiel A = √(314 / 3,14) = 10 für einen Kreis der Fläche 314. Der gefundene Wert wird zur Probe wieder in die Formel eingesetzt und muss Ihr Ergebnis ergeben.</translation>
    </message>
    <message>
        <source>Where no dimension can give the answer, a message names the box and says why: the other boxes alone already give more, another box is 0, or the number of sides would not be whole. Nothing you typed is changed. To work the answer out from the boxes again, empty the Answer box or change a box.</source>
        <translation>Wo kein Maß das Ergebnis ergeben kann, nennt eine Meldung das Feld und den Grund: die anderen Felder allein ergeben schon mehr, ein anderes Feld ist 0, oder die Seitenzahl wäre nicht ganz. Nichts von Ihren Eingaben wird verändert. Um das Ergebnis wieder aus den Feldern zu berechnen, leeren Sie das Ergebnisfeld oder ändern Sie ein Feld.</translation>
    </message>
    <message>
        <source>Unit is the unit of the lengths you type. The answer gets the same unit, squared for an area and cubed for a volume; the numbers do not change.</source>
        <translation>Einheit ist die Einheit der Längen, die Sie eingeben. Das Ergebnis erhält dieselbe Einheit, zum Quadrat für eine Fläche und hoch drei für einen Rauminhalt; die Zahlen ändern sich nicht.</translation>
    </message>
    <message>
        <source>Answer in converts the answer to another unit; same keeps the unit of the inputs. A circle of radius 10 cm has an area of 314 cm², which is 0.0314 m². The working line shows the conversion step. A wanted answer that you type is read in the unit of Answer in.</source>
        <translation>Ergebnis in rechnet das Ergebnis in eine andere Einheit um; gleich behält die Einheit der Eingaben. Ein Kreis mit dem Radius 10 cm hat eine Fläche von 314 cm², das sind 0,0314 m². Die Zeile mit dem Rechenweg zeigt den Umrechnungsschritt. Ein gewünschtes Ergebnis, das Sie eingeben, wird in der Einheit von Ergebnis in gelesen.</translation>
    </message>
    <message>
        <source>The conversions use exact factors: 1 in = 2.54 cm, 1 ft = 12 in and 1 yd = 3 ft. Each window remembers both choices for the next start.</source>
        <translation>Die Umrechnung nutzt exakte Faktoren: 1 in = 2,54 cm, 1 ft = 12 in und 1 yd = 3 ft. Jedes Fenster merkt sich beide Einstellungen für den nächsten Start.</translation>
    </message>
    <message>
        <source>The formulas of round shapes take π as 3.14, as the calculator was designed. Choose full under Value of π to use π to 15 digits (3.14159265358979). The working line shows which value was used, and each window remembers the choice for the next start.</source>
        <translation>Die Formeln runder Formen nehmen π als 3,14, wie der Rechner entworfen wurde. Wählen Sie voll unter π-Wert, um π mit 15 Stellen (3,14159265358979) zu verwenden. Die Zeile mit dem Rechenweg zeigt, welcher Wert verwendet wurde, und jedes Fenster merkt sich die Wahl für den nächsten Start.</translation>
    </message>
    <message>
        <source>The Area window works out the area of a trapezoid, a parallelogram, a triangle, a regular polygon and a circle.</source>
        <translation>Das Fenster Fläche berechnet die Fläche eines Trapezes, eines Parallelogramms, eines Dreiecks, eines regelmäßigen Vielecks und eines Kreises.</translation>
    </message>
    <message>
        <source>The Perimeter window works out the perimeter of a trapezoid, a parallelogram, a triangle and a regular polygon, and the circumference of a circle.</source>
        <translation>Das Fenster Umfang berechnet den Umfang eines Trapezes, eines Parallelogramms, eines Dreiecks und eines regelmäßigen Vielecks sowie den Umfang eines Kreises.</translation>
    </message>
    <message>
        <source>The Surface Area window works out the whole outer surface of a prism, a cylinder, a pyramid, a cone and a sphere. A prism or a pyramid needs its base too: triangular, rectangular or polygonal. The red edges in a picture are the base&apos;s perimeter.</source>
        <translation>Das Fenster Oberfläche berechnet die ganze äußere Oberfläche eines Prismas, eines Zylinders, einer Pyramide, eines Kegels und einer Kugel. Ein Prisma oder eine Pyramide braucht auch seine Grundfläche: dreieckig, rechteckig oder vieleckig. Die roten Kanten in einem Bild sind der Umfang der Grundfläche.</translation>
    </message>
    <message>
        <source>The Volume window works out the space inside a prism, a cylinder, a pyramid, a cone and a sphere. A prism or a pyramid needs its base too: triangular, rectangular or polygonal.</source>
        <translation>Das Fenster Rauminhalt berechnet den Raum in einem Prisma, einem Zylinder, einer Pyramide, einem Kegel und einer Kugel. Ein Prisma oder eine Pyramide braucht auch seine Grundfläche: dreieckig, rechteckig oder vieleckig.</translation>
    </message>
</context>
<context>
    <name>geometry::TLanguageDlg</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>&amp;Language of the windows and the help:</source>
        <translation>&amp;Sprache der Fenster und der Hilfe:</translation>
    </message>
    <message>
        <source>Shapewright speaks the chosen language from its next start.</source>
        <translation>Shapewright spricht die gewählte Sprache ab dem nächsten Start.</translation>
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
    <message>
        <source>Shapewright &amp;Help</source>
        <translation>Shapewright-&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Sprache...</translation>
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
