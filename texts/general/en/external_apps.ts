<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="OpenAddress_NoApplication"><translation>No application on this computer could open this.</translation></message>
</context>
</TS>
