<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="DataLossWarningTitle"><translation>Possibile perdita di dati</translation></message>
    <message id="DataLossWarningDescription"><translation>Tutti i dati aggiunti o modificati andranno persi se lasci la pagina corrente senza salvare</translation></message>
    <message id="UnsavedEditsWarningTitle"><translation>Modifiche non salvate</translation></message>
    <message id="WizardPageLeaveOptionLeave"><translation>Scarta e chiudi</translation></message>
    <message id="WizardPageLeaveOptionCancel"><translation>Resta qui</translation></message>
    <message id="InputBlocker"><translation>Ci vuole più tempo del previsto...&#13;&#10;Ci scusiamo.</translation></message>
    <message id="ActionThrownAnException"><translation>{0} ha generato un'eccezione.</translation></message>
    <message id="ActionThrewAnException"><translation>{0} ha generato un'eccezione</translation></message>
    <message id="ActionStillBusy"><translation>L'azione precedente è ancora occupata; la pagina accetta di nuovo l'input</translation></message>
    <message id="PageTabListFailed"><translation>Non è stato possibile mostrare una scheda di questa pagina.</translation></message>
    <message id="ErrorPageTitlePage"><translation>Pagina</translation></message>
    <message id="ErrorPageNoViewModel"><translation>Nessun ViewModel trovato per '{0}'.</translation></message>
</context>
</TS>
