<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="Share_Message"><translation>Hur vill du skicka vidare filen?</translation></message>
    <message id="Share_Mail"><translation>Skicka med e-post</translation></message>
    <message id="Share_OpenWith"><translation>Öppna med…</translation></message>
    <message id="Share_SaveCopy"><translation>Spara en kopia…</translation></message>
    <message id="Share_Failed"><translation>Filen kunde inte delas.</translation></message>
    <message id="Share_NotOffered"><translation>Det här skrivbordet erbjuder inte det sättet att dela.</translation></message>
</context>
</TS>
