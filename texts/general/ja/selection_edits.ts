<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="Edits_NoSelectionAssistiveText"><translation>値を選択してください</translation></message>
    <message id="NothingSelected"><translation>未選択</translation></message>
    <message id="WaterMarkText"><translation>選択してください…</translation></message>
    <message id="NoOptionsAvailable"><translation>選択肢がありません</translation></message>
    <message id="SingleSelectionEdit_MissingValueInOptionsShort"><translation>有効な選択肢に含まれなくなったため、選択がリセットされました</translation></message>
    <message id="SingleSelectionEdit_MissingValueInOptions"><translation>有効な選択肢に含まれなくなったため、「{0}」の選択がリセットされました</translation></message>
</context>
</TS>
