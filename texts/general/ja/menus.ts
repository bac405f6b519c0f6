<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="ButtonClose"><translation>閉じる</translation></message>
    <message id="ButtonOpen"><translation>開く</translation></message>
    <message id="MenuEntryStillBusy"><translation>前のメニュー項目はまだ処理中です。この項目をそのまま開きます</translation></message>
    <message id="MenuItemDisabledMessage"><translation>このオプションは利用できません</translation></message>
    <message id="PopupMenuOpenError"><translation>ポップアップメニューを開くときにエラーが発生しました。</translation></message>
</context>
</TS>
