<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>forms::TMain_Form</name>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Reset &amp;Alarm</source>
        <translation>W&amp;ecker zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Snoozed: %1 at %2</source>
        <translation>Schlummert: %1</translation>
    </message>
    <message>
        <source>None Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Nächster Alarm in einer Minute</numerusform>
            <numerusform>Nächster Alarm in %1 Minuten</numerusform>
        </translation>
    </message>
</context>
</TS>
