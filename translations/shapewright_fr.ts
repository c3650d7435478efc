<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>geometry::Messages</name>
    <message>
        <source>The number in box %1 is out of range.</source>
        <translation>Le nombre de la case %1 est hors limites.</translation>
    </message>
    <message>
        <source>Box %1 does not hold a number:
&quot;%2&quot;</source>
        <translation>La case %1 ne contient pas de nombre&#xa0;:
«&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>The result is out of range.</source>
        <translation>Le résultat est hors limites.</translation>
    </message>
</context>
<context>
    <name>geometry::TAnswerBox</name>
    <message>
        <source>Answer</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>geometry::THelpWindow</name>
    <message>
        <source>Shapewright Help</source>
        <translation>Aide de Shapewright</translation>
    </message>
    <message>
        <source>Shapewright works out areas, perimeters, surface areas and volumes of common shapes, and the basic trigonometric functions of an angle. Choose a tool from the Tools menu. Each window has a section here; F1 in a window opens its section.</source>
        <translation>Shapewright calcule les aires, périmètres, aires totales et volumes des formes courantes, ainsi que les fonctions trigonométriques de base d&apos;un angle. Choisissez un outil dans le menu Outils. Chaque fenêtre a sa section ici&#xa0;; F1 dans une fenêtre ouvre sa section.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Périmètre</translation>
    </message>
    <message>
        <source>Surface Area</source>
        <translation>Aire totale</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonométrie</translation>
    </message>
    <message>
        <source>Finding a dimension from the answer</source>
        <translation>Trouver une dimension à partir du résultat</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>The value of π</source>
        <translation>La valeur de π</translation>
    </message>
    <message>
        <source>Using a shape window</source>
        <translation>Utiliser une fenêtre de formes</translation>
    </message>
    <message>
        <source>Choose a shape with the buttons across the top; on Surface Area and Volume a prism or a pyramid also needs its base. The picture shows which length each letter stands for. Type the lengths into the boxes A to D and press GO or Enter. An empty box counts as 0.</source>
        <translation>Choisissez une forme avec les boutons du haut&#xa0;; dans Aire totale et Volume, un prisme ou une pyramide demande aussi sa base. La figure montre quelle longueur chaque lettre désigne. Tapez les longueurs dans les cases A à D et appuyez sur Calculer ou Entrée. Une case vide compte pour 0.</translation>
    </message>
    <message>
        <source>The answer appears in the Answer box, and the line under it shows the working: the formula, the formula with your numbers, and the result. Ctrl+C copies the answer with its unit.</source>
        <translation>Le résultat s&apos;affiche dans la case Résultat, et la ligne en dessous montre le calcul&#xa0;: la formule, la formule avec vos nombres, et le résultat. Ctrl+C copie le résultat avec son unité.</translation>
    </message>
    <message>
        <source>Type numbers as your language writes them: 2.5 in English, 2,5 in German. A thousands separator is accepted only between groups of three digits, so 0,125 is never read as 125. Lengths cannot be negative, and a number of sides must be a whole number of at least 3: a message names the box that is wrong.</source>
        <translation>Tapez les nombres comme les écrit votre langue&#xa0;: 2,5 en français, 2.5 en anglais. Un séparateur de milliers n&apos;est accepté qu&apos;entre des groupes de trois chiffres, si bien que 0,125 n&apos;est jamais lu comme 125. Les longueurs ne peuvent pas être négatives, et un nombre de côtés doit être un nombre entier au moins égal à 3&#xa0;: un message nomme la case fautive.</translation>
    </message>
    <message>
        <source>OK resets the window and hides it; Clear empties the boxes and the answer. Escape does what OK does.</source>
        <translation>OK réinitialise la fenêtre et la masque&#xa0;; Effacer vide les cases et le résultat. Échap fait la même chose que OK.</translation>
    </message>
    <message>
        <source>You can also work backwards. Leave exactly one box empty, type the answer you want into the Answer box and press GO. The empty box is filled with the dimension that gives that answer: the radius of a circle from its area, the height of a cylinder from its volume, a side from a perimeter, and so on for every box of every shape.</source>
        <translation>Vous pouvez aussi calculer à rebours. Laissez une seule case vide, tapez le résultat voulu dans la case Résultat et appuyez sur Calculer. La case vide reçoit la dimension qui donne ce résultat&#xa0;: le rayon d&apos;un disque d&apos;après son aire, la hauteur d&apos;un cylindre d&apos;après son volume, un côté d&apos;après un périmètre, et ainsi de suite pour chaque case de chaque forme.</translation>
    </message>
    <message>
        <source>The working line shows the formula worked backwards for that box, for example A = √(314 / 3.14) = 10 for a circle of area 314. The value found is put back into the formula to check that it gives your answer.</source>
        <translation>La ligne de calcul montre la formule retournée pour cette case, par exemple A = √(314 / 3.14) = 10 pour un disque d&apos;aire 314. La valeur trouvée est remise dans la formule pour vérifier qu&apos;elle donne votre résultat.</translation>
    </message>
    <message>
        <source>Where no dimension can give the answer, a message names the box and says why: the other boxes alone already give more, another box is 0, or the number of sides would not be whole. Nothing you typed is changed. To work the answer out from the boxes again, empty the Answer box or change a box.</source>
        <translation>Quand aucune dimension ne peut donner le résultat, un message nomme la case et dit pourquoi&#xa0;: les autres cases donnent déjà plus à elles seules, une autre case vaut 0, ou le nombre de côtés ne serait pas entier. Rien de ce que vous avez tapé n&apos;est modifié. Pour calculer de nouveau le résultat à partir des cases, videz la case Résultat ou modifiez une case.</translation>
    </message>
    <message>
        <source>Unit is the unit of the lengths you type. The answer gets the same unit, squared for an area and cubed for a volume; the numbers do not change.</source>
        <translation>Unité est l&apos;unité des longueurs que vous tapez. Le résultat reçoit la même unité, au carré pour une aire et au cube pour un volume&#xa0;; les nombres ne changent pas.</translation>
    </message>
    <message>
        <source>Answer in converts the answer to another unit; same keeps the unit of the inputs. A circle of radius 10 cm has an area of 314 cm², which is 0.0314 m². The working line shows the conversion step. A wanted answer that you type is read in the unit of Answer in.</source>
        <translation>Exprimer en convertit le résultat dans une autre unité&#xa0;; même garde l&apos;unité des données. Un disque de rayon 10 cm a une aire de 314 cm², soit 0,0314 m². La ligne de calcul montre l&apos;étape de conversion. Un résultat voulu que vous tapez est lu dans l&apos;unité choisie sous Exprimer en.</translation>
    </message>
    <message>
        <source>The conversions use exact factors: 1 in = 2.54 cm, 1 ft = 12 in and 1 yd = 3 ft. Each window remembers both choices for the next start.</source>
        <translation>Les conversions utilisent des facteurs exacts&#xa0;: 1 in = 2,54 cm, 1 ft = 12 in et 1 yd = 3 ft. Chaque fenêtre mémorise les deux choix pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>The formulas of round shapes take π as 3.14, as the calculator was designed. Choose full under Value of π to use π to 15 digits (3.14159265358979). The working line shows which value was used, and each window remembers the choice for the next start.</source>
        <translation>Les formules des formes rondes prennent π égal à 3,14, comme la calculatrice a été conçue. Choisissez entier sous Valeur π pour utiliser π à 15 chiffres (3,14159265358979). La ligne de calcul montre la valeur utilisée, et chaque fenêtre mémorise le choix pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>The Trigonometry window gives the sine, cosine, tangent, cosecant, secant or cotangent of an angle in degrees. Type the angle, choose the function and the format of the answer, and press Calculate!.</source>
        <translation>La fenêtre Trigonométrie donne le sinus, le cosinus, la tangente, la cosécante, la sécante ou la cotangente d&apos;un angle en degrés. Tapez l&apos;angle, choisissez la fonction et le format du résultat, puis appuyez sur Calculer.</translation>
    </message>
    <message>
        <source>Exact shows 4 decimals, More Exact 8 and Most Exact up to 15 significant digits. Angles such as 30, 45 or 90 degrees give the exact table values; where a function has no value, as the tangent of 90 degrees, the answer is Undefined.</source>
        <translation>Précis affiche 4 décimales, Plus précis 8 et Le plus précis jusqu&apos;à 15 chiffres significatifs. Des angles comme 30, 45 ou 90 degrés donnent les valeurs exactes des tables&#xa0;; là où une fonction n&apos;a pas de valeur, comme la tangente de 90 degrés, le résultat est Non défini.</translation>
    </message>
    <message>
        <source>The Area window works out the area of a trapezoid, a parallelogram, a triangle, a regular polygon and a circle.</source>
        <translation>La fenêtre Aire calcule l&apos;aire d&apos;un trapèze, d&apos;un parallélogramme, d&apos;un triangle, d&apos;un polygone régulier et d&apos;un disque.</translation>
    </message>
    <message>
        <source>The Perimeter window works out the perimeter of a trapezoid, a parallelogram, a triangle and a regular polygon, and the circumference of a circle.</source>
        <translation>La fenêtre Périmètre calcule le périmètre d&apos;un trapèze, d&apos;un parallélogramme, d&apos;un triangle et d&apos;un polygone régulier, et la circonférence d&apos;un cercle.</translation>
    </message>
    <message>
        <source>The Surface Area window works out the whole outer surface of a prism, a cylinder, a pyramid, a cone and a sphere. A prism or a pyramid needs its base too: triangular, rectangular or polygonal. The red edges in a picture are the base&apos;s perimeter.</source>
        <translation>La fenêtre Aire totale calcule toute la surface extérieure d&apos;un prisme, d&apos;un cylindre, d&apos;une pyramide, d&apos;un cône et d&apos;une sphère. Un prisme ou une pyramide demande aussi sa base&#xa0;: triangulaire, rectangulaire ou polygonale. Les arêtes rouges d&apos;une figure forment le périmètre de la base.</translation>
    </message>
    <message>
        <source>The Volume window works out the space inside a prism, a cylinder, a pyramid, a cone and a sphere. A prism or a pyramid needs its base too: triangular, rectangular or polygonal.</source>
        <translation>La fenêtre Volume calcule l&apos;espace intérieur d&apos;un prisme, d&apos;un cylindre, d&apos;une pyramide, d&apos;un cône et d&apos;une boule. Un prisme ou une pyramide demande aussi sa base&#xa0;: triangulaire, rectangulaire ou polygonale.</translation>
    </message>
</context>
<context>
    <name>geometry::TLanguageDlg</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>La langue du système</translation>
    </message>
    <message>
        <source>&amp;Language of the windows and the help:</source>
        <translation>&amp;Langue des fenêtres et de l&apos;aide&#xa0;:</translation>
    </message>
    <message>
        <source>Shapewright speaks the chosen language from its next start.</source>
        <translation>Shapewright parlera la langue choisie à son prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>geometry::TMain</name>
    <message>
        <source>Geometry formula calculator: choose a tool from the Tools menu.</source>
        <translation>Calculatrice de formules géométriques&#xa0;: choisissez un outil dans le menu Outils.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>&amp;Aire</translation>
    </message>
    <message>
        <source>&amp;Perimeter</source>
        <translation>&amp;Périmètre</translation>
    </message>
    <message>
        <source>&amp;Surface Area</source>
        <translation>Aire &amp;totale</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>T&amp;rigonometry</source>
        <translation>T&amp;rigonométrie</translation>
    </message>
    <message>
        <source>&amp;Basic functions</source>
        <translation>&amp;Fonctions de base</translation>
    </message>
    <message>
        <source>The &amp;Works (coming soon)</source>
        <translation>&amp;Complète (bientôt)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;About Shapewright</source>
        <translation>À &amp;propos de Shapewright</translation>
    </message>
    <message>
        <source>About Shapewright</source>
        <translation>À propos de Shapewright</translation>
    </message>
    <message>
        <source>Geometry formula calculator: areas, perimeters, surface areas, volumes and the basic trigonometric functions.</source>
        <translation>Calculatrice de formules géométriques&#xa0;: aires, périmètres, aires totales, volumes et fonctions trigonométriques de base.</translation>
    </message>
    <message>
        <source>Shapewright &amp;Help</source>
        <translation>&amp;Aide de Shapewright</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Langue...</translation>
    </message>
</context>
<context>
    <name>geometry::TShapeForm</name>
    <message>
        <source>A (height):</source>
        <translation>A (hauteur)&#xa0;:</translation>
    </message>
    <message>
        <source>B (base 1):</source>
        <translation>B (base 1)&#xa0;:</translation>
    </message>
    <message>
        <source>C (base 2):</source>
        <translation>C (base 2)&#xa0;:</translation>
    </message>
    <message>
        <source>Shapewright - Area of Trapezoid</source>
        <translation>Shapewright - Aire du trapèze</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>B (base):</source>
        <translation>B (base)&#xa0;:</translation>
    </message>
    <message>
        <source>Shapewright - Area of Parallelogram</source>
        <translation>Shapewright - Aire du parallélogramme</translation>
    </message>
    <message>
        <source>Shapewright - Area of Triangle</source>
        <translation>Shapewright - Aire du triangle</translation>
    </message>
    <message>
        <source>A (apothem):</source>
        <translation>A (apothème)&#xa0;:</translation>
    </message>
    <message>
        <source>B (side):</source>
        <translation>B (côté)&#xa0;:</translation>
    </message>
    <message>
        <source>C (# of sides):</source>
        <translation>C (nb de côtés)&#xa0;:</translation>
    </message>
    <message>
        <source>Shapewright - Area of Polygon</source>
        <translation>Shapewright - Aire du polygone</translation>
    </message>
    <message>
        <source>A (radius):</source>
        <translation>A (rayon)&#xa0;:</translation>
    </message>
    <message>
        <source>Shapewright - Area of Circle</source>
        <translation>Shapewright - Aire du disque</translation>
    </message>
    <message>
        <source>Shapewright - Area</source>
        <translation>Shapewright - Aire</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapèze</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallélogramme</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>A (side 1):</source>
        <translation>A (côté 1)&#xa0;:</translation>
    </message>
    <message>
        <source>B (side 2):</source>
        <translation>B (côté 2)&#xa0;:</translation>
    </message>
    <message>
        <source>C (side 3):</source>
        <translation>C (côté 3)&#xa0;:</translation>
    </message>
    <message>
        <source>D (side 4):</source>
        <translation>D (côté 4)&#xa0;:</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Trapezoid</source>
        <translation>Shapewright - Périmètre du trapèze</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Périmètre</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Parallelogram</source>
        <translation>Shapewright - Périmètre du parallélogramme</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Triangle</source>
        <translation>Shapewright - Périmètre du triangle</translation>
    </message>
    <message>
        <source>A (side):</source>
        <translation>A (côté)&#xa0;:</translation>
    </message>
    <message>
        <source>B (# of sides):</source>
        <translation>B (nb de côtés)&#xa0;:</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Polygon</source>
        <translation>Shapewright - Périmètre du polygone</translation>
    </message>
    <message>
        <source>Shapewright - Circumference of circle</source>
        <translation>Shapewright - Périmètre du cercle</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Périmètre</translation>
    </message>
    <message>
        <source>Shapewright - Perimeter</source>
        <translation>Shapewright - Périmètre</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Refer to image above</source>
        <translation>Voir la figure ci-dessus</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Résultat&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the boxes</comment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unité&#xa0;:</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no unit</comment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Value of π:</source>
        <translation>Valeur π&#xa0;:</translation>
    </message>
    <message>
        <source>full</source>
        <comment>pi to 15 digits</comment>
        <translation>entier</translation>
    </message>
    <message>
        <source>Choose a base first</source>
        <translation>Choisissez d&apos;abord une base</translation>
    </message>
    <message>
        <source>%1 (red edge)</source>
        <comment>the base&apos;s edges drawn in red</comment>
        <translation>%1 (arête rouge)</translation>
    </message>
    <message>
        <source>must be a whole number of at least 3</source>
        <translation>doit être un nombre entier au moins égal à 3</translation>
    </message>
    <message>
        <source>must not be negative</source>
        <translation>ne doit pas être négatif</translation>
    </message>
    <message>
        <source>%1, number of sides</source>
        <translation>%1, nombre de côtés</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>choisi</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisme</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylindre</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cône</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sphère</translation>
    </message>
    <message>
        <source>Triangular base</source>
        <translation>Base triangulaire</translation>
    </message>
    <message>
        <source>Rectangular base</source>
        <translation>Base rectangulaire</translation>
    </message>
    <message>
        <source>Polygonal base</source>
        <translation>Base polygonale</translation>
    </message>
    <message>
        <source>A (length of base):</source>
        <translation>A (longueur de la base)&#xa0;:</translation>
    </message>
    <message>
        <source>B (width of base):</source>
        <translation>B (largeur de la base)&#xa0;:</translation>
    </message>
    <message>
        <source>C (height):</source>
        <translation>C (hauteur)&#xa0;:</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Prism</source>
        <translation>Shapewright - Volume du prisme</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>B (height):</source>
        <translation>B (hauteur)&#xa0;:</translation>
    </message>
    <message>
        <source>C (length of a side):</source>
        <translation>C (longueur d&apos;un côté)&#xa0;:</translation>
    </message>
    <message>
        <source>D (# of sides):</source>
        <translation>D (nb de côtés)&#xa0;:</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Cylinder</source>
        <translation>Shapewright - Volume du cylindre</translation>
    </message>
    <message>
        <source>A (width of base):</source>
        <translation>A (largeur de la base)&#xa0;:</translation>
    </message>
    <message>
        <source>B (length of base):</source>
        <translation>B (longueur de la base)&#xa0;:</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Pyramid</source>
        <translation>Shapewright - Volume de la pyramide</translation>
    </message>
    <message>
        <source>B (length of a side):</source>
        <translation>B (longueur d&apos;un côté)&#xa0;:</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Cone</source>
        <translation>Shapewright - Volume du cône</translation>
    </message>
    <message>
        <source>Shapewright - Volume of Sphere</source>
        <translation>Shapewright - Volume de la boule</translation>
    </message>
    <message>
        <source>A (height of base):</source>
        <translation>A (hauteur de la base)&#xa0;:</translation>
    </message>
    <message>
        <source>C (perimeter of base):</source>
        <translation>C (périmètre de la base)&#xa0;:</translation>
    </message>
    <message>
        <source>D (height):</source>
        <translation>D (hauteur)&#xa0;:</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Prism</source>
        <translation>Shapewright - Aire totale du prisme</translation>
    </message>
    <message>
        <source>Surface area</source>
        <translation>Aire totale</translation>
    </message>
    <message>
        <source>A (length of apothem):</source>
        <translation>A (longueur de l&apos;apothème)&#xa0;:</translation>
    </message>
    <message>
        <source>B (height of prism):</source>
        <translation>B (hauteur du prisme)&#xa0;:</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Cylinder</source>
        <translation>Shapewright - Aire totale du cylindre</translation>
    </message>
    <message>
        <source>C (slant height):</source>
        <translation>C (apothème)&#xa0;:</translation>
    </message>
    <message>
        <source>D (perimeter of base):</source>
        <translation>D (périmètre de la base)&#xa0;:</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Pyramid</source>
        <translation>Shapewright - Aire totale de la pyramide</translation>
    </message>
    <message>
        <source>B (slant height):</source>
        <translation>B (génératrice)&#xa0;:</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Cone</source>
        <translation>Shapewright - Aire totale du cône</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Sphere</source>
        <translation>Shapewright - Aire de la sphère</translation>
    </message>
    <message>
        <source>Shapewright - Surface Area</source>
        <translation>Shapewright - Aire totale</translation>
    </message>
    <message>
        <source>Shapewright - Volume</source>
        <translation>Shapewright - Volume</translation>
    </message>
    <message>
        <source>Answer in:</source>
        <translation>Exprimer en&#xa0;:</translation>
    </message>
    <message>
        <source>same</source>
        <comment>the answer in the unit of the inputs</comment>
        <translation>même</translation>
    </message>
    <message>
        <source>Choose a shape first.</source>
        <translation>Choisissez d&apos;abord une forme.</translation>
    </message>
    <message>
        <source>Choose a base first.</source>
        <translation>Choisissez d&apos;abord une base.</translation>
    </message>
    <message>
        <source>To find a box from the answer, leave that one box empty (%1 are empty now). To work out the answer, empty the Answer box.</source>
        <translation>Pour trouver une case à partir du résultat, laissez vide cette seule case (%1 sont vides). Pour calculer le résultat, videz la case Résultat.</translation>
    </message>
    <message>
        <source>the other boxes alone give %1, more than the answer</source>
        <translation>les autres cases seules donnent %1, plus que le résultat</translation>
    </message>
    <message>
        <source>no single value gives this answer while another box is 0</source>
        <translation>aucune valeur ne donne ce résultat tant qu&apos;une autre case vaut 0</translation>
    </message>
    <message>
        <source>the value that gives this answer is out of range</source>
        <translation>la valeur qui donne ce résultat est hors limites</translation>
    </message>
    <message>
        <source>no whole number of sides gives this answer (it would take %1)</source>
        <translation>aucun nombre entier de côtés ne donne ce résultat (il en faudrait %1)</translation>
    </message>
    <message>
        <source>this answer takes %1 sides, and a shape has at least 3</source>
        <translation>ce résultat demande %1 côtés, et une forme en a au moins 3</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>To find a dimension from the answer: leave its box empty, type the answer you want here and press GO.</source>
        <translation>Pour trouver une dimension à partir du résultat&#xa0;: laissez sa case vide, tapez ici le résultat voulu et appuyez sur Calculer.</translation>
    </message>
    <message>
        <source>Choose the unit of the inputs first.</source>
        <translation>Choisissez d&apos;abord l&apos;unité des données.</translation>
    </message>
</context>
<context>
    <name>geometry::TTrigBasic</name>
    <message>
        <source>degree --&gt; SIN</source>
        <translation>degré --&gt; SIN</translation>
    </message>
    <message>
        <source>sine of the angle in degrees</source>
        <translation>sinus de l&apos;angle en degrés</translation>
    </message>
    <message>
        <source>degree --&gt; COS</source>
        <translation>degré --&gt; COS</translation>
    </message>
    <message>
        <source>cosine of the angle in degrees</source>
        <translation>cosinus de l&apos;angle en degrés</translation>
    </message>
    <message>
        <source>degree --&gt; TAN</source>
        <translation>degré --&gt; TAN</translation>
    </message>
    <message>
        <source>tangent of the angle in degrees</source>
        <translation>tangente de l&apos;angle en degrés</translation>
    </message>
    <message>
        <source>degree --&gt; CSC</source>
        <translation>degré --&gt; CSC</translation>
    </message>
    <message>
        <source>cosecant of the angle in degrees</source>
        <translation>cosécante de l&apos;angle en degrés</translation>
    </message>
    <message>
        <source>degree --&gt; SEC</source>
        <translation>degré --&gt; SEC</translation>
    </message>
    <message>
        <source>secant of the angle in degrees</source>
        <translation>sécante de l&apos;angle en degrés</translation>
    </message>
    <message>
        <source>degree --&gt; COT</source>
        <translation>degré --&gt; COT</translation>
    </message>
    <message>
        <source>cotangent of the angle in degrees</source>
        <translation>cotangente de l&apos;angle en degrés</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Précis</translation>
    </message>
    <message>
        <source>More Exact</source>
        <translation>Plus précis</translation>
    </message>
    <message>
        <source>Most Exact</source>
        <translation>Le plus précis</translation>
    </message>
    <message>
        <source>Shapewright - Trigonometry (Basic functions)</source>
        <translation>Shapewright - Trigonométrie (fonctions de base)</translation>
    </message>
    <message>
        <source>Please select one:</source>
        <translation>Choisissez une fonction&#xa0;:</translation>
    </message>
    <message>
        <source>Degree:</source>
        <comment>angle in degrees</comment>
        <translation>Degrés&#xa0;:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Résultat&#xa0;:</translation>
    </message>
    <message>
        <source>Choose format of answer:</source>
        <translation>Format du résultat&#xa0;:</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the box</comment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Calculate!</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>The chosen function of the angle in degrees</source>
        <translation>La fonction choisie de l&apos;angle en degrés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Degree</source>
        <comment>angle in degrees</comment>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Non défini</translation>
    </message>
</context>
<context>
    <name>geometry::TTrigIsComing</name>
    <message>
        <source>Trigonometry (The Works)</source>
        <translation>Trigonométrie (complète)</translation>
    </message>
    <message>
        <source>This section is not available yet.

It will solve any triangle from the sides and angles you know of it.</source>
        <translation>Cette partie n&apos;est pas encore disponible.

Elle résoudra tout triangle d&apos;après ses côtés et angles connus.</translation>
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
        <translation>Calcul</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows the program in the language &lt;code&gt; (de, en, ...) instead of the user&apos;s language.</source>
        <translation>Affiche le programme dans la langue &lt;code&gt; (de, en, fr…) au lieu de celle de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>code</source>
        <comment>placeholder of --lang</comment>
        <translation>code</translation>
    </message>
    <message>
        <source>Qt&apos;s own option.</source>
        <translation>Une option de Qt.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <source>Geometry formula calculator.</source>
        <translation>Calculatrice de formules géométriques.</translation>
    </message>
    <message>
        <source>Unknown argument: %1</source>
        <translation>Argument inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unknown language: %1</source>
        <translation>Langue inconnue&#xa0;: %1</translation>
    </message>
</context>
</TS>
