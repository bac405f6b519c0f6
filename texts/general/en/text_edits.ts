<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="CharMaxCountExceeded"><translation>Maximum number of characters exceeded</translation></message>
</context>
</TS>
