<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="OpenAddress_NoApplication"><translation>このコンピューターにはこれを開けるアプリケーションがありません。</translation></message>
</context>
</TS>
