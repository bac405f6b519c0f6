<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="More"><translation>その他</translation></message>
    <message id="NoActionsAvailable"><translation>利用できるアクションはありません</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_activated"><translation>分割表示をオンにしました</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_deactivated"><translation>分割表示をオフにしました</translation></message>
    <message id="IAmOrbek"><translation>こんにちは、Orbek です。&#13;&#10;あなた専用のアシスタントです</translation></message>
    <message id="OrbekSupportsYou"><translation>毎日の業務をお手伝いします。</translation></message>
    <message id="OrbekWorksForYou"><translation>バックグラウンドで働き、状況に応じた情報とアクションをお届けします。</translation></message>
    <message id="OrbekNotFullyActivated"><translation>まだ完全には有効になっていません。今後の進化にご期待ください。</translation></message>
    <message id="CommandLineArgumentsTitle"><translation>コマンドライン引数:</translation></message>
    <message id="ApplicationLink_CannotOpen"><translation>このリンクを開けません。</translation></message>
</context>
</TS>
