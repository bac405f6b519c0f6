<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="DataLossWarningTitle"><translation>データが失われる可能性があります</translation></message>
    <message id="DataLossWarningDescription"><translation>保存せずに現在のページを離れると、追加または変更したデータはすべて破棄されます</translation></message>
    <message id="UnsavedEditsWarningTitle"><translation>未保存の編集</translation></message>
    <message id="WizardPageLeaveOptionLeave"><translation>破棄して閉じる</translation></message>
    <message id="WizardPageLeaveOptionCancel"><translation>このページに留まる</translation></message>
    <message id="InputBlocker"><translation>予想より時間がかかっています...&#13;&#10;申し訳ありません。</translation></message>
    <message id="ActionThrownAnException"><translation>{0} で例外が発生しました。</translation></message>
    <message id="ActionThrewAnException"><translation>{0} で例外が発生しました</translation></message>
    <message id="ActionStillBusy"><translation>前の操作はまだ処理中です。ページは再び入力を受け付けます</translation></message>
    <message id="PageTabListFailed"><translation>このページのタブを表示できませんでした。</translation></message>
    <message id="ErrorPageTitlePage"><translation>ページ</translation></message>
    <message id="ErrorPageNoViewModel"><translation>'{0}' の ViewModel が見つかりません。</translation></message>
</context>
</TS>
