<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="DataLossWarningTitle"><translation>Možná ztráta dat</translation></message>
    <message id="DataLossWarningDescription"><translation>Všechna přidaná nebo změněná data budou zahozena, pokud opustíte aktuální stránku bez uložení</translation></message>
    <message id="UnsavedEditsWarningTitle"><translation>Neuložené úpravy</translation></message>
    <message id="WizardPageLeaveOptionLeave"><translation>Zahodit a zavřít</translation></message>
    <message id="WizardPageLeaveOptionCancel"><translation>Zůstat zde</translation></message>
    <message id="InputBlocker"><translation>Trvá to déle, než se čekalo...&#13;&#10;Omlouváme se.</translation></message>
    <message id="ActionThrownAnException"><translation>{0} vyvolal výjimku.</translation></message>
    <message id="ActionThrewAnException"><translation>{0} vyvolal výjimku</translation></message>
    <message id="ActionStillBusy"><translation>Předchozí akce je stále zaneprázdněná; stránka opět přijímá vstup</translation></message>
    <message id="PageTabListFailed"><translation>Kartu této stránky nelze zobrazit.</translation></message>
    <message id="ErrorPageTitlePage"><translation>Stránka</translation></message>
    <message id="ErrorPageNoViewModel"><translation>Pro '{0}' nebyl nalezen žádný ViewModel.</translation></message>
</context>
</TS>
