<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="ApiDurationFormat"><translation>{1}:{2}</translation></message>
    <message id="ApiDurationFormatWithDays"><translation>{0}日 {1}:{2}</translation></message>
    <message id="Cancel"><translation>キャンセル</translation></message>
    <message id="ErrorDescription"><translation>申し訳ありません、機能しませんでした。</translation></message>
    <message id="ErrorTitle"><translation>エラー発生</translation></message>
    <message id="Ok"><translation>OK</translation></message>
</context>
</TS>
