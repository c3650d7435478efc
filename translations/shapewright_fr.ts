<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>geometry::Messages</name>
    <message>
        <source>The number in box %1 is out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box %1 does not hold a number:
&quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result is out of range.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geometry::TAnswerBox</name>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geometry::TMain</name>
    <message>
        <source>Geometry formula calculator: choose a tool from the Tools menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Perimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Surface Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;rigonometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Basic functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &amp;Works (coming soon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Shapewright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Shapewright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry formula calculator: areas, perimeters, surface areas, volumes and the basic trigonometric functions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geometry::TShapeForm</name>
    <message>
        <source>A (height):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B (base 1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C (base 2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Area of Trapezoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B (base):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Area of Parallelogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Area of Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A (apothem):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B (side):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C (# of sides):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Area of Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A (radius):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Area of Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A (side 1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B (side 2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C (side 3):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D (side 4):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Trapezoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Parallelogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A (side):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B (# of sides):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Perimeter of Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Circumference of circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Perimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refer to image above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the boxes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <comment>no unit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value of π:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full</source>
        <comment>pi to 15 digits</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a base first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (red edge)</source>
        <comment>the base&apos;s edges drawn in red</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be a whole number of at least 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must not be negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, number of sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangular base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangular base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygonal base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A (length of base):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B (width of base):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C (height):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Volume of Prism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B (height):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C (length of a side):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D (# of sides):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Volume of Cylinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A (width of base):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B (length of base):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Volume of Pyramid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B (length of a side):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Volume of Cone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Volume of Sphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A (height of base):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C (perimeter of base):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D (height):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Prism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A (length of apothem):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B (height of prism):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Cylinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C (slant height):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D (perimeter of base):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Pyramid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B (slant height):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Cone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Surface Area of Sphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Surface Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geometry::TTrigBasic</name>
    <message>
        <source>degree --&gt; SIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sine of the angle in degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>degree --&gt; COS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cosine of the angle in degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>degree --&gt; TAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tangent of the angle in degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>degree --&gt; CSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cosecant of the angle in degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>degree --&gt; SEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>secant of the angle in degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>degree --&gt; COT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cotangent of the angle in degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most Exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapewright - Trigonometry (Basic functions)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degree:</source>
        <comment>angle in degrees</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose format of answer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen function of the angle in degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degree</source>
        <comment>angle in degrees</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geometry::TTrigIsComing</name>
    <message>
        <source>Trigonometry (The Works)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This section is not available yet.

It will solve any triangle from the sides and angles you know of it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geometry::TWorkingLine</name>
    <message>
        <source>Working</source>
        <extracomment>The line that shows how the answer was worked out.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows the program in the language &lt;code&gt; (de, en, ...) instead of the user&apos;s language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>code</source>
        <comment>placeholder of --lang</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s own option.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry formula calculator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown language: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
