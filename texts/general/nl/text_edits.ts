<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="CharMaxCountExceeded"><translation>Maximumaantal tekens overschreden</translation></message>
</context>
</TS>
