<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="CharMaxCountExceeded"><translation>Překročen maximální počet znaků</translation></message>
</context>
</TS>
