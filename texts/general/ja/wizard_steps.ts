<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="WizardPageFinalButton"><translation>閉じる</translation></message>
    <message id="NoContent"><translation>コンテンツがありません</translation></message>
</context>
</TS>
