<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="NativeDemoViewModel_PopupMenuCommand_Option_Not_Available"><translation>Možnost není k dispozici</translation></message>
</context>
</TS>
