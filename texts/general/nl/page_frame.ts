<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="DataLossWarningTitle"><translation>Mogelijk gegevensverlies</translation></message>
    <message id="DataLossWarningDescription"><translation>Alle toegevoegde of gewijzigde gegevens gaan verloren als u de huidige pagina verlaat zonder op te slaan</translation></message>
    <message id="UnsavedEditsWarningTitle"><translation>Niet-opgeslagen wijzigingen</translation></message>
    <message id="WizardPageLeaveOptionLeave"><translation>Verwerpen en sluiten</translation></message>
    <message id="WizardPageLeaveOptionCancel"><translation>Hier blijven</translation></message>
    <message id="InputBlocker"><translation>Dit duurt langer dan verwacht...&#13;&#10;Onze excuses.</translation></message>
    <message id="ActionThrownAnException"><translation>{0} heeft een uitzondering veroorzaakt.</translation></message>
    <message id="ActionThrewAnException"><translation>{0} heeft een uitzondering veroorzaakt</translation></message>
    <message id="ActionStillBusy"><translation>De vorige actie is nog bezig; de pagina neemt weer invoer aan</translation></message>
    <message id="PageTabListFailed"><translation>Een tabblad van deze pagina kon niet worden weergegeven.</translation></message>
    <message id="ErrorPageTitlePage"><translation>Pagina</translation></message>
    <message id="ErrorPageNoViewModel"><translation>Geen ViewModel gevonden voor '{0}'.</translation></message>
</context>
</TS>
