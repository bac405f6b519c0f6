<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="SignaturePad_SignHere"><translation>ここに署名してください</translation></message>
    <message id="SignaturePad_Clear"><translation>署名を消去</translation></message>
    <message id="SignaturePad_Accept"><translation>完了</translation></message>
    <message id="SignaturePad_Signature"><translation>署名</translation></message>
    <message id="SignaturePad_PointerOnly"><translation>署名を書くには、指、ペン、またはマウスが必要です。</translation></message>
    <message id="SignaturePad_SaveFailed"><translation>署名を保存できませんでした。署名はパッドに残っています。もう一度「完了」を押すか、署名せずに閉じてください。</translation></message>
</context>
</TS>
