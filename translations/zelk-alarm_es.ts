<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Wording</name>
    <message>
        <source>dd MMM</source>
        <comment>day and month</comment>
        <extracomment>A day of the month and its month, as QDate::toString() writes them (&quot;d&quot; the day, &quot;MMM&quot; the month&apos;s short name); the English is &quot;dd MMM&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd MMM yyyy</source>
        <comment>whole date</comment>
        <extracomment>A date, as QDate::toString() writes it (&quot;yyyy&quot; the year).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
