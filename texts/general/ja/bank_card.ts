<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="CardReader"><translation>カードリーダー</translation></message>
    <message id="BankCardReader_UseCardReader"><translation>カードリーダーを使用</translation></message>
    <message id="BankCardReader_UseCardReader_Instruction"><translation>お客様のカードをカードリーダーに挿入するか、NFC エリアにかざしてください。</translation></message>
    <message id="BankCardReader_CardReaderFailed"><translation>カードを読み取れませんでした</translation></message>
    <message id="BankCardReader_CardReaderFailed_Instruction"><translation>カードを読み取れません。カードを取り出し、向きを確認してからもう一度お試しください。</translation></message>
    <message id="BankCardReader_CardReaderSuccess"><translation>完了</translation></message>
    <message id="BankCardReader_CardReaderSuccess_Instruction"><translation>カード情報を読み取りました。</translation></message>
</context>
</TS>
