<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="CharMaxCountExceeded"><translation>Maximalt antal tecken har överskridits</translation></message>
</context>
</TS>
