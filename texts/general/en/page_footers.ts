<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="Previous"><translation>Previous</translation></message>
    <message id="Next"><translation>Next</translation></message>
    <message id="Navigation"><translation>Navigation</translation></message>
</context>
</TS>
