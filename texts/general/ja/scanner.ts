<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="ScannerGetResultsNoElements"><translation>このバーコードに該当するものはありません</translation></message>
    <message id="ScannerGetResultsErrorMessage"><translation>バーコードを処理できませんでした</translation></message>
    <message id="Scanner_NoCamera"><translation>スキャンに使用できるカメラがありません。</translation></message>
    <message id="Scanner_Sound"><translation>サウンド</translation></message>
    <message id="Scanner_ScanMode"><translation>スキャンモード</translation></message>
    <message id="Scanner_HoldToScan"><translation>長押しでスキャン</translation></message>
    <message id="Scanner_Title"><translation>スキャナー</translation></message>
    <message id="Scanner_AutoScanMode"><translation>自動スキャンモード</translation></message>
    <message id="Scanner_Torch"><translation>ライト</translation></message>
    <message id="Scanner_Send"><translation>スキャンしたコードを送信</translation></message>
    <message id="Scanner_Delete"><translation>{0} をリストから削除</translation></message>
    <message id="Scanner_Codes"><translation>スキャンしたコード</translation></message>
    <message id="BarcodeProcessingFailed"><translation>barcodeProcessing 関数で例外が発生しました。ログを参照してください。</translation></message>
</context>
</TS>
