<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="AttachmentNotAvailable_Message"><translation>メニューの「オンラインで開く」を使用してください</translation></message>
    <message id="AttachmentNotAvailable_Title"><translation>この添付ファイルはこのデバイスでは利用できません</translation></message>
</context>
</TS>
