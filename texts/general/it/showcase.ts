<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="NativeDemoViewModel_PopupMenuCommand_Option_Not_Available"><translation>Opzione non disponibile</translation></message>
</context>
</TS>
