<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="More"><translation>Mehr</translation></message>
</context>
</TS>
