<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="NativeDemoViewModel_PopupMenuCommand_Option_Not_Available"><translation>オプション利用不可</translation></message>
</context>
</TS>
