<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="DataLossWarningTitle"><translation>Möglicher Datenverlust</translation></message>
    <message id="DataLossWarningDescription"><translation>Alle hinzugefügten oder geänderten Daten werden verworfen, wenn Sie die aktuelle Seite ohne Speichern verlassen</translation></message>
    <message id="UnsavedEditsWarningTitle"><translation>Ungespeicherte Änderungen</translation></message>
    <message id="WizardPageLeaveOptionLeave"><translation>Verwerfen &amp; schließen</translation></message>
    <message id="WizardPageLeaveOptionCancel"><translation>Hier bleiben</translation></message>
    <message id="InputBlocker"><translation>Das dauert länger als erwartet...&#13;&#10;Bitte entschuldigen Sie.</translation></message>
    <message id="ActionThrownAnException"><translation>{0} hat eine Ausnahme ausgelöst.</translation></message>
    <message id="ActionThrewAnException"><translation>{0} hat eine Ausnahme ausgelöst</translation></message>
    <message id="ActionStillBusy"><translation>Die vorherige Aktion ist noch beschäftigt; die Seite nimmt wieder Eingaben an</translation></message>
    <message id="PageTabListFailed"><translation>Ein Tab dieser Seite konnte nicht angezeigt werden.</translation></message>
    <message id="ErrorPageTitlePage"><translation>Seite</translation></message>
    <message id="ErrorPageNoViewModel"><translation>Kein ViewModel für '{0}' gefunden.</translation></message>
</context>
</TS>
