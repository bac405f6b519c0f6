<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="Share_Message"><translation>How do you want to pass this file on?</translation></message>
    <message id="Share_Mail"><translation>Send by mail</translation></message>
    <message id="Share_OpenWith"><translation>Open with…</translation></message>
    <message id="Share_SaveCopy"><translation>Save a copy…</translation></message>
    <message id="Share_Failed"><translation>The file could not be shared.</translation></message>
    <message id="Share_NotOffered"><translation>This desktop does not offer that way of sharing.</translation></message>
</context>
</TS>
