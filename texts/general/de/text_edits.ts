<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="CharMaxCountExceeded"><translation>Maximale Anzahl an Zeichen überschritten</translation></message>
</context>
</TS>
