<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="More"><translation>More</translation></message>
    <message id="NoActionsAvailable"><translation>No actions available</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_activated"><translation>Split-view activated</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_deactivated"><translation>Split-view deactivated</translation></message>
    <message id="IAmOrbek"><translation>Hello, I am Orbek,&#13;&#10;Your personal assistant</translation></message>
    <message id="OrbekSupportsYou"><translation>I support you in your daily tasks.</translation></message>
    <message id="OrbekWorksForYou"><translation>I work for you in the background, delivering contextual information and actions.</translation></message>
    <message id="OrbekNotFullyActivated"><translation>I'm not fully activated yet. Please stay tuned and follow my progress.</translation></message>
    <message id="CommandLineArgumentsTitle"><translation>Command Line Arguments:</translation></message>
    <message id="ApplicationLink_CannotOpen"><translation>This link cannot be opened.</translation></message>
</context>
</TS>
