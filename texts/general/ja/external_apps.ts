<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="OpenAddress_NoApplication"><translation>このコンピューターにはこれを開けるアプリケーションがありません。</translation></message>
    <message id="Mail_CouldNotBeCreated"><translation>メールを作成できませんでした&#10;エラーメッセージ:</translation></message>
    <message id="Mail_NoApplication"><translation>メールアプリを利用できません</translation></message>
</context>
</TS>
