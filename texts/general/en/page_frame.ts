<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="DataLossWarningTitle"><translation>Possible Data Loss</translation></message>
    <message id="DataLossWarningDescription"><translation>All added or modified data will be discarded if you leave the current page without saving</translation></message>
    <message id="UnsavedEditsWarningTitle"><translation>Unsaved Edits</translation></message>
    <message id="WizardPageLeaveOptionLeave"><translation>Discard &amp; Close</translation></message>
    <message id="WizardPageLeaveOptionCancel"><translation>Stay here</translation></message>
    <message id="InputBlocker"><translation>This is taking longer than expected...&#13;&#10;Apologies.</translation></message>
    <message id="ActionThrownAnException"><translation>{0} thrown an Exception.</translation></message>
    <message id="ActionThrewAnException"><translation>{0} threw an Exception</translation></message>
    <message id="ActionStillBusy"><translation>The previous action is still busy; the page takes input again</translation></message>
    <message id="PageTabListFailed"><translation>A tab of this page could not be shown.</translation></message>
    <message id="ErrorPageTitlePage"><translation>Page</translation></message>
    <message id="ErrorPageNoViewModel"><translation>Found no ViewModel for '{0}'.</translation></message>
</context>
</TS>
