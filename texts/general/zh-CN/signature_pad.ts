<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="SignaturePad_SignHere"><translation>请在此签名</translation></message>
    <message id="SignaturePad_Clear"><translation>清除签名</translation></message>
    <message id="SignaturePad_Accept"><translation>完成</translation></message>
    <message id="SignaturePad_Signature"><translation>签名</translation></message>
    <message id="SignaturePad_PointerOnly"><translation>绘制签名需要手指、手写笔或鼠标。</translation></message>
    <message id="SignaturePad_SaveFailed"><translation>无法保存签名。签名仍在签名板上：请再次点击“完成”，或关闭而不保存。</translation></message>
</context>
</TS>
