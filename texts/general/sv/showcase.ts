<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="NativeDemoViewModel_PopupMenuCommand_Option_Not_Available"><translation>Alternativet är inte tillgängligt</translation></message>
</context>
</TS>
