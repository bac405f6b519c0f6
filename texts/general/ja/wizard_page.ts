<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="WizardPageNextButton"><translation>次へ</translation></message>
    <message id="WizardPageFinishButton"><translation>完了</translation></message>
    <message id="WizardPageLeaveTitle"><translation>一部の変更が無効です</translation></message>
</context>
</TS>
