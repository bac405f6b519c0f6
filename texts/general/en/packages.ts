<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="CustomizingVersionTitle"><translation>Content Version:</translation></message>
    <message id="CustomizingInitializationError"><translation>Customizing initialization error</translation></message>
</context>
</TS>
