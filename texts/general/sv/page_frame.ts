<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="DataLossWarningTitle"><translation>Möjlig dataförlust</translation></message>
    <message id="DataLossWarningDescription"><translation>All tillagd eller ändrad data kasseras om du lämnar den aktuella sidan utan att spara</translation></message>
    <message id="UnsavedEditsWarningTitle"><translation>Osparade ändringar</translation></message>
    <message id="WizardPageLeaveOptionLeave"><translation>Kasta och stäng</translation></message>
    <message id="WizardPageLeaveOptionCancel"><translation>Stanna här</translation></message>
    <message id="InputBlocker"><translation>Det här tar längre tid än väntat...&#13;&#10;Vi ber om ursäkt.</translation></message>
    <message id="ActionThrownAnException"><translation>{0} utlöste ett undantag.</translation></message>
    <message id="ActionThrewAnException"><translation>{0} utlöste ett undantag</translation></message>
    <message id="ActionStillBusy"><translation>Den föregående åtgärden är fortfarande upptagen; sidan tar emot inmatning igen</translation></message>
    <message id="PageTabListFailed"><translation>En flik på den här sidan kunde inte visas.</translation></message>
    <message id="ErrorPageTitlePage"><translation>Sida</translation></message>
    <message id="ErrorPageNoViewModel"><translation>Ingen ViewModel hittades för '{0}'.</translation></message>
</context>
</TS>
