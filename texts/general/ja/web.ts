<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="OpenPDFError"><translation>この PDF ファイルを開くときにエラーが発生しました。</translation></message>
    <message id="OpenFileError"><translation>このファイルを開くときにエラーが発生しました。</translation></message>
</context>
</TS>
