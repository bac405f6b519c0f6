<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="ScannerGetResultsNoElements"><translation>このバーコードに該当するものはありません</translation></message>
    <message id="ScannerGetResultsFailed"><translation>このバーコードを照会できませんでした</translation></message>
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
    <message id="CodeFormat_AZTEC"><translation>Aztec</translation></message>
    <message id="CodeFormat_CODABAR"><translation>Codabar</translation></message>
    <message id="CodeFormat_CODE_39"><translation>Code 39</translation></message>
    <message id="CodeFormat_CODE_93"><translation>Code 93</translation></message>
    <message id="CodeFormat_CODE_128"><translation>Code 128</translation></message>
    <message id="CodeFormat_DATA_MATRIX"><translation>Data Matrix</translation></message>
    <message id="CodeFormat_EAN_8"><translation>EAN-8</translation></message>
    <message id="CodeFormat_EAN_13"><translation>EAN-13</translation></message>
    <message id="CodeFormat_ITF"><translation>ITF</translation></message>
    <message id="CodeFormat_MAXICODE"><translation>MaxiCode</translation></message>
    <message id="CodeFormat_PDF_417"><translation>PDF417</translation></message>
    <message id="CodeFormat_QR_CODE"><translation>QRコード</translation></message>
    <message id="CodeFormat_RSS_14"><translation>GS1 DataBar</translation></message>
    <message id="CodeFormat_RSS_EXPANDED"><translation>GS1 DataBar Expanded</translation></message>
    <message id="CodeFormat_UPC_A"><translation>UPC-A</translation></message>
    <message id="CodeFormat_UPC_E"><translation>UPC-E</translation></message>
    <message id="CodeFormat_UPC_EAN_EXTENSION"><translation>UPC/EAN拡張</translation></message>
    <message id="CodeFormat_MSI"><translation>MSI</translation></message>
    <message id="CodeFormat_PLESSEY"><translation>Plessey</translation></message>
    <message id="CodeFormat_IMB"><translation>Intelligent Mail</translation></message>
</context>
</TS>
