<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <source>Start with this keypad: standard, scientific, financial, statistical or extended.</source>
        <extracomment>The layout names stay English: they are what --layout takes.</extracomment>
        <translation>Démarrer avec ce clavier&#xa0;: standard, scientific, financial, statistical ou extended.</translation>
    </message>
    <message>
        <source>keypad</source>
        <comment>placeholder of --layout</comment>
        <translation>clavier</translation>
    </message>
    <message>
        <source>Start from the default settings.</source>
        <translation>Démarrer avec les réglages par défaut.</translation>
    </message>
    <message>
        <source>Tallybox, an expression calculator.</source>
        <translation>Tallybox, une calculatrice d&apos;expressions.</translation>
    </message>
    <message>
        <source>tallybox: unknown keypad layout &apos;%1&apos; (use %2)</source>
        <translation>tallybox&#xa0;: clavier inconnu «&#xa0;%1&#xa0;» (possibles&#xa0;: %2)</translation>
    </message>
</context>
<context>
    <name>tallybox::TAboutBox</name>
    <message>
        <source>About Tallybox</source>
        <translation>À propos de Tallybox</translation>
    </message>
    <message>
        <source>Expression calculator</source>
        <translation>Calculatrice d&apos;expressions</translation>
    </message>
    <message>
        <source>© 2026 The Tallybox authors</source>
        <translation>© 2026 Les auteurs de Tallybox</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>Licence MIT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tallybox::TCalcDisplay</name>
    <message>
        <source>Evaluated expression</source>
        <translation>Expression calculée</translation>
    </message>
    <message>
        <source>Angle unit in use</source>
        <translation>Unité d&apos;angle utilisée</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>tallybox::TCalcForm</name>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Display</source>
        <comment>the calculator&apos;s result display</comment>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unité d&apos;angle</translation>
    </message>
    <message>
        <source>Function modifiers</source>
        <translation>Fonctions inverses et hyperboliques</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Hyperbolic sine</source>
        <translation>Sinus hyperbolique</translation>
    </message>
    <message>
        <source>Hyperbolic cosine</source>
        <translation>Cosinus hyperbolique</translation>
    </message>
    <message>
        <source>Hyperbolic tangent</source>
        <translation>Tangente hyperbolique</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arc sinus</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arc cosinus</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arc tangente</translation>
    </message>
    <message>
        <source>Inverse hyperbolic sine</source>
        <translation>Argument sinus hyperbolique</translation>
    </message>
    <message>
        <source>Inverse hyperbolic cosine</source>
        <translation>Argument cosinus hyperbolique</translation>
    </message>
    <message>
        <source>Inverse hyperbolic tangent</source>
        <translation>Argument tangente hyperbolique</translation>
    </message>
</context>
<context>
    <name>tallybox::TCalcPanel</name>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
</context>
<context>
    <name>tallybox::TCalculatorDlg</name>
    <message>
        <source>Tallybox: %1</source>
        <translation>Tallybox&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About Tallybox</source>
        <translation>À &amp;propos de Tallybox</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>&amp;Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Degrees</source>
        <translation>D&amp;egrés (Deg)</translation>
    </message>
    <message>
        <source>&amp;Radians</source>
        <translation>&amp;Radians (Rad)</translation>
    </message>
    <message>
        <source>&amp;Grads</source>
        <translation>Gr&amp;ades (Grad)</translation>
    </message>
    <message>
        <source>&amp;Inverse</source>
        <translation>Fonctions in&amp;verses</translation>
    </message>
    <message>
        <source>H&amp;yperbolic</source>
        <translation>Fonctions &amp;hyperboliques</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>Histori&amp;que</translation>
    </message>
    <message>
        <source>&amp;Plot...</source>
        <translation>&amp;Graphique...</translation>
    </message>
    <message>
        <source>F&amp;unctions</source>
        <translation>F&amp;onctions</translation>
    </message>
    <message>
        <source>Result Pre&amp;view</source>
        <translation>A&amp;perçu du résultat</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Clear all %1 entries?</source>
        <translation>Effacer les %1 entrées&#xa0;?</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Copy &amp;Result</source>
        <translation>Copier le &amp;résultat</translation>
    </message>
    <message>
        <source>Copy &amp;Expression</source>
        <translation>Copier l&apos;&amp;expression</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found.</source>
        <translation>Le fichier d&apos;aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>Tallybox Help</source>
        <translation>Aide de Tallybox</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>%1 : error: %2</source>
        <translation>%1&#xa0;: erreur&#xa0;: %2</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>S&amp;tandard</source>
        <translation>Stan&amp;dard</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Scientifique</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Scientifique</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>Financier</translation>
    </message>
    <message>
        <source>&amp;Financial</source>
        <translation>&amp;Financier</translation>
    </message>
    <message>
        <source>Statistical</source>
        <translation>Statistique</translation>
    </message>
    <message>
        <source>St&amp;atistical</source>
        <translation>Stat&amp;istique</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Étendu</translation>
    </message>
    <message>
        <source>&amp;Extended</source>
        <translation>É&amp;tendu</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Langue...</translation>
    </message>
</context>
<context>
    <name>tallybox::TCompletion</name>
    <message>
        <source>Completions</source>
        <translation>Complétions</translation>
    </message>
</context>
<context>
    <name>tallybox::TFunctionsView</name>
    <message>
        <source>Mathematics</source>
        <translation>Mathématiques</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>Finance</translation>
    </message>
    <message>
        <source>Statistical</source>
        <translation>Statistique</translation>
    </message>
    <message>
        <source>Logical</source>
        <translation>Logique</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Unit conversion</source>
        <translation>Conversion d&apos;unités</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Numerals and words</source>
        <translation>Chiffres romains et nombres en lettres</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Filter functions</source>
        <translation>Filtrer les fonctions</translation>
    </message>
    <message>
        <source>Example: %1 gives %2</source>
        <translation>Exemple&#xa0;: %1 donne %2</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Programme hôte</translation>
    </message>
</context>
<context>
    <name>tallybox::THelpBrowser</name>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
</context>
<context>
    <name>tallybox::THistory</name>
    <message>
        <source>The history file %1 cannot be read.</source>
        <translation>Le fichier d&apos;historique %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The history file could not be read; it was kept as %1.</source>
        <translation>Le fichier d&apos;historique n&apos;a pas pu être lu&#xa0;; il a été conservé sous le nom %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged entries were skipped.</source>
        <translation>
            <numerusform>%n entrée endommagée a été ignorée.</numerusform>
            <numerusform>%n entrées endommagées ont été ignorées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged entries were skipped; the file was kept as %1.</source>
        <translation>
            <numerusform>%n entrée endommagée a été ignorée&#xa0;; le fichier a été conservé sous le nom %1.</numerusform>
            <numerusform>%n entrées endommagées ont été ignorées&#xa0;; le fichier a été conservé sous le nom %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history cannot be saved in %1; new entries last until Tallybox closes.</source>
        <translation>L&apos;historique ne peut pas être enregistré dans %1&#xa0;; les nouvelles entrées sont perdues à la fermeture de Tallybox.</translation>
    </message>
    <message>
        <source>Angle unit: %1</source>
        <translation>Unité d&apos;angle&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tallybox::TLanguageDlg</name>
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
        <source>Tallybox speaks the chosen language from its next start.</source>
        <translation>Tallybox parlera la langue choisie à son prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>tallybox::keypad</name>
    <message>
        <source>Delete the character before the caret</source>
        <translation>Supprimer le caractère avant le curseur</translation>
    </message>
    <message>
        <source>Clear the expression</source>
        <translation>Effacer l&apos;expression</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>Chiffre 0</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Chiffre 1</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Chiffre 2</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Chiffre 3</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Chiffre 4</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Chiffre 5</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Chiffre 6</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Chiffre 7</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Chiffre 8</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Chiffre 9</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Séparateur d&apos;arguments</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Parenthèse ouvrante</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Parenthèse fermante</translation>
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
        <translation>Enregistrer le résultat dans X</translation>
    </message>
    <message>
        <source>Store the result in Y</source>
        <translation>Enregistrer le résultat dans Y</translation>
    </message>
    <message>
        <source>Store the result in Z</source>
        <translation>Enregistrer le résultat dans Z</translation>
    </message>
    <message>
        <source>Evaluate the expression</source>
        <translation>Calculer l&apos;expression</translation>
    </message>
    <message>
        <source>Change the sign of the result</source>
        <translation>Changer le signe du résultat</translation>
    </message>
    <message>
        <source>Reciprocal of the result</source>
        <translation>Inverse du résultat</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Power: x to the power y</source>
        <translation>Puissance&#xa0;: x puissance y</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logarithme népérien</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>Logarithme dans une base</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Factorielle</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Exponential function</source>
        <translation>Fonction exponentielle</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>Valeur absolue</translation>
    </message>
    <message>
        <source>Truncate to a whole number</source>
        <translation>Tronquer à un nombre entier</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signe</translation>
    </message>
    <message>
        <source>Inverse functions on the sin, cos and tan keys</source>
        <translation>Fonctions inverses sur les touches sin, cos et tan</translation>
    </message>
    <message>
        <source>Hyperbolic functions on the sin, cos and tan keys</source>
        <translation>Fonctions hyperboliques sur les touches sin, cos et tan</translation>
    </message>
    <message>
        <source>Angles in degrees</source>
        <translation>Angles en degrés</translation>
    </message>
    <message>
        <source>Angles in radians</source>
        <translation>Angles en radians</translation>
    </message>
    <message>
        <source>Angles in gradians</source>
        <translation>Angles en grades</translation>
    </message>
    <message>
        <source>Fixed declining balance depreciation</source>
        <translation>Amortissement dégressif à taux fixe</translation>
    </message>
    <message>
        <source>Number of periods</source>
        <translation>Nombre de périodes</translation>
    </message>
    <message>
        <source>Interest rate per period</source>
        <translation>Taux d&apos;intérêt par période</translation>
    </message>
    <message>
        <source>Credit card type</source>
        <translation>Type de carte de crédit</translation>
    </message>
    <message>
        <source>Double declining balance depreciation</source>
        <translation>Amortissement dégressif à taux double</translation>
    </message>
    <message>
        <source>Payment per period</source>
        <translation>Versement par période</translation>
    </message>
    <message>
        <source>Straight-line depreciation</source>
        <translation>Amortissement linéaire</translation>
    </message>
    <message>
        <source>Future value</source>
        <translation>Valeur future</translation>
    </message>
    <message>
        <source>Principal part of a payment</source>
        <translation>Part de capital d&apos;un versement</translation>
    </message>
    <message>
        <source>Sum-of-years&apos; digits depreciation</source>
        <translation>Amortissement proportionnel à l&apos;ordre numérique inversé</translation>
    </message>
    <message>
        <source>Interest part of a payment</source>
        <translation>Part d&apos;intérêts d&apos;un versement</translation>
    </message>
    <message>
        <source>Present value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <source>Variable declining balance depreciation</source>
        <translation>Amortissement dégressif variable</translation>
    </message>
    <message>
        <source>Average absolute deviation</source>
        <translation>Écart absolu moyen</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Standard deviation of a sample</source>
        <translation>Écart type d&apos;un échantillon</translation>
    </message>
    <message>
        <source>Number of combinations</source>
        <translation>Nombre de combinaisons</translation>
    </message>
    <message>
        <source>Smallest value</source>
        <translation>Plus petite valeur</translation>
    </message>
    <message>
        <source>Standard deviation of a population</source>
        <translation>Écart type d&apos;une population</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Kurtosis (aplatissement)</translation>
    </message>
    <message>
        <source>Most frequent value</source>
        <translation>Valeur la plus fréquente</translation>
    </message>
    <message>
        <source>Variance of a sample</source>
        <translation>Variance d&apos;un échantillon</translation>
    </message>
    <message>
        <source>Largest value</source>
        <translation>Plus grande valeur</translation>
    </message>
    <message>
        <source>Number of permutations</source>
        <translation>Nombre de permutations</translation>
    </message>
    <message>
        <source>Variance of a population</source>
        <translation>Variance d&apos;une population</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logarithme décimal</translation>
    </message>
    <message>
        <source>Hyperbolic sine</source>
        <translation>Sinus hyperbolique</translation>
    </message>
    <message>
        <source>Hyperbolic cosine</source>
        <translation>Cosinus hyperbolique</translation>
    </message>
    <message>
        <source>Hyperbolic tangent</source>
        <translation>Tangente hyperbolique</translation>
    </message>
    <message>
        <source>Inverse functions on the trigonometric keys</source>
        <translation>Fonctions inverses sur les touches trigonométriques</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::PictureExport</name>
    <message>
        <source>Tallybox plot</source>
        <translation>Graphique Tallybox</translation>
    </message>
    <message>
        <source>%1: the file name must end in .png or .svg</source>
        <translation>%1&#xa0;: le nom du fichier doit se terminer par .png ou .svg</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::PlotCommand</name>
    <message>
        <source>no value in the range is a number</source>
        <translation>aucune valeur de l&apos;intervalle n&apos;est un nombre</translation>
    </message>
    <message>
        <source>Plot this expression of X (up to three times).</source>
        <translation>Tracer cette expression de X (jusqu&apos;à trois fois).</translation>
    </message>
    <message>
        <source>expression</source>
        <comment>placeholder of an option</comment>
        <translation>expression</translation>
    </message>
    <message>
        <source>The plot&apos;s X starts here (default -10).</source>
        <translation>Début de X sur le graphique (par défaut -10).</translation>
    </message>
    <message>
        <source>number</source>
        <comment>placeholder of an option</comment>
        <translation>nombre</translation>
    </message>
    <message>
        <source>The plot&apos;s X ends here (default 10).</source>
        <translation>Fin de X sur le graphique (par défaut 10).</translation>
    </message>
    <message>
        <source>Angle unit of the plot: deg, rad or grad.</source>
        <translation>Unité d&apos;angle du graphique&#xa0;: deg, rad ou grad.</translation>
    </message>
    <message>
        <source>unit</source>
        <comment>placeholder of an option</comment>
        <translation>unité</translation>
    </message>
    <message>
        <source>Write the plot to this .png or .svg file, show no window.</source>
        <translation>Écrire le graphique dans ce fichier .png ou .svg, sans afficher de fenêtre.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>placeholder of an option</comment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Size of the exported picture (default 800x600).</source>
        <translation>Taille de l&apos;image exportée (par défaut 800x600).</translation>
    </message>
    <message>
        <source>WxH</source>
        <comment>placeholder of an option</comment>
        <translation>LxH</translation>
    </message>
    <message>
        <source>--plot needs --export FILE.png or FILE.svg</source>
        <translation>--plot demande --export FICHIER.png ou FICHIER.svg</translation>
    </message>
    <message>
        <source>--export needs at least one --plot EXPRESSION</source>
        <translation>--export demande au moins un --plot EXPRESSION</translation>
    </message>
    <message>
        <source>at most %1 expressions can be plotted</source>
        <translation>au plus %1 expressions peuvent être tracées</translation>
    </message>
    <message>
        <source>--from: not a number: %1</source>
        <translation>--from&#xa0;: ce n&apos;est pas un nombre&#xa0;: %1</translation>
    </message>
    <message>
        <source>--to: not a number: %1</source>
        <translation>--to&#xa0;: ce n&apos;est pas un nombre&#xa0;: %1</translation>
    </message>
    <message>
        <source>--from must be below --to</source>
        <translation>--from doit être inférieur à --to</translation>
    </message>
    <message>
        <source>--angle: use deg, rad or grad, not %1</source>
        <translation>--angle&#xa0;: indiquez deg, rad ou grad, pas %1</translation>
    </message>
    <message>
        <source>--size: WIDTHxHEIGHT from 100x80 to 10000x10000, not %1</source>
        <translation>--size&#xa0;: LARGEURxHAUTEUR de 100x80 à 10000x10000, pas %1</translation>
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
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Interest and principal per period</source>
        <translation>Intérêts et capital par période</translation>
    </message>
</context>
<context>
    <name>tallybox::plot::TLoanModel</name>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Versement</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Balance</source>
        <extracomment>what is still owed after the period</extracomment>
        <translation>Solde</translation>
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
        <translation>Graphique de fonctions</translation>
    </message>
    <message>
        <source>X = %1</source>
        <translation>X = %1</translation>
    </message>
    <message>
        <source>f%1 = none</source>
        <extracomment>f1, f2, f3: the curves of Function 1, 2, 3</extracomment>
        <translation>f%1 = aucune valeur</translation>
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
        <translation>Taux</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Périodes</translation>
    </message>
    <message>
        <source>Present value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <source>Future value</source>
        <translation>Valeur future</translation>
    </message>
    <message>
        <source>At a rate of 0 pmt, ipmt and ppmt give no result; the schedule has no interest.</source>
        <translation>À un taux de 0, pmt, ipmt et ppmt ne donnent aucun résultat&#xa0;; l&apos;échéancier n&apos;a pas d&apos;intérêts.</translation>
    </message>
    <message>
        <source>Degrees (Deg)</source>
        <translation>Degrés (Deg)</translation>
    </message>
    <message>
        <source>Radians (Rad)</source>
        <translation>Radians (Rad)</translation>
    </message>
    <message>
        <source>Gradians (Grad)</source>
        <translation>Grades (Grad)</translation>
    </message>
    <message>
        <source>a whole number from 1 to %1</source>
        <translation>un nombre entier de 1 à %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a field of the loan, then what is wrong with it</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Emprunt</translation>
    </message>
    <message>
        <source>Function %1</source>
        <translation>Fonction %1</translation>
    </message>
    <message>
        <source>Function &amp;%1:</source>
        <translation>Fonction &amp;%1&#xa0;:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatique</translation>
    </message>
    <message>
        <source>Y from</source>
        <translation>Y de</translation>
    </message>
    <message>
        <source>Y to</source>
        <translation>Y à</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y&#xa0;:</translation>
    </message>
    <message>
        <source>Angle unit:</source>
        <extracomment>the calculator&apos;s angle unit, which the trigonometric functions of the plot use</extracomment>
        <translation>Unité d&apos;angle&#xa0;:</translation>
    </message>
    <message>
        <source>Values under the pointer</source>
        <translation>Valeurs sous le pointeur</translation>
    </message>
    <message>
        <source>Function %1: %2</source>
        <translation>Fonction %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Rate per period</source>
        <translation>Taux par période</translation>
    </message>
    <message>
        <source>Number of periods</source>
        <translation>Nombre de périodes</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>0: at the end of each period</source>
        <translation>0&#xa0;: en fin de période</translation>
    </message>
    <message>
        <source>1: at the beginning of each period</source>
        <translation>1&#xa0;: en début de période</translation>
    </message>
    <message>
        <source>&amp;Rate per period:</source>
        <translation>&amp;Taux par période&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Number of periods:</source>
        <translation>&amp;Nombre de périodes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Present value:</source>
        <translation>Valeur &amp;actuelle&#xa0;:</translation>
    </message>
    <message>
        <source>F&amp;uture value:</source>
        <translation>Valeur f&amp;uture&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Échéance&#xa0;:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Versement&#xa0;:</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Totaux&#xa0;:</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Échéancier</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>&amp;Exporter l&apos;image...</translation>
    </message>
    <message>
        <source>Export &amp;Table as CSV...</source>
        <translation>Exporter le &amp;tableau en CSV...</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copier l&apos;image</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>From and To must be numbers, From below To.</source>
        <translation>De et À doivent être des nombres, De inférieur à À.</translation>
    </message>
    <message>
        <source>The range of Y must be two numbers, the first below the second.</source>
        <translation>L&apos;intervalle de Y doit être formé de deux nombres, le premier inférieur au second.</translation>
    </message>
    <message>
        <source>paid %1, interest %2, principal %3</source>
        <translation>payé %1, intérêts %2, capital %3</translation>
    </message>
    <message>
        <source>loan</source>
        <extracomment>default file names, without their suffix</extracomment>
        <translation>emprunt</translation>
    </message>
    <message>
        <source>plot</source>
        <translation>graphique</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Image PNG (*.png);;Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Exporter le tableau</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>Vue &amp;initiale</translation>
    </message>
</context>
</TS>
